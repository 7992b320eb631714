// The mystery boosts of the boosts page: the two grant buttons and the result panel over the page.
#include "engine/ui/UiFactory.h"
#include "game/rewards/BoostInventoryScene.h"
#include "game/rewards/MysteryBoostController.h"

// Puts the two grant buttons and the result panel under one stretched holder, with the panel
// created after the buttons and hidden until a boost is granted. The object names are the paths by
// which the controller finds its parts, so both must change together. The controller joins the
// holder last, when all those children exist.
void BoostInventoryScene::buildMysteryBoosts(engine::GameObject& page)
{
    using engine::UiFactory;
    engine::GameObject& holder = UiFactory::createStretched(page, MysteryBoostController::kObjectName).gameObject();
    UiFactory::createButton(holder, "MysteryBoostButton", "Mystery", {200.f, -600.f}, {260.f, 110.f});
    UiFactory::createButton(holder, "SuperMysteryBoostButton", "Super", {400.f, -600.f}, {130.f, 110.f});
    engine::Image& panel = UiFactory::createImage(holder, MysteryBoostController::kPanelObject, {0.f, 0.f},
                                                  {600.f, 600.f}, nullptr, engine::Color{0.3f, 0.25f, 0.2f, 0.95f});
    UiFactory::createImage(panel.gameObject(), "BoostImage", {0.f, 60.f}, {300.f, 300.f});
    UiFactory::createButton(panel.gameObject(), "CloseButton", "OK", {0.f, -210.f}, {260.f, 110.f});
    panel.gameObject().setActive(false);
    holder.addComponent<MysteryBoostController>();
}
