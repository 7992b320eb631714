// The elevator's trips, halts, transfers and display, frame by frame (set-up and queries are in
// ElevatorControllerState.cpp, the value tables in ElevatorController.cpp).
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/ISceneChangeManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"
#include "game/simulation/BaseIdleProps.h"
#include "game/simulation/BuildingObjects.h"
#include "game/simulation/DoorController.h"
#include "game/simulation/ElevatorController.h"
#include "game/simulation/ElevatorIdleProps.h"
#include "game/simulation/FloorIdle.h"
#include "game/simulation/FloorIdleProps.h"
#include "game/simulation/GetAwayCar.h"
#include "game/simulation/IStageRecords.h"
#include "game/simulation/Local2WorldCalculator.h"
#include "game/simulation/MoneyBucket.h"
#include "game/simulation/MoneyTransportController.h"

#include <algorithm>
#include <cmath>

namespace
{
// Progress below this is the way out and the rest is the way back: on a bottom trip 0.3 means
// going down and 0.7 coming up again.
constexpr float kTripRatio = 0.5f;
constexpr float kCollectorRatio = 0.2f;
} // namespace

// Direction and each frame.

ElevatorController::Direction ElevatorController::getLiftDirection() const
{
    // Tested first, because progress alone cannot tell a parked lift from one that is just setting
    // out.
    if (!tripRunning())
        return Direction::Stopped;
    const bool outward = std::fabs(_liftAnimationController.getProgress()) < kTripRatio;
    const Direction out = _lastDestinationIsLiftTop ? Direction::Up : Direction::Down;
    const Direction back = _lastDestinationIsLiftTop ? Direction::Down : Direction::Up;
    return outward ? out : back;
}

void ElevatorController::update()
{
    if (!GameSceneManager::gameStarted())
        return;
    // The shaft must be measured before the saved trip resumes, since a bottom trip takes its
    // destination from elevatorBottomY.
    if (FrameCount++ == 0)
    {
        setElevatorHeightAndExtendShaftWall();
        resumeSavedTrip();
        return;
    }
    if (moneyCollectorSpriteController)
        moneyCollectorSpriteController->Animate(SpriteController::Direction::Custom, false);
    // Until the grid has placed the floors their heights coincide, and the lift would stop at the
    // wrong ones. A pending newFloorAvailable also stays set until this test passes.
    if (!gridLaidOut())
        return;
    // Runs ahead of the halt test because the collector works while the lift stands still.
    if (moveMoneyCollectorAnimation.animationInProgress())
        advanceMoneyCollector();
    if (!isHalted())
    {
        // A positive value here means a halt has just run out. Clearing it makes the stopped event
        // go out once per halt instead of on each later frame.
        if (stopMovementUntil.getValue() > 0.0)
        {
            stopMovementUntil = IdleNumber(0.0);
            engine::Bus::instance().broadcast(kLiftStoppedEvent, engine::Bus::Mode::DontRequireListener);
        }
        if (!tripRunning() && hasManager())
            StartLiftAnimation(false, 0.f);
        if (tripRunning())
        {
            handleLiftMovement();
            // The trip was running before the move, so finding it ended here means that it
            // finished in this very frame; that is the one moment to park the lift and choose the
            // next trip.
            if (!tripRunning())
                handleLiftReachedBeginPosition();
        }
    }
    if (newFloorAvailable)
    {
        // The event handler only sets the flag, and the work is done here, after the movement. The
        // shaft is measured again first, because the new destination is computed from that
        // measurement.
        newFloorAvailable = false;
        setElevatorHeightAndExtendShaftWall();
        if (!_lastDestinationIsLiftTop)
            SetLiftAnimationControllerDestinationPosYForLiftDestinationElevatorBottom(true);
    }
    if (tickTimer.tick())
    {
        if (_workerColorer)
            _workerColorer->setColor();
        handleElevatorMoneyBucket();
        refreshLevelText();
    }
}

// Picks up a trip that was under way when the record was last written. Progress and direction are
// read before StartLiftAnimation, as that call stores a progress of 0 in the record; the saved
// value is then written back.
void ElevatorController::resumeSavedTrip()
{
    ElevatorIdleProps* r = record();
    if (!r || !r->liftIsMoving())
        return;
    r->init_LiftDestinationIsLiftTop_FromProgessValue();
    const bool top = r->liftDestinationIsLiftTop();
    const float progress = r->getLiftProgress();
    StartLiftAnimation(top, progress);
    r->setLiftProgress(progress, top);
    // No scroll correction is needed, as the trip's reference position was taken a moment ago in
    // StartLiftAnimation.
    setLiftY(_liftAnimationController.getPositionOfProgress(_liftAnimationControllerStartPosY,
                                                            _liftAnimationControllerDestinationPosY, kTripRatio));
}

void ElevatorController::setElevatorHeightAndExtendShaftWall()
{
    // The shaft ends below the last unlocked floor: the lower edge of that floor's rectangle.
    buildFloorMap();
    const int n = numUnlockedFloors();
    // With no floor unlocked the shaft still reaches floor -1. If the floor has no object, the
    // earlier bottom is kept.
    auto it = idle2Transform.find(-std::max(n, 1));
    if (it != idle2Transform.end() && it->second)
        elevatorBottomY = floorHeight(*it->second);
    // Stored together with the bottom, so that a later trip can work out how far the building has
    // scrolled since the measurement.
    skySkraperPositionAt_elevatorBottomYSet = BuildingObjects::positionOf(_skyScraperTransform.get());
}

void ElevatorController::OnNewFloorUnlocked(int)
{
    newFloorAvailable = true;
}

// Trips.

void ElevatorController::StartLiftAnimation(bool destinationIsLiftTop, float initialProgress)
{
    _lastDestinationIsLiftTop = destinationIsLiftTop;
    skySkraperPositionAtAnimationBegin = BuildingObjects::positionOf(_skyScraperTransform.get());
    _liftAnimationControllerStartPosY = restHeight();
    if (destinationIsLiftTop)
    {
        _liftAnimationControllerDestinationPosY = skyScraperY() - _skyScraperHeight;
        _numUnlockedFloors2UseInCurrentAnimation = 1;
    }
    else
        SetLiftAnimationControllerDestinationPosYForLiftDestinationElevatorBottom(false);
    if (ElevatorIdleProps* r = record())
        r->setLiftProgress(0.f, destinationIsLiftTop);
    _liftAnimationController.startAnimation(_skyScraperTransform.get(), initialProgress);
}

void ElevatorController::SetLiftAnimationControllerDestinationPosYForLiftDestinationElevatorBottom(bool fixLiftProgress)
{
    if (_lastDestinationIsLiftTop)
        return;
    _numUnlockedFloors2UseInCurrentAnimation = std::max(numUnlockedFloors(), 1);
    const float oldDestination = _liftAnimationControllerDestinationPosY;
    // Kept in the coordinates of the trip's start, as the movement corrects by the scroll since then.
    const float newDestination =
        elevatorBottomY + skySkraperPositionAtAnimationBegin.y - skySkraperPositionAt_elevatorBottomYSet.y;
    _liftAnimationControllerDestinationPosY = newDestination;
    const float progress = _liftAnimationController.getProgress();
    // Only a lift still on its way down is rescaled. At the start of a trip the caller passes
    // false, since startAnimation sets the progress afterwards.
    if (!fixLiftProgress || !tripRunning() || progress >= kTripRatio)
        return;
    const float newSpan = std::fabs(newDestination - _liftAnimationControllerStartPosY);
    // Keeps progress times distance constant, so that a deeper shaft does not make the lift jump:
    // 0.3 of a span of 400 becomes 0.2 of a span of 600. A span of zero is left alone to avoid
    // dividing by it.
    if (newSpan > 0.f)
        _liftAnimationController.setProgress(progress * std::fabs(oldDestination - _liftAnimationControllerStartPosY) /
                                             newSpan);
}

// Moves the lift one frame and reports in y0 and y1 the band of heights it swept, lower edge
// first. The position comes from the progress reached last frame, and only then is the progress
// advanced.
void ElevatorController::moveLift(float& y0, float& y1)
{
    // A new trip forgets the last floor, so the same floor can be served again.
    if (_liftAnimationController.getProgress() == 0.f)
        _floorIdleInfo.floorIdle = kNoFloor;
    const float before = liftY();
    const float scroll = skyScraperY() - skySkraperPositionAtAnimationBegin.y;
    const float y = _liftAnimationController.getPositionOfProgress(_liftAnimationControllerStartPosY,
                                                                   _liftAnimationControllerDestinationPosY, kTripRatio);
    setLiftY(y + scroll);
    // The duration depends on the floor count chosen for this trip: top trips use 1, bottom trips
    // the number of unlocked floors.
    _liftAnimationController.nextProgress(
        calcElevatorTimeTopToBottomToTop(static_cast<float>(_numUnlockedFloors2UseInCurrentAnimation)), nullptr);
    // Saved on each moving frame so that resumeSavedTrip can continue from here.
    if (ElevatorIdleProps* r = record())
        r->setLiftProgress(_liftAnimationController.getProgress(), _lastDestinationIsLiftTop);
    y0 = std::min(before, liftY());
    y1 = std::max(before, liftY());
}

void ElevatorController::handleLiftMovement()
{
    const Direction before = getLiftDirection();
    float y0 = 0.f;
    float y1 = 0.f;
    moveLift(y0, y1);
    const Direction after = getLiftDirection();
    // Floors are served only on the way down. If the direction has flipped within this frame, the
    // lift turned at the bottom, and the deepest unlocked floor is then accepted even when it lies
    // outside the swept band.
    if (before == Direction::Down && liftReachedIdleThenSetIdleInfo(y0, y1, after == Direction::Up))
    {
        const int floor = _floorIdleInfo.floorIdle;
        // The lift has met the deepest unlocked floor slightly before the halfway mark. Jumping to
        // that mark makes it turn here instead of travelling on, and the record is updated to
        // match.
        if (getLiftDirection() == Direction::Down && floor == -numUnlockedFloors())
        {
            _liftAnimationController.changeDirectionBySettingProgress(kTripRatio);
            if (ElevatorIdleProps* r = record())
                r->setLiftProgress(_liftAnimationController.getProgress(), _lastDestinationIsLiftTop);
        }
        lastIdleVisitedByLift = floor;
        // A frame's step may overshoot the floor, so the lift is set back level with it for the
        // halt.
        setLiftY(_floorIdleInfo.positionY);
        handleIdle(floor);
        return;
    }
    // Only a top trip stops at the top; a bottom trip never hands money over half way down.
    const bool passedTop =
        _liftAnimationController.getProgress() == kTripRatio || (before == Direction::Up && after == Direction::Down);
    if (_lastDestinationIsLiftTop && passedTop)
    {
        handleLiftReachedGroundPosition();
        return;
    }
    // Reached when no stop was made this frame. Forgetting the floor is fine by now, as the frame
    // after a stop has already used it to avoid a second visit.
    _floorIdleInfo.floorIdle = kNoFloor;
}

bool ElevatorController::liftReachedIdleThenSetIdleInfo(float y0, float y1, bool liftAtBottomPosition)
{
    // kNoFloor as the target means that only the swept band counts.
    const int target = liftAtBottomPosition ? -numUnlockedFloors() : kNoFloor;
    for (const auto& [index, object] : idle2Transform)
    {
        if (!object)
            continue;
        const float h = floorHeight(*object);
        if (index != target && (h < y0 || h > y1))
            continue;
        _floorIdleInfo.positionY = h;
        // After a stop the next band starts exactly at that floor's height and so contains it
        // again; comparing with the remembered index keeps the lift from serving it twice in a
        // row.
        if (index != _floorIdleInfo.floorIdle)
        {
            _floorIdleInfo.floorIdle = index;
            return true;
        }
    }
    return false;
}

void ElevatorController::haltFor(double seconds)
{
    stopMovementUntil = IdleNumber(engine::Time::time() + seconds);
}

// Halts the lift at a floor and starts the transfer there, for a time that depends on the amount.
// A locked floor or an empty transfer gets a fixed wait, while a floor without a bucket is logged
// and passed without a halt.
void ElevatorController::handleIdle(int thisIdle)
{
    FloorIdleProps* floorRecord = Service<IStageRecords>::get().floorIdle(thisIdle);
    if (!floorRecord || !floorRecord->unlocked)
    {
        haltFor(LiftLockedIdleWaitTime);
        return;
    }
    auto it = idle2Transform.find(thisIdle);
    engine::GameObject* floor = it != idle2Transform.end() ? it->second.get() : nullptr;
    engine::GameObject* bucketObject = floor ? floor->findChild(MoneyBucket::kObjectName) : nullptr;
    MoneyBucket* bucket = bucketObject ? bucketObject->getComponent<MoneyBucket>() : nullptr;
    if (!bucket)
    {
        ZylLogger::Error(kNoBucketMessage);
        return;
    }
    const double inLift = moneyInLift().getValue();
    double amount = 0.0;
    // Delivery fills the bucket up to the floor's limit with what the lift has: limit 100, bucket
    // 70 and lift 50 give 30. Normal running takes from the bucket what still fits, so a capacity
    // of 200 with 150 aboard asks for at most 50.
    if (deliverMode())
        amount =
            std::min(calcMaxBasketMoneyInDeliveryMode(thisIdle).getValue() - bucket->getIdleMoney().getValue(), inLift);
    else
        amount = bucket->RemoveAtMostSoMuchMoney(IdleNumber(getCurrentCapacity().getValue() - inLift)).getValue();
    // Also covers negative amounts, such as a bucket already above its delivery limit.
    if (!(amount > 0.0))
    {
        haltFor(LiftEmptyBasketWaitTime);
        return;
    }
    const IdleNumber speed = getCurrentLoadSpeed();
    // An amount of 30 at a load speed of 10 halts the lift for 3 seconds plus the fixed wait, so
    // it stays until the money has moved.
    haltFor(amount / speed.getValue() + LiftBasketUnloadingWaitTime);
    MoneyTransferHandler& mth = *moneyBucket2LiftMoneyTransferHandler;
    engine::GameObject* h = house();
    mth.Reset(h, IdleNumber(amount), LiftBasketUnloadingWaitTime, speed, nullptr);
    mth.to = liftMoneyManipulator;
    mth.floorIdle = thisIdle;
    // The handler is shared and reused, so its fields must be set before this call. The elevator
    // listens to the same event and starts its own collector from it.
    engine::Bus::instance().broadcast(kBucketToLiftEvent, moneyBucket2LiftMoneyTransferHandler);
    if (engine::GameObject* door = floor->findChild("door"))
        DoorController::GetInstance(*door, "ElevatorController").OpenTheDoor(true);
}

void ElevatorController::handleLiftReachedGroundPosition()
{
    // While the collector is busy no second transfer begins; the lift goes on without halting and
    // keeps its load.
    if (moveMoneyCollectorAnimation.animationInProgress())
        return;
    const double inLift = moneyInLift().getValue();
    double amount = inLift;
    if (deliverMode())
    {
        BaseIdleProps* base = Service<IStageRecords>::get().baseIdle();
        const double entrance = base ? base->getSkyScraperEntranceMoney().getValue() : 0.0;
        const double capacity = getCurrentCapacity().getValue();
        // Delivery loads from the entrance, limited by the free space: capacity 100, entrance 80
        // and lift 30 give 70, while an entrance holding 50 is taken whole.
        amount = capacity < entrance + inLift ? capacity - inLift : entrance;
    }
    if (!(amount > 0.0))
    {
        haltFor(LiftGroundNoMoneyWaitTime);
        return;
    }
    const IdleNumber speed = getCurrentLoadSpeed();
    haltFor(LiftGroundTransferMoneyWaitTime + amount / speed.getValue());
    if (!mth_handleLiftInGroundPosition)
        mth_handleLiftInGroundPosition = std::make_shared<MoneyTransferHandler>();
    MoneyTransferHandler& mth = *mth_handleLiftInGroundPosition;
    mth.Reset(house(), IdleNumber(amount), LiftGroundTransferMoneyWaitTime, speed, nullptr);
    mth.from = liftMoneyManipulator;
    engine::Bus::instance().broadcast(kLiftToEntranceEvent, mth_handleLiftInGroundPosition);
    if (MoneyTransportController* t = transport())
        t->OnLiftReachedGround();
}

// Parks the lift and chains the next trip. Normally a bottom trip that brought money is followed
// by a top trip; in delivery a loaded top trip leads to a bottom trip, and a bottom trip leads
// back up only with a manager. Otherwise the lift waits for update or a tap.
void ElevatorController::handleLiftReachedBeginPosition()
{
    setLiftY(restHeight());
    const bool money = moneyInLift().getValue() > 0.0;
    if (!deliverMode())
    {
        if (!_lastDestinationIsLiftTop && money)
            StartLiftAnimation(true, 0.f);
        return;
    }
    if (_lastDestinationIsLiftTop && money)
        StartLiftAnimation(false, 0.f);
    else if (!_lastDestinationIsLiftTop && hasManager())
        StartLiftAnimation(true, 0.f);
}

// Taps and transfers.

void ElevatorController::OnLiftButtonClicked()
{
    if (DoubleClickSuppressor::suppress())
        return;
    BuildingObjects::playSound(gameObject(), "Sound");
    if (tripRunning())
        return;
    // In delivery an empty lift must first fetch money at the top; in all other cases the trip
    // goes down to the floors. A trip started during a halt waits for the halt to end.
    StartLiftAnimation(deliverMode() && !(moneyInLift().getValue() > 0.0), 0.f);
}

void ElevatorController::OnMoneyTransferFromBucketToLift(const TransferRecord& mth)
{
    engine::GameObject* h = house();
    // The bus carries transfers for other houses as well, so those whose house name differs are
    // ignored.
    if (!mth || !h || mth->houseName() != h->name())
        return;
    moneyTransferState = MoneyTransferState::BASKET;
    startMoneyCollector(*mth);
}

void ElevatorController::OnMoneyTransferFromLiftToEntrance(const TransferRecord& mth)
{
    engine::GameObject* h = house();
    if (!mth || !h || mth->houseName() != h->name())
        return;
    moneyTransferState = MoneyTransferState::SKY_SCRAPER_ENTRANCE_MONEY_RECEIVER;
    startMoneyCollector(*mth);
}

void ElevatorController::startMoneyCollector(const MoneyTransferHandler& mth)
{
    if (moveMoneyCollectorAnimation.animationInProgress())
        return;
    const engine::Vec3 here = BuildingObjects::positionOf(_moneyCollector.get());
    // Both ends are the same point, so the collector stays where it is and the run only measures
    // the time of the transfer.
    moneyCollectorMovementOriginalPosition = here;
    moneyCollectorMovementDestinationPosition = here;
    moneyCollectorMovementDirection = 1;
    moveMoneyCollectorTime = mth.moneyEmptyTimeInSeconds();
    moveMoneyCollectorAnimation.startAnimation(_skyScraperTransform.get(), 0.f);
}

void ElevatorController::advanceMoneyCollector()
{
    engine::GameObject* collector = _moneyCollector.get();
    if (!collector)
    {
        // Progress advances even without a collector object, because a run that never ended would
        // block the transfers at the top.
        moveMoneyCollectorAnimation.nextProgress(moveMoneyCollectorTime, nullptr);
        return;
    }
    moveMoneyCollectorAnimation.animateXaxisAndReturnNextProgress(
        moneyCollectorMovementOriginalPosition, moneyCollectorMovementDestinationPosition, kCollectorRatio,
        collector->transform(), moveMoneyCollectorTime, nullptr);
}

// Display.

void ElevatorController::handleElevatorMoneyBucket()
{
    engine::GameObject* collector = _moneyCollector.get();
    if (!collector)
        return;
    const IdleNumber money = moneyInLift();
    engine::GameObject* text = collector->findChild("Text");
    // At zero both the amount and the coin are hidden. As update calls this on the timer's tick,
    // the display may trail the record by up to one tick.
    BuildingObjects::show(text, money.getValue() > 0.0);
    BuildingObjects::show(collector->findChild("COIN"), money.getValue() > 0.0);
    BuildingObjects::setText(text, money.ToString());
}

void ElevatorController::refreshLevelText()
{
    BuildingObjects::setText(gameObject().findChild("LevelButton/Text"), getLevelButtonText());
}
