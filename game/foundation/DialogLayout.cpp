#include "game/foundation/DialogLayout.h"

#include "engine/ui/UiFactory.h"
#include "game/foundation/SceneChangeManager.h"

engine::GameObject& DialogLayout::panel(engine::Scene& scene, const std::string& canvasName,
                                        const std::string& panelName, engine::Vec2 size, engine::Color color)
{
    using engine::UiFactory;
    engine::Canvas& canvas = UiFactory::createCanvas(scene, canvasName);
    engine::GameObject& safeArea =
        UiFactory::createStretched(canvas.gameObject(), SceneChangeManager::kSafeAreaPanel).gameObject();
    UiFactory::createStretched(safeArea, "Dimmer")
        .gameObject()
        .addComponent<engine::Image>()
        .setColor(engine::Color{0.f, 0.f, 0.f, 0.6f});
    return UiFactory::createImage(safeArea, panelName, {0.f, 0.f}, size, nullptr, color).gameObject();
}

engine::Text& DialogLayout::darkText(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                                     engine::Vec2 size, int fontSize, engine::TextAnchor alignment)
{
    engine::Text& text = engine::UiFactory::createText(parent, name, "", position, size, fontSize, alignment);
    text.setColor(kDarkText);
    return text;
}
