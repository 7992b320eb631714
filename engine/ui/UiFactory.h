#pragma once
// Helpers for scene builders that make UI objects. Positions are design units relative to the
// anchor point in the parent (the parent's centre unless said otherwise), sizes are design units.
//   auto& canvas = UiFactory::createCanvas(scene);                        // "Canvas", covers the screen
//   auto& panel = UiFactory::createStretched(canvas.gameObject(), "SafeAreaPanel");
//   auto& buy = UiFactory::createButton(panel.gameObject(), "BuyButton", "Buy", {0, -600}, {400, 140});
//   buy.onClick.addListener([this] { onBuy(); });
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine
{

class UiFactory
{
public:
    static Canvas& createCanvas(Scene& scene, const std::string& name = "Canvas", int sortOrder = 0);
    /// A child object with a RectTransform, centred in the parent, 100 x 100.
    static RectTransform& createUiObject(GameObject& parent, const std::string& name);
    /// A child that fills the parent (less the insets).
    static RectTransform& createStretched(GameObject& parent, const std::string& name, Padding insets = {});
    static void place(RectTransform& rt, Vec2 position, Vec2 size, Vec2 anchor = {0.5f, 0.5f});
    static void stretch(RectTransform& rt, Padding insets = {});

    static Image& createImage(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                              SpriteRef sprite = nullptr, Color color = Color::white());
    /// A text filling `size` at `position`, centred by default.
    static Text& createText(GameObject& parent, const std::string& name, const std::string& text, Vec2 position,
                            Vec2 size, int fontSize = 40, TextAnchor alignment = TextAnchor::MiddleCenter);
    /// An image with a button and a child "Text" with the label (nothing when the label is empty).
    static Button& createButton(GameObject& parent, const std::string& name, const std::string& label, Vec2 position,
                                Vec2 size, SpriteRef sprite = nullptr);
};

} // namespace engine
