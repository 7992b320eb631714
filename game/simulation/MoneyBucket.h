#pragma once
// The money bucket of one floor (object "MoneyBucket", a child of the floor): its money is the
// floor record's basketMoney, so it is saved with the scene. Workers drop into it and the lift
// empties it (normal mode), or the lift fills it and workers take from it (deliver mode). In the
// deliver mode a worker reserves what it takes when it starts and removes it only when it pays it
// out, so the money stays counted in the bucket until then; reservations are not saved.
#include "engine/core/Bus.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/IdleNumber.h"
#include "game/foundation/TickTimer.h"
#include "game/simulation/MoneyTransferHandler.h"

#include <memory>

class FloorIdleProps;

class MoneyBucket : public engine::Component
{
public:
    static constexpr const char* kObjectName = "MoneyBucket";
    static constexpr const char* kBucketToLiftEvent = "ABTLMT";
    static constexpr int kNoFloor = -999;

    IdleNumber getIdleMoney();
    void setIdleMoney(const IdleNumber& val);
    /// Adds the amount (a negative one takes money out).
    void AddMoney(const IdleNumber& moreMoney);
    /// The smaller of the bucket's money and the maximum; 0 before the bucket knows its floor.
    /// Changes nothing: the transfer that follows moves the money.
    IdleNumber RemoveAtMostSoMuchMoney(const IdleNumber& maxMoneyCapacity);
    bool IsAnimating() const;
    void OnMoneyTransferFromBucketToLift(const std::shared_ptr<MoneyTransferHandler>& mth);

    /// Deliver mode: the money not yet reserved by a starting worker.
    IdleNumber getAvailableMoney();
    /// Reserves up to `most` of the available money for a worker and returns the reserved amount.
    IdleNumber reserveMoney(const IdleNumber& most);
    /// Takes a reserved amount out of the bucket (the worker pays it out).
    void takeReservedMoney(const IdleNumber& amount);
    int floorIndex() const { return _thisIdle; }

    int _thisIdle = kNoFloor;
    engine::Ref<engine::GameObject> textTransform;
    engine::Ref<engine::GameObject> coinTransform;
    MoneyTransferHandler::MoneyManipulator BucketMoneyManipulator;
    engine::Ref<engine::GameObject> _houseTransform;
    engine::Ref<engine::GameObject> baseTransform;
    IdleNumber _moneyRemoved{0.0};

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    FloorIdleProps* record();
    void refreshDisplay();

    std::shared_ptr<MoneyTransferHandler> _removeMoneyFromBucketTransferHandler;
    double _reserved = 0.0;
    TickTimer tickTimer{0.3f};
    engine::Bus::SubscriptionId _subscription = 0;
};
