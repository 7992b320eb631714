#pragma once
// The saved state of one stage (level, name, assigned manager) and the stage's hired managers with
// the price of the next one. Records are plain values written into the scene save by member name.
#include "game/foundation/IdleNumber.h"
#include "game/foundation/ManagerObject.h"
#include "platform/json/JsonFields.h"

#include <string>
#include <vector>

class GameManager;

class IdlePropsBaseClass
{
public:
    static constexpr float kStartManagerPrice = 100.f;

    virtual ~IdlePropsBaseClass() = default;

    virtual void setFromDefault();
    /// The price asked for the next manager: the stored price / the manager-cost skill factor.
    virtual IdleNumber getManagerBuyPrice() const = 0;
    virtual void setManagerBuyPrice(float f) = 0;
    /// Raises the stored (undivided) price after a hire.
    virtual void setNextManagerBuyPrice() = 0;
    /// A new empty manager list.
    virtual void initManagerInstance() = 0;
    virtual std::vector<ManagerObject>& GetManagerList() = 0;
    virtual void HandleManagerIndexDeleted(int sellManagerIndex) = 0;

    /// A new record: the start price, and with initStaticMembers a new empty manager list.
    void initialize(bool initStaticMembers);
    /// The assigned manager, or nullptr when the index is outside the list.
    ManagerObject* getManager();
    /// Pays priceOfManager x f into the current city's cash and removes the manager; an index
    /// outside the list is refused (logged) and returns false.
    bool sellManager(int sellManagerIndex, float f);
    void OnManagerIndexDeleted(int sellManagerIndex);
    static GameManager* getGameManager();

    int32_t idleLevel = 0;
    std::string idleName;
    int32_t managerIndex = -1;

    RAVELWICK_RECORD(IdlePropsBaseClass, idleLevel, idleName, managerIndex)

protected:
    /// stored / the manager-cost skill factor.
    static IdleNumber priceAsked(const IdleNumber& stored);
};
