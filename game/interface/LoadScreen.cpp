// The template "Prefabs/LoadScreen": the screen shown over the canvas while event images load, a
// dark cover with a bar "LoadingBar" that fills from the left ("LoadingBarForeground") and its
// percentage ("LoadingBarText").
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/interface/EventInfoContainer.h"

namespace
{
void buildLoadScreen(engine::GameObject& root)
{
    using engine::UiFactory;
    auto& rect = root.addComponent<engine::RectTransform>();
    UiFactory::stretch(rect);
    root.addComponent<engine::Image>().setColor(engine::Color::rgba8(10, 10, 16, 230));
    engine::Image& bar =
        UiFactory::createImage(root, "LoadingBar", {0, -300}, {800, 70}, nullptr, engine::Color::rgba8(50, 50, 60));
    engine::Image& fill = UiFactory::createImage(bar.gameObject(), "LoadingBarForeground", {0, 0}, {800, 70}, nullptr,
                                                 engine::Color::rgba8(220, 180, 60));
    fill.setType(engine::Image::Type::Filled);
    fill.setFillMethod(engine::Image::FillMethod::Horizontal);
    fill.setFillOrigin(0);
    fill.setFillAmount(0.f);
    UiFactory::createText(bar.gameObject(), "LoadingBarText", "0%", {0, 0}, {800, 70}, 44);
}

engine::TemplateRegistration g_loadScreen(EventInfoContainer::kLoadScreenTemplate, &buildLoadScreen);
} // namespace
