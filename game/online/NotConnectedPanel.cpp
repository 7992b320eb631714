// The template "Prefabs/NotConnectedPanel": a notice over its parent that the network cannot be
// reached, closed by its "OKButton" (or a tap anywhere on it).
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/online/InternetConnectionHandler.h"

namespace
{
using engine::UiFactory;

void buildNotConnectedPanel(engine::GameObject& panel)
{
    UiFactory::stretch(panel.addComponent<engine::RectTransform>());
    panel.addComponent<engine::Image>().setColor(engine::Color{0.f, 0.f, 0.f, 0.6f});
    UiFactory::createImage(panel, "Box", {0.f, 0.f}, {800.f, 500.f}, nullptr, DialogLayout::kPanelColor);
    DialogLayout::darkText(panel, "Text", {0.f, 80.f}, {700.f, 200.f}, 44)
        .gameObject()
        .addComponent<engine::LocalizedText>("NotConnected");
    engine::Button& ok = UiFactory::createButton(panel, "OKButton", "OK", {0.f, -140.f}, {300.f, 120.f});
    engine::GameObject* self = &panel;
    ok.onClick.addListener([self] { engine::GameObject::destroy(self); });
}

const engine::TemplateRegistration g_template(InternetConnectionHandler::notConnectedGO, &buildNotConnectedPanel);
} // namespace
