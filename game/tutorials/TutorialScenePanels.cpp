/*
 * Builds the parts of a tutorial screen in code. canvas() comes first, and its dimmer is made
 * before any panel, so that panels added to the returned root are drawn over the dimmer. panel()
 * is then called once per message, and the caller hooks its action to the returned button.
 */
#include "game/tutorials/TutorialScenePanels.h"

#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"

namespace
{
using engine::UiFactory;
constexpr engine::Color kDimmer{0.f, 0.f, 0.f, 0.6f};
} // namespace

engine::GameObject& TutorialScenePanels::canvas(engine::Scene& scene, const std::string& name)
{
    engine::GameObject& root = UiFactory::createCanvas(scene, name).gameObject();
    engine::GameObject& dimmer = UiFactory::createStretched(root, "Dimmer").gameObject();
    dimmer.addComponent<engine::Image>().setColor(kDimmer);
    return root;
}

engine::Button& TutorialScenePanels::panel(engine::GameObject& canvas, const std::string& name,
                                           const std::string& title, const std::string& text)
{
    engine::GameObject& panel =
        UiFactory::createImage(canvas, name, {0.f, 0.f}, {900.f, 1000.f}, nullptr, DialogLayout::kPanelColor)
            .gameObject();
    DialogLayout::darkText(panel, "Title", {0.f, 380.f}, {800.f, 140.f}, 60).setText(title);
    DialogLayout::darkText(panel, "Text", {0.f, 40.f}, {800.f, 520.f}, 44).setText(text);
    // The picture is decoration only, so it is taken out of the tap test and cannot catch a press.
    UiFactory::createImage(panel, "Don", {-330.f, -330.f}, {180.f, 240.f},
                           engine::spriteFromPath("Sprites/DonBonus/Don"))
        .setRaycastTarget(false);
    engine::Button& ok = UiFactory::createButton(panel, kOkButton, "OK", {100.f, -370.f}, {360.f, 140.f});
    // Hiding the panel object hides its title, text, picture and button together, so one
    // setActive(true) brings the whole message back.
    panel.setActive(false);
    return ok;
}
