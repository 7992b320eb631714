#pragma once
// The boost pieces of a business scene's HUD: the overlay of the running boosts above the entrance
// and the hint arrow over the boost button. The rewards subsystem provides the implementation
// (Service<IBoostHud>); the neutral answer shows nothing.
namespace engine
{
class GameObject;
}

class IBoostHud
{
public:
    virtual ~IBoostHud() = default;
    /// The base transport started: the overlay (made now when the scene has none) goes under its entrance.
    virtual void attachOverlay(engine::GameObject& entrance) { (void)entrance; }
    /// The base transport goes away: the overlay forgets its idle manager.
    virtual void detachOverlay() {}
    /// Every frame of a business scene: the overlay shows while any boost is active.
    virtual void showOverlay(bool visible) { (void)visible; }
    /// Every frame of a business scene: the hint arrow over the boost button.
    virtual void showHintArrow(bool visible) { (void)visible; }
};
