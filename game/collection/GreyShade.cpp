/*
 * Lays a translucent shade over a widget and lets an animator switch it on and off by a boolean
 * flag. The two-state controllers are built once per flag name and shared, while each widget gets
 * its own shade and animator.
 */
#include "game/collection/GreyShade.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

#include <map>

namespace
{
std::shared_ptr<const engine::AnimatorController> shadeController(const std::string& flag)
{
    static std::map<std::string, std::shared_ptr<const engine::AnimatorController>> made;
    // A new flag inserts a null pointer here; the reference lets the finished controller fill that
    // same map entry below.
    auto& controller = made[flag];
    if (controller)
        return controller;
    auto c = std::make_shared<engine::AnimatorController>();
    c->addBool(flag);
    engine::AnimatorControllerLayer& layer = c->layer(0);
    // The clips address the shade by its object name, so the child made in add must keep
    // kShadeObject as its name.
    layer.addState("Normal", 0.1, true).clip().active(GreyShade::kShadeObject, {{0.0, false}});
    layer.addState("Greyed", 0.1, true).clip().active(GreyShade::kShadeObject, {{0.0, true}});
    layer.findState("Normal")->addTransition("Greyed").when(flag);
    layer.findState("Greyed")->addTransition("Normal").whenNot(flag);
    controller = c;
    return controller;
}
} // namespace

void GreyShade::add(engine::GameObject& widget, engine::Vec2 size, const std::string& flag)
{
    engine::Image& shade = engine::UiFactory::createImage(widget, kShadeObject, {0.f, 0.f}, size);
    shade.setColor(engine::Color{0.2f, 0.2f, 0.2f, 0.6f});
    shade.setRaycastTarget(false);
    shade.gameObject().setActive(false);
    widget.addComponent<engine::Animator>(shadeController(flag));
}

std::shared_ptr<const engine::AnimatorController> GreyShade::flagsOnly(std::initializer_list<const char*> flags)
{
    auto c = std::make_shared<engine::AnimatorController>();
    for (const char* flag : flags)
        c->addBool(flag);
    c->layer(0).addState("Idle", 0.1, true);
    return c;
}
