// The template "Prefabs/SkilltreeDialog": a dimmed full screen (the dialog's background) with the
// unlock offer, the notice that unlocking is not yet possible and the close button.
#include "engine/core/Resources.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/progression/UnlockSkillTreePanelController.h"

namespace
{
using engine::UiFactory;
constexpr engine::Color kDarkText{0.1f, 0.1f, 0.1f, 1.f};

void darkText(engine::GameObject& parent, const char* name, const char* text, engine::Vec2 position, engine::Vec2 size,
              int fontSize)
{
    UiFactory::createText(parent, name, text, position, size, fontSize).setColor(kDarkText);
}

// Builds the dialog's object tree on the given root. The offer and the notice are both left active
// here, so choosing between them is up to UnlockSkillTreePanelController and its panel mode.
void buildDialog(engine::GameObject& root)
{
    UiFactory::stretch(root.addComponent<engine::RectTransform>());
    engine::Image& background =
        UiFactory::createStretched(root, "Background").gameObject().addComponent<engine::Image>();
    background.setColor(engine::Color{0.f, 0.f, 0.f, 0.6f});
    UiFactory::createImage(root, "Panel", {0.f, 0.f}, {900.f, 900.f}, nullptr, DialogLayout::kPanelColor);
    darkText(root, "Title", "Skill tree", {0.f, 340.f}, {700.f, 110.f}, 64);

    engine::GameObject& offer = UiFactory::createStretched(root, "unlockPanel").gameObject();
    // This text and the next share one position as alternatives; showing both at once would print
    // them over each other.
    darkText(offer, "TEXT_enough_money", "Unlock the skill tree for", {0.f, 170.f}, {800.f, 120.f}, 48);
    darkText(offer, "TEXT_not_enough_money", "You need this much New York cash to unlock the skill tree", {0.f, 170.f},
             {800.f, 160.f}, 44);
    // Starts empty because the amount is not known when the template is built.
    darkText(offer, "money_needed", "", {0.f, 20.f}, {600.f, 110.f}, 64);
    UiFactory::createButton(offer, "UnlockButton", "Unlock", {0.f, -220.f}, {440.f, 160.f});

    engine::GameObject& notice = UiFactory::createStretched(root, "unlockNotAvailableYetPanel").gameObject();
    darkText(notice, "Text", "Not enough New York cash to unlock the skill tree yet.", {0.f, 0.f}, {800.f, 300.f}, 52);
    // Sits on the root, not in the offer or the notice, so it stays available whichever of the two
    // is shown.
    UiFactory::createButton(root, "CloseButton", "X", {380.f, 380.f}, {110.f, 110.f});
    // The controller is added once the children exist, and it gets the address of the background
    // object it belongs with.
    root.addComponent<UnlockSkillTreePanelController>().dialogBackgroundPanel = &background.gameObject();
}

// Registers the builder during static initialisation under the path that SkilltreeHudButton
// instantiates; both use the same constant.
engine::TemplateRegistration g_template(UnlockSkillTreePanelController::kTemplatePath, &buildDialog);
} // namespace
