#pragma once
// A door with a one-shot animation from closed (first frame) to open (last frame). A door opened
// with automatic closing closes when the lift moves on after a halt ("LSMAW"); a close asked for
// while the one-shot runs waits until it has finished, then the one-shot runs backwards.
#include "engine/core/Bus.h"
#include "engine/core/Component.h"
#include "game/foundation/SpriteController.h"

#include <memory>
#include <string>

class DoorController : public engine::Component
{
public:
    static constexpr const char* kGraphicsTag = "Door";

    /// The door component of the object, added when missing (the initiator is not used).
    static DoorController& GetInstance(engine::GameObject& doorTransform, const std::string& initiatorString);

    void OpenTheDoor(bool autocloseOnLiftMoving);
    /// Closes unless the door closes only automatically and the reason is the lift.
    void CloseTheDoor(bool closeBecauseLiftIsMoving);
    bool isDoorOpen() const { return doorIsOpen; }
    void OnLiftStartsMovingAfterWaiting();

    std::unique_ptr<SpriteController> doorSpriteController;
    bool doorIsOpen = false;
    bool autocloseOnLiftMoving = false;
    bool closeTheDoor = false;

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    engine::Bus::SubscriptionId _subscription = 0;
};
