/*
 * Handles the hiring state that stage records have in common, while subclasses supply the manager
 * list and the stored price. A record refers to its manager by position in that list, so removing
 * an entry shifts the later ones. sellManager therefore reports the removed position through
 * HandleManagerIndexDeleted, and OnManagerIndexDeleted corrects a single record.
 */
#include "game/simulation/IdlePropsBaseClass.h"

#include "game/foundation/GameManager.h"
#include "game/foundation/ISkillTreeManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"

void IdlePropsBaseClass::setFromDefault()
{
    managerIndex = -1;
    idleLevel = 0;
}

void IdlePropsBaseClass::initialize(bool initStaticMembers)
{
    setManagerBuyPrice(kStartManagerPrice);
    // Passing false leaves the list alone, which matters where records share one, as the floors
    // do.
    if (initStaticMembers)
        initManagerInstance();
}

ManagerObject* IdlePropsBaseClass::getManager()
{
    std::vector<ManagerObject>& list = GetManagerList();
    if (managerIndex < 0 || managerIndex >= static_cast<int>(list.size()))
        return nullptr;
    return &list[static_cast<size_t>(managerIndex)];
}

bool IdlePropsBaseClass::sellManager(int sellManagerIndex, float f)
{
    std::vector<ManagerObject>& list = GetManagerList();
    if (sellManagerIndex < 0 || sellManagerIndex >= static_cast<int>(list.size()))
    {
        ZylLogger::Error("sellManager: no manager at index " + std::to_string(sellManagerIndex) + " of " + idleName);
        return false;
    }
    // Worked out before the erase, which destroys the entry holding the price.
    IdleNumber proceeds(list[static_cast<size_t>(sellManagerIndex)].priceOfManager.getValue() * f);
    if (GameManager* gm = getGameManager())
        gm->addCashMoney(proceeds);
    else
        ZylLogger::Error("sellManager: no GameManager on \"Scripts\"; the proceeds are lost");
    list.erase(list.begin() + sellManagerIndex);
    HandleManagerIndexDeleted(sellManagerIndex);
    return true;
}

// With manager 3 assigned, selling 1 makes it 2, selling 3 leaves none (-1), and selling 5 changes
// nothing.
void IdlePropsBaseClass::OnManagerIndexDeleted(int sellManagerIndex)
{
    if (sellManagerIndex == managerIndex)
        managerIndex = -1;
    else if (sellManagerIndex < managerIndex)
        --managerIndex;
}

GameManager* IdlePropsBaseClass::getGameManager()
{
    return GameManager::find();
}

IdleNumber IdlePropsBaseClass::priceAsked(const IdleNumber& stored)
{
    double factor = Service<ISkillTreeManager>::get().getSkillFactor(SkillItemType::ManagerCost__15_0__28_5);
    return IdleNumber(stored.getValue() / factor);
}
