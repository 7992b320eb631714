/*
 * Drives a floor worker through a cycle of waiting, a short random delay, earning, and a walk to
 * the bucket and back, with update advancing one phase per frame. Time and amount are taken from
 * the FloorIdle when a trip starts and hold until it ends. In normal mode the worker adds money to
 * the bucket; in deliver mode it reserves bucket money at the start and turns it into cash at the
 * drop.
 */
#include "game/simulation/Worker.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/Service.h"
#include "game/simulation/BuildingObjects.h"
#include "game/simulation/CashMoneyTransferer.h"
#include "game/simulation/FloorIdle.h"
#include "game/simulation/FloorIdleProps.h"
#include "game/simulation/GetAwayCar.h"
#include "game/simulation/IStageRecords.h"
#include "game/simulation/Local2WorldCalculator.h"
#include "game/simulation/MoneyBucket.h"

void Worker::awake()
{
    // The listener captures this worker, so its handle is kept for onDestroy to remove it.
    if (auto* button = getComponent<engine::Button>())
        _buttonListener = button->onClick.addListener([this] { handleButton(); });
}

void Worker::onDestroy()
{
    if (auto* button = getComponent<engine::Button>())
        button->onClick.removeListener(_buttonListener);
}

void Worker::start()
{
    if (deliverMode())
        _cashMoneyTransferer = &gameObject().addComponent<CashMoneyTransferer>();
    _spriteController = SpriteController::getSpriteControllerIfTransformContainsSpriteSheetElement(
        gameObject(), kGraphicsTag, kEarningExtension, false);
    // Remembered because earning changes the rate and the walk needs the original one back.
    if (_spriteController)
        orgAnimationRate = static_cast<float>(_spriteController->getAnimationRate());
    workerEarnsMoneyAnimationController = AnimationController(_spriteController.get(), false);
    workerWalksToBucketAnimationController = AnimationController(_spriteController.get(), false);
    _baseTransform = BuildingObjects::find(gameObject(), BuildingObjects::kBase);
    // The bucket and the FloorIdle are found through the parent, so the worker has to be a direct
    // child of its floor.
    if (engine::GameObject* floor = gameObject().parent())
    {
        if (engine::GameObject* bucket = floor->findChild(MoneyBucket::kObjectName))
            _moneyBucket = bucket->getComponent<MoneyBucket>();
        floorIdle = floor->getComponent<FloorIdle>();
        if (floorIdle)
            thisIdle = floorIdle->thisIdle;
    }
    _workerColorer =
        std::make_unique<WorkerColorer>(_spriteController.get(), gameObject(), IdleBaseTypes::IdleType::Floor);
}

bool Worker::deliverMode() const
{
    return _buildingMode.deliver(gameObject());
}

bool Worker::floorHasManager() const
{
    FloorIdleProps* record = Service<IStageRecords>::get().floorIdle(thisIdle);
    return record && record->managerIndex != -1;
}

bool Worker::WorkerReady() const
{
    return GameSceneManager::gameStarted() && _workerReady && _spriteController;
}

bool Worker::Activated(bool including_waiting) const
{
    // Without a bucket the worker never counts as active.
    if (!WorkerReady() || !_moneyBucket)
        return false;
    return earnMoneyAnimationInProgress() || workerWalksToBucketAnimationController.animationInProgress() ||
           (including_waiting && workerStartTime > 0.0);
}

bool Worker::workerIsInStartPosition() const
{
    // Standing to the right of the start also counts as being in place.
    return _workerReady && WorkerReady() && _workerStartPosition.x <= transform().position().x;
}

int Worker::getDirection() const
{
    if (!workerWalksToBucketAnimationController.animationInProgress())
        return 0;
    // The first half of the walk leads left to the bucket and the second half back: progress 0.25
    // gives -1 and 0.75 gives 1.
    return workerWalksToBucketAnimationController.getProgress() <= 0.5f ? -1 : 1;
}

void Worker::handleButton()
{
    if (DoubleClickSuppressor::suppress())
        return;
    BuildingObjects::playSound(gameObject(), "Sound");
    // Only leaves a request for handleWaitForActivation, so a click during a trip is kept and can
    // start the next one.
    workerButtonClicked = true;
}

void Worker::captureStartPosition()
{
    // The start position is taken once the layout has held still for one frame.
    const engine::Vec3 now = transform().position();
    // With x at 0, 40 and 40 in three frames, the third one matches the second and 40 becomes the
    // start.
    if (_oldWorkerStartPositionX && *_oldWorkerStartPositionX == now.x)
    {
        _workerStartPosition = now;
        _workerReady = true;
        return;
    }
    _oldWorkerStartPositionX = now.x;
}

void Worker::update()
{
    if (!_workerReady)
        captureStartPosition();
    if (!WorkerReady())
        return;
    if (workerStartTime > 0.0 && engine::Time::time() >= workerStartTime)
    {
        // Cleared first, so the worker returns to waiting if StartWorkerAnimation cannot begin.
        workerStartTime = 0.0;
        StartWorkerAnimation();
    }
    // One branch runs per frame. The waiting branch is skipped while a start is pending, or a new
    // random delay would be drawn each time.
    if (earnMoneyAnimationInProgress())
        advanceEarning();
    else if (workerWalksToBucketAnimationController.animationInProgress())
        advanceWalk();
    else if (workerStartTime == 0.0)
        handleWaitForActivation();
    if (tickTimer.tick() && _workerColorer)
        _workerColorer->setColor();
}

void Worker::handleWaitForActivation()
{
    if (floorHasManager() || workerButtonClicked)
    {
        // The click is used up even when the worker cannot start now.
        workerButtonClicked = false;
        const bool inPlace = floorIdle && floorIdle->workerIsInStartPosition(gameObject());
        // In normal mode the worker produces the money itself, so the bucket may be empty.
        const bool moneyToTake = !deliverMode() || (_moneyBucket && _moneyBucket->getAvailableMoney().getValue() > 0.0);
        if (_moneyBucket && inPlace && moneyToTake)
        {
            workerStartTime = engine::Time::time() + kStartDelay + engine::Random::range(0.f, kMaxRandomStartDelay);
            return;
        }
    }
    _spriteController->Animate(SpriteController::Direction::Idle, false);
}

void Worker::StartWorkerAnimation()
{
    if (earnMoneyAnimationInProgress() || workerWalksToBucketAnimationController.animationInProgress() || !floorIdle)
        return;
    earnTime = floorIdle->getEarnTime();
    addTime = floorIdle->getWalkTime();
    moneyToAdd = floorIdle->getMoneyPerTrip();
    // The amount that reserveMoney returns replaces the planned one, and the same amount is taken
    // out in dropMoney.
    if (deliverMode() && _moneyBucket)
        moneyToAdd = _moneyBucket->reserveMoney(moneyToAdd);
    // Spreads the custom sprites over the earning time: 6 seconds and 12 sprites give 0.5 each.
    // The check prevents a division by zero.
    if (_spriteController->customSpriteCount() > 0)
        _spriteController->setAnimationRate(earnTime / static_cast<double>(_spriteController->customSpriteCount()));
    workerEarnsMoneyAnimationController.startAnimation(_baseTransform.get(), 0.f);
}

void Worker::advanceEarning()
{
    _spriteController->Animate(SpriteController::Direction::Custom, false);
    workerEarnsMoneyAnimationController.nextProgress(earnTime, nullptr);
    if (earnMoneyAnimationInProgress())
        return;
    // Reached in the frame in which earning ends, and the walk begins in that same frame.
    _spriteController->setAnimationRate(orgAnimationRate);
    startWalk();
}

void Worker::startWalk()
{
    engine::GameObject* bucket = _moneyBucket ? &_moneyBucket->gameObject() : nullptr;
    _bucketPosition = BuildingObjects::positionOf(bucket);
    const float xScale = Local2WorldCalculator::GetXScale();
    // In deliver mode the target lies a whole floor width to the right of the bucket's position.
    // Otherwise it is half a bucket width: 80 wide at a scale of 2 gives 80 / 4 = 20 units.
    if (deliverMode())
        _bucketPosition.x += BuildingObjects::rectOf(gameObject().parent()).width / xScale;
    else
        _bucketPosition.x += BuildingObjects::rectOf(bucket).width / (2.f * xScale);
    // Allows one drop per walk, however many frames the worker spends at the target.
    _giveMoney = true;
    workerWalksToBucketAnimationController.startAnimation(_baseTransform.get(), 0.f);
}

void Worker::advanceWalk()
{
    // A single animation covers both the way there and the way back, so addTime is the time for
    // the whole walk.
    workerWalksToBucketAnimationController.animateXaxisAndReturnNextProgress(_workerStartPosition, _bucketPosition,
                                                                             kWalkRatio, transform(), addTime, nullptr);
    if (workerWalksToBucketAnimationController.animationInProgress() && _giveMoney && workerReachedMoneyBasket())
        dropMoney();
}

void Worker::dropMoney()
{
    _giveMoney = false;
    if (!_moneyBucket)
        return;
    // Counted in both modes, and before the amount is cleared below.
    moneyDroppedTotal += moneyToAdd.getValue();
    if (!deliverMode())
    {
        _moneyBucket->AddMoney(moneyToAdd);
        return;
    }
    // The reserved money leaves the bucket first and is then paid out as cash with the current
    // boost factor.
    _moneyBucket->takeReservedMoney(moneyToAdd);
    if (_cashMoneyTransferer)
        _cashMoneyTransferer->transferMoneyToCash(transform().position(), moneyToAdd,
                                                  Service<IStageRecords>::get().getTotalBoostsFactor(true), 1, false);
    moneyToAdd = IdleNumber(0.0);
}
