/*
 * Makes, places and animates the hint arrow. Instance creates it once and keeps it in process
 * state; start runs reset, which hides it and works out its resting height from the boost button;
 * SetActive then shows or hides it. update adds the bounce on top of that resting height, so reset
 * must have run for the arrow to sit over the button.
 */
#include "game/rewards/BouncingArrow4Boost.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/ZylLogger.h"

#include <cmath>
#include <numbers>

namespace
{
void buildArrow(engine::GameObject& root)
{
    engine::RectTransform& rect = root.addComponent<engine::RectTransform>();
    engine::UiFactory::place(rect, {0.f, 0.f}, {80.f, 100.f});
    root.addComponent<engine::Image>().setRaycastTarget(false);
    root.addComponent<BouncingArrow4Boost>();
}

engine::TemplateRegistration g_template(BouncingArrow4Boost::kTemplatePath, &buildArrow);

struct KnownArrow
{
    engine::Ref<BouncingArrow4Boost> arrow;
    // Instance can be asked every frame, so this limits the duplicate error to one log entry.
    bool duplicateLogged = false;
};

engine::GameObject* boostButton()
{
    engine::GameObject* holder = engine::GameObject::find(BouncingArrow4Boost::kBoostButtonObject);
    return holder ? holder->findChild("Button") : nullptr;
}
} // namespace

BouncingArrow4Boost* BouncingArrow4Boost::Instance()
{
    KnownArrow& state = engine::processState<KnownArrow>();
    engine::Ref<BouncingArrow4Boost>& known = state.arrow;
    // The known arrow is answered without a search: this runs every frame.
    if (known)
        return known.get();
    if (engine::GameObject::find(kObjectName))
    {
        if (!state.duplicateLogged)
            ZylLogger::Error("BouncingArrow4Boost already instantiated!!!");
        state.duplicateLogged = true;
        return nullptr;
    }
    engine::GameObject* bottom = engine::GameObject::find(kBottomObject);
    if (!bottom)
        if (engine::GameObject* holder = engine::GameObject::find(kBoostButtonObject))
            bottom = holder->parent();
    // Neither "Bottom" nor the boost button exists, so nothing is made or remembered and the next
    // request tries again.
    if (!bottom)
        return nullptr;
    engine::GameObject* made = engine::Resources::instantiate(kTemplatePath, bottom);
    if (!made)
        return nullptr;
    made->setName(kObjectName);
    known = made->getComponent<BouncingArrow4Boost>();
    known->_bottomTransform = bottom;
    return known.get();
}

// Sets the object and _activeState directly, past the comparison in SetActive, so both agree
// whatever the state was before. If the button or a rectangle is missing, the arrow is hidden but
// keeps its old position.
void BouncingArrow4Boost::reset()
{
    gameObject().setActive(false);
    _activeState = false;
    engine::GameObject* button = boostButton();
    auto* buttonRect = button ? button->getComponent<engine::RectTransform>() : nullptr;
    auto* rect = gameObject().getComponent<engine::RectTransform>();
    if (!buttonRect || !rect || !rect->parentRectTransform())
        return;
    // The button's centre in the arrow's parent, raised by the button's height.
    const engine::Vec3 centre = buttonRect->localToWorld(buttonRect->rect().center());
    // Goes through world space because button and arrow can have different parents. With the
    // button's centre at (100, -300) in the arrow's parent, that parent's centre at (0, 0) and a
    // button height of 160, the arrow rests at (100, -140).
    const engine::Vec2 local = rect->parentRectTransform()->worldToLocal(centre);
    const engine::Vec2 parentCentre = rect->parentRectTransform()->rect().center();
    _restY = local.y - parentCentre.y + buttonRect->rect().height;
    rect->setAnchoredPosition({local.x - parentCentre.x, _restY});
}

void BouncingArrow4Boost::SetActive(bool visible)
{
    if (visible == _activeState)
        return;
    _activeState = visible;
    gameObject().setActive(visible);
}

void BouncingArrow4Boost::update()
{
    auto* rect = gameObject().getComponent<engine::RectTransform>();
    // The absolute sine turns each full wave into two hops, so 1.5 waves per second give three. At
    // 1/6 s the phase is a quarter wave and the lift is the full 20.
    const double phase = engine::Time::time() * kBouncesPerSecond * 2.0 * std::numbers::pi;
    const float lift = kBounceHeight * static_cast<float>(std::abs(std::sin(phase)));
    // The height is computed from _restY, not from the current position, so the bounces cannot add
    // up to a drift.
    rect->setAnchoredPosition({rect->anchoredPosition().x, _restY + lift});
}
