#pragma once
// The hint arrow over the x2 boost button ("BouncingArrow4Boost", made from the template
// "Prefabs/BouncingArrow4Boost" under the HUD object "Bottom", or under the boost button's parent
// where the HUD has no "Bottom"). It starts hidden, placed over the child "Button" of
// "BoostButton", raised by that button's height, and bobs there while it shows.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class GameObject;
}

class BouncingArrow4Boost : public engine::Component
{
public:
    static constexpr const char* kObjectName = "BouncingArrow4Boost";
    static constexpr const char* kTemplatePath = "Prefabs/BouncingArrow4Boost";
    static constexpr const char* kBottomObject = "Bottom";
    static constexpr const char* kBoostButtonObject = "BoostButton";
    static constexpr float kBounceHeight = 20.f;
    static constexpr float kBouncesPerSecond = 1.5f;

    /// The arrow of the open scene, made on first request; nullptr (an error logged) when another
    /// object of its name exists.
    static BouncingArrow4Boost* Instance();

    /// Shows or hides the arrow when that differs from its state.
    void SetActive(bool visible);
    /// Hidden, and placed over the boost button.
    void reset();
    bool activeState() const { return _activeState; }

protected:
    void start() override { reset(); }
    void update() override;

private:
    bool _activeState = false;
    float _restY = 0.f;
    engine::Ref<engine::GameObject> _bottomTransform;
};
