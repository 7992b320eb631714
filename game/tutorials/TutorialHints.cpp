/*
 * Switches hint objects through references that may have gone empty, and builds the boxes that
 * hold the hints. textBox creates the background first and the text second; buttonIn depends on
 * that child order, because it finds the text by index 1 before shrinking it and adding the
 * button.
 */
#include "game/tutorials/TutorialHints.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace
{
using engine::UiFactory;
// Dark text on a light box: far above the contrast of 4.5:1 the screens keep.
constexpr engine::Color kBoxColour{0.97f, 0.93f, 0.82f, 1.f};
constexpr engine::Color kBorderColour{0.55f, 0.35f, 0.1f, 1.f};
constexpr float kButtonHeight = 120.f;
constexpr float kBorder = 8.f;
} // namespace

void TutorialHints::setActive(std::initializer_list<const Object*> objects, bool active)
{
    for (const Object* object : objects)
        if (engine::GameObject* found = object->get())
            found->setActive(active);
}

// Reads the object's own flag, and a destroyed object counts as hidden.
bool TutorialHints::isShown(const Object& object)
{
    const engine::GameObject* found = object.get();
    return found && found->activeSelf();
}

engine::GameObject& TutorialHints::textBox(engine::GameObject& parent, const std::string& name, const std::string& text,
                                           engine::Vec2 position, engine::Vec2 size, bool takesTaps,
                                           const std::string& textName)
{
    engine::Image& border = UiFactory::createImage(parent, name, position, size, nullptr, kBorderColour);
    border.setRaycastTarget(takesTaps);
    engine::GameObject& box = border.gameObject();
    // Inset by 8 on each side, so the parent's colour shows as a frame: a 600 by 300 box gets a
    // 584 by 284 background.
    UiFactory::createImage(box, "Background", {0.f, 0.f}, {size.x - 2 * kBorder, size.y - 2 * kBorder}, nullptr,
                           kBoxColour)
        .setRaycastTarget(false);
    UiFactory::createText(box, textName, text, {0.f, 0.f}, {size.x - 60.f, size.y - 40.f}, 44);
    box.setActive(false);
    return box;
}

engine::Button& TutorialHints::buttonIn(engine::GameObject& box, const std::string& name, const std::string& label)
{
    const engine::Vec2 size = box.getComponent<engine::RectTransform>()->sizeDelta();
    engine::RectTransform& text = *box.child(1)->getComponent<engine::RectTransform>();
    // The sizes assume a box higher than 200. At 400 the text is 200 high and centred at 60,
    // spanning -40 to 160; the button is centred at -110, spanning -170 to -50, which leaves 10
    // between them and 30 below.
    UiFactory::place(text, {0.f, kButtonHeight * 0.5f}, {size.x - 60.f, size.y - 80.f - kButtonHeight});
    engine::Button& button = UiFactory::createButton(
        box, name, label, {0.f, 30.f + kButtonHeight * 0.5f - size.y * 0.5f}, {360.f, kButtonHeight});
    button.gameObject().getComponent<engine::Image>()->setColor(kBorderColour);
    button.gameObject().findChild("Text")->getComponent<engine::Text>()->setColor(engine::Color::white());
    return button;
}
