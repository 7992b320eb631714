#pragma once
// The saved state of one floor. All floors of the open scene share one manager pool and one
// stored manager price (kept once per running game, replaced when another scene's save loads);
// the scene save writes them apart from the floor records.
#include "game/simulation/IdlePropsBaseClass.h"

class FloorIdleProps : public IdlePropsBaseClass
{
public:
    FloorIdleProps() = default;

    /// The floors' shared manager pool and stored price of the next floor manager.
    static std::vector<ManagerObject>& IdleManagerList();
    static IdleNumber& buyPrice();

    IdleNumber getManagerBuyPrice() const override { return priceAsked(buyPrice()); }
    void setManagerBuyPrice(float f) override { buyPrice() = IdleNumber(f); }
    void setNextManagerBuyPrice() override { buyPrice() = IdleNumber(buyPrice().getValue() * 2.0); }
    void initManagerInstance() override { IdleManagerList().clear(); }
    std::vector<ManagerObject>& GetManagerList() override { return IdleManagerList(); }
    /// Every floor indexes the one pool, so every floor record shifts its index.
    void HandleManagerIndexDeleted(int sellManagerIndex) override;

    /// Returns the pending unlock request and clears it.
    bool triggerUpgrade();
    void SetTriggerUpgradeFlag() { _triggerUpgradeFlag = true; }

    IdleNumber basketMoney;
    bool unlocked = false;

    RAVELWICK_RECORD_DERIVED(FloorIdleProps, IdlePropsBaseClass, basketMoney, unlocked)

private:
    bool _triggerUpgradeFlag = false;
};
