#pragma once
// The saved state of the elevator: level, manager, its own manager list and price, the lift's
// money and its trip progress (signed: -1 idle; negative otherwise means bound for the top).
#include "game/simulation/IdlePropsBaseClass.h"

class ElevatorIdleProps : public IdlePropsBaseClass
{
public:
    static constexpr float kIdleProgress = -1.f;

    void setFromDefault() override;
    IdleNumber getManagerBuyPrice() const override { return priceAsked(buyPrice); }
    void setManagerBuyPrice(float f) override { buyPrice = IdleNumber(f); }
    void setNextManagerBuyPrice() override { buyPrice = IdleNumber(buyPrice.getValue() * 5.0); }
    void initManagerInstance() override { IdleManagerList.clear(); }
    std::vector<ManagerObject>& GetManagerList() override { return IdleManagerList; }
    void HandleManagerIndexDeleted(int sellManagerIndex) override { OnManagerIndexDeleted(sellManagerIndex); }

    bool liftIsMoving() const { return _liftProgress != kIdleProgress; }
    /// -1 when idle, else the unsigned progress.
    float getLiftProgress() const;
    void setLiftProgress(float progress, bool destinationIsLiftTop);
    void init_LiftDestinationIsLiftTop_FromProgessValue();
    bool liftDestinationIsLiftTop() const { return destinationIsLiftTop; }
    IdleNumber getTotalMoneyInLift() const { return totalMoneyInLift; }
    void setTotalMoneyInLift(const IdleNumber& m) { totalMoneyInLift = m; }

    float _liftProgress = kIdleProgress;
    IdleNumber buyPrice;
    bool destinationIsLiftTop = false;
    std::vector<ManagerObject> IdleManagerList;
    IdleNumber totalMoneyInLift;

    RAVELWICK_RECORD_DERIVED(ElevatorIdleProps, IdlePropsBaseClass, _liftProgress, buyPrice, destinationIsLiftTop,
                             IdleManagerList, totalMoneyInLift)
};
