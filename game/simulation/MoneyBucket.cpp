/*
 * Holds the money waiting on one floor and shows it as text and coin. The amount itself lives in
 * the floor's record, so reads and writes go through record(). Takers may first reserve a share
 * and collect it later, which keeps two of them from claiming the same money. Animated transfers
 * arrive as a bus event, are accepted only by the bucket they are meant for, and are then advanced
 * by update().
 */
#include "game/simulation/MoneyBucket.h"

#include "game/foundation/Service.h"
#include "game/simulation/BuildingObjects.h"
#include "game/simulation/FloorIdle.h"
#include "game/simulation/FloorIdleProps.h"
#include "game/simulation/GetAwayCar.h"
#include "game/simulation/IStageRecords.h"

#include <algorithm>

void MoneyBucket::awake()
{
    _subscription = engine::Bus::instance().subscribe<std::shared_ptr<MoneyTransferHandler>>(
        kBucketToLiftEvent,
        [this](const std::shared_ptr<MoneyTransferHandler>& mth) { OnMoneyTransferFromBucketToLift(mth); });
}

void MoneyBucket::onDestroy()
{
    engine::Bus::instance().unsubscribe(_subscription);
}

void MoneyBucket::start()
{
    engine::GameObject* text = gameObject().findChild("Text");
    textTransform = text;
    coinTransform = gameObject().findChild("COIN");
    // Transfers reach the balance through these two functions, so they work on the record's
    // present amount and not on a copy.
    BucketMoneyManipulator = {[this] { return getIdleMoney(); }, [this](const IdleNumber& m) { setIdleMoney(m); },
                              text};
    baseTransform = BuildingObjects::find(gameObject(), BuildingObjects::kBase);
    // The floor index comes from the parent object and must be known before refreshDisplay reads
    // the record.
    if (engine::GameObject* floor = gameObject().parent())
        if (auto* floorIdle = floor->getComponent<FloorIdle>())
            _thisIdle = floorIdle->thisIdle;
    _houseTransform = BuildingObjects::houseOf(gameObject());
    refreshDisplay();
}

// Without a floor there is no record: money then reads as 0 and writes are dropped.
FloorIdleProps* MoneyBucket::record()
{
    return _thisIdle == kNoFloor ? nullptr : Service<IStageRecords>::get().floorIdle(_thisIdle);
}

IdleNumber MoneyBucket::getIdleMoney()
{
    FloorIdleProps* r = record();
    return r ? r->basketMoney : IdleNumber(0.0);
}

void MoneyBucket::setIdleMoney(const IdleNumber& val)
{
    if (FloorIdleProps* r = record())
        r->basketMoney = val;
}

void MoneyBucket::AddMoney(const IdleNumber& moreMoney)
{
    setIdleMoney(IdleNumber(getIdleMoney().getValue() + moreMoney.getValue()));
}

IdleNumber MoneyBucket::RemoveAtMostSoMuchMoney(const IdleNumber& maxMoneyCapacity)
{
    // Only works out and remembers the amount, the smaller of balance and capacity; the balance
    // itself is not changed here.
    _moneyRemoved =
        record() ? IdleNumber(std::min(getIdleMoney().getValue(), maxMoneyCapacity.getValue())) : IdleNumber(0.0);
    return _moneyRemoved;
}

IdleNumber MoneyBucket::getAvailableMoney()
{
    return IdleNumber(std::max(getIdleMoney().getValue() - _reserved, 0.0));
}

// Sets money aside without touching the balance. With 100 in the bucket and 30 reserved, a request
// for 90 gets 70 and raises the reservation to 100.
IdleNumber MoneyBucket::reserveMoney(const IdleNumber& most)
{
    const double taken = std::min(getAvailableMoney().getValue(), most.getValue());
    _reserved += taken;
    return IdleNumber(taken);
}

// Ends a reservation by lowering it and the balance by the same amount, so the money available to
// others stays the same.
void MoneyBucket::takeReservedMoney(const IdleNumber& amount)
{
    _reserved = std::max(_reserved - amount.getValue(), 0.0);
    AddMoney(IdleNumber(-amount.getValue()));
}

bool MoneyBucket::IsAnimating() const
{
    return _removeMoneyFromBucketTransferHandler &&
           _removeMoneyFromBucketTransferHandler->animationController.animationInProgress();
}

void MoneyBucket::OnMoneyTransferFromBucketToLift(const std::shared_ptr<MoneyTransferHandler>& mth)
{
    engine::GameObject* house = _houseTransform.get();
    // Buckets share one event, so each checks floor and house name and ignores transfers meant for
    // another.
    if (!mth || mth->floorIdle != _thisIdle || !house || mth->houseName() != house->name())
        return;
    if (GetAwayCar::opModeOf(gameObject()) == GetAwayCar::OpMode::Deliver)
    {
        // When delivering, money flows into the bucket: the former target becomes the source. It
        // must be copied before the next line overwrites it.
        mth->from = mth->to;
        mth->to = BucketMoneyManipulator;
    }
    else
        mth->from = BucketMoneyManipulator;
    _removeMoneyFromBucketTransferHandler = mth;
    mth->animationController.startAnimation(baseTransform.get(), 0.f);
}

void MoneyBucket::update()
{
    // The bucket keeps the transfer and drives it; the record's own progress is the bucket's side.
    if (IsAnimating())
        _removeMoneyFromBucketTransferHandler->animationController.animateMoneyTransfer(
            *_removeMoneyFromBucketTransferHandler, true);
    // The display is refreshed on timer ticks, not on each change of the balance.
    if (tickTimer.tick())
        refreshDisplay();
}

void MoneyBucket::refreshDisplay()
{
    const IdleNumber money = getIdleMoney();
    const bool any = money.getValue() > 0.0;
    BuildingObjects::show(textTransform.get(), any);
    BuildingObjects::show(coinTransform.get(), any);
    BuildingObjects::setText(textTransform.get(), money.ToString());
}
