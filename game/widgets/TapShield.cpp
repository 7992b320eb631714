#include "game/widgets/TapShield.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

namespace
{
/// Wide enough to cover the screen from any place of the dialog's parent in the 1080 x 1920 design.
constexpr engine::Vec2 kCoverSize{3.f * engine::Canvas::kDesignWidth, 3.f * engine::Canvas::kDesignHeight};
constexpr engine::Color kDimmer{0.f, 0.f, 0.f, 0.6f};
} // namespace

TapShield& TapShield::cover(engine::GameObject& dialog)
{
    engine::GameObject* parent = dialog.parent();
    engine::GameObject* shield = nullptr;
    if (parent)
    {
        shield = &engine::UiFactory::createImage(*parent, dialog.name() + " Shield", {0.f, 0.f}, kCoverSize, nullptr,
                                                 kDimmer)
                      .gameObject();
        shield->setSiblingIndex(dialog.siblingIndex());
        // Hidden until the dialog's component is enabled: a scene being built enables nothing yet.
        shield->setActive(false);
    }
    TapShield& component = dialog.addComponent<TapShield>();
    component._shield = shield;
    component.show(component._enabled);
    return component;
}

void TapShield::show(bool shown)
{
    _enabled = shown;
    if (engine::GameObject* shield = _shield.get())
        shield->setActive(shown);
}
