/*
 * Keeps the wanted door state apart from the animation: open and close requests set flags, and
 * update plays a pending close once the running one-shot is over. Without a sprite controller only
 * the flags change.
 */
#include "game/simulation/DoorController.h"

#include "game/simulation/ElevatorController.h"

DoorController& DoorController::GetInstance(engine::GameObject& doorTransform, const std::string&)
{
    if (auto* door = doorTransform.getComponent<DoorController>())
        return *door;
    return doorTransform.addComponent<DoorController>();
}

void DoorController::awake()
{
    doorSpriteController = SpriteController::getSpriteControllerIfTransformContainsSpriteSheetElement(
        gameObject(), kGraphicsTag, {}, true);
    closeTheDoor = false;
    // The callback captures this, so onDestroy must unsubscribe before the object goes.
    _subscription = engine::Bus::instance().subscribe(ElevatorController::kLiftStoppedEvent,
                                                      [this] { OnLiftStartsMovingAfterWaiting(); });
}

void DoorController::onDestroy()
{
    engine::Bus::instance().unsubscribe(_subscription);
}

void DoorController::OpenTheDoor(bool autoclose)
{
    // Set at once, so isDoorOpen is true while the door is still opening.
    doorIsOpen = true;
    autocloseOnLiftMoving = autoclose;
    if (doorSpriteController)
        doorSpriteController->startOneShot(1);
}

void DoorController::CloseTheDoor(bool closeBecauseLiftIsMoving)
{
    if (autocloseOnLiftMoving || !closeBecauseLiftIsMoving)
    {
        closeTheDoor = true;
        doorIsOpen = false;
    }
}

void DoorController::OnLiftStartsMovingAfterWaiting()
{
    // A door still at its first frame has nothing to close, so the lift's event leaves it alone.
    if (doorSpriteController && !doorSpriteController->isInOneShotStartPosition() && autocloseOnLiftMoving)
    {
        closeTheDoor = true;
        doorIsOpen = false;
    }
}

void DoorController::update()
{
    if (!doorSpriteController)
        return;
    if (doorSpriteController->oneShotAnimationInProgress())
        doorSpriteController->Animate(SpriteController::Direction::Idle, false);
    else if (closeTheDoor)
    {
        // Cleared before the backward run so that one request plays it once.
        closeTheDoor = false;
        doorSpriteController->startOneShot(-1);
    }
}
