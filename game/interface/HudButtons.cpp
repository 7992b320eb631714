/*
 * Builds the HUD's buttons from a table and registers the templates for its hints and the unlock
 * notice. addTo creates the buttons first, then hides the packs and the tutorial arrow, and
 * finally adds the controllers that look the buttons up by name. The templates are built later,
 * when ExternGUIButtonController instantiates them by path.
 */
#include "game/interface/HudButtons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/TextPlate.h"
#include "game/interface/ExternGUIButtonController.h"
#include "game/interface/SwitchCamera.h"
#include "game/interface/UnlockInformationController.h"
#include "game/widgets/TemporaryPrefabController.h"

namespace
{
using engine::UiFactory;

constexpr engine::Vec2 kButtonSize{100.f, 90.f};
constexpr int kLabelMinSize = 16;
constexpr engine::Vec2 kLabelAt{0.f, -28.f};
constexpr engine::Vec2 kLabelSize{100.f, 34.f};
const engine::Color kHintColor{0.12f, 0.12f, 0.12f, 0.85f};

/// Two rows over the sky, clear of the building's buttons in the opening view and of the top bar's
/// figures; the two packs share one place, as a business shows one city's pack at most.
struct Slot
{
    const char* name;
    const char* label;
    engine::Vec2 at;
    const char* icon;
};
constexpr float kUpperRow = 700.f;
constexpr float kLowerRow = 590.f;
// The names are the link to the controllers: ExternGUIButtonController binds by the same strings,
// so renaming one here alone leaves that button without a handler. Upper buttons stand 110 apart
// and are 100 wide, leaving gaps of 10; the lower row's step of 120 leaves 20.
constexpr Slot kSlots[] = {{"Roulette", "Spin", {50.f, kUpperRow}, "Sprites/Hud/Revolver"},
                           {"DailyRewardButton", "Daily", {160.f, kUpperRow}, "Sprites/Hud/Calendar"},
                           {"Settings Button", "Set", {270.f, kUpperRow}, "Sprites/Hud/Settings"},
                           {"CardSceneButton", "Cards", {380.f, kUpperRow}, "Sprites/Hud/WorkerCards"},
                           {"CardCraftButton", "Craft", {490.f, kUpperRow}, "Sprites/Hud/Crafting"},
                           {"QuestButton", "Quest", {-450.f, kLowerRow}, "Sprites/Hud/Quests"},
                           {HudButtons::kSocialButton, "Social", {-330.f, kLowerRow}, "Sprites/Hud/Profile"},
                           {"TutorialExplanation", "?", {-210.f, kLowerRow}, "Sprites/Hud/Tutorial"},
                           {"ChicagoPack", "Pack", {-90.f, kLowerRow}, "Sprites/Hud/Pack"},
                           {"Hollywood Pack", "Pack", {-90.f, kLowerRow}, "Sprites/Hud/Pack"},
                           {SwitchCamera::kScrollUp, "Up", {30.f, kLowerRow}, "Sprites/Hud/ScrollUp"},
                           {SwitchCamera::kScrollDown, "Down", {150.f, kLowerRow}, "Sprites/Hud/ScrollDown"}};

void buildHint(engine::GameObject& root)
{
    UiFactory::place(root.addComponent<engine::RectTransform>(), {0.f, 420.f}, {860.f, 170.f});
    root.addComponent<engine::Image>().setColor(kHintColor);
    // Left empty on purpose: showHint fills it through the controller added below, under the child
    // name that controller declares.
    UiFactory::createText(root, TemporaryPrefabController::kTextChild, "", {0.f, 0.f}, {820.f, 150.f}, 40);
    root.addComponent<TemporaryPrefabController>();
}

void buildUnlockInformation(engine::GameObject& root)
{
    UiFactory::place(root.addComponent<engine::RectTransform>(), {0.f, 200.f}, {860.f, 360.f});
    root.addComponent<engine::Image>().setColor(kHintColor);
    UiFactory::createText(root, "Text", "New screens are open!", {0.f, 60.f}, {820.f, 150.f}, 44);
    UnlockInformationController& notice = root.addComponent<UnlockInformationController>();
    engine::Button& ok = UiFactory::createButton(root, "OkButton", "OK", {0.f, -110.f}, {260.f, 100.f});
    // The handler refers to the notice on the same root as the button, so both go together when
    // the notice is destroyed.
    ok.onClick.addListener([&notice] { notice.destroyObject(); });
}

// Three paths share one builder; the hints differ only in the text they are given.
engine::TemplateRegistration g_questHint(ExternGUIButtonController::kQuestHintTemplate, &buildHint);
engine::TemplateRegistration g_basherHint(ExternGUIButtonController::kBasherHintTemplate, &buildHint);
engine::TemplateRegistration g_floorHint(ExternGUIButtonController::kFloorHintTemplate, &buildHint);
engine::TemplateRegistration g_unlockInformation(ExternGUIButtonController::kUnlockInformationTemplate,
                                                 &buildUnlockInformation);

} // namespace

// Call it once per HUD, as a second call would add a second set of buttons and controllers.
void HudButtons::addTo(engine::GameObject& hud)
{
    for (const Slot& slot : kSlots)
    {
        // The longer labels shrink to stay inside their button.
        engine::GameObject& button =
            UiFactory::createButton(hud, slot.name, slot.label, slot.at, kButtonSize, engine::spriteFromPath(slot.icon))
                .gameObject();
        // Dereferenced without a check, so it relies on createButton making a child "Text" with a
        // Text component.
        engine::Text& label = *button.findChild("Text")->getComponent<engine::Text>();
        // The size the label was created with becomes the upper limit, so best fit can shrink it
        // to 16 but not enlarge it.
        label.setResizeTextRange(kLabelMinSize, label.fontSize());
        label.setResizeTextForBestFit(true);
        // On a plate along the button's lower edge, below the icon's middle.
        UiFactory::place(*label.gameObject().getComponent<engine::RectTransform>(), kLabelAt, kLabelSize);
        TextPlate::put(label);
    }
    // Hidden until ExternGUIButtonController::showPacks switches on the one for the current city,
    // if it isn't bought.
    for (const char* pack : {"ChicagoPack", "Hollywood Pack"})
        hud.findChild(pack)->setActive(false);
    engine::GameObject& social = *hud.findChild(kSocialButton);
    // Above the invite button, clear of its neighbours' labels and of the club's button beside it.
    UiFactory::createImage(social, kTutorialArrow, {15.f, 70.f}, {40.f, 40.f}, engine::spriteFromPath("Tutorial/arrow"))
        .gameObject()
        .setActive(false);
    // Added once the buttons exist, because its start looks them up a single time and skips those
    // it can't find.
    hud.addComponent<ExternGUIButtonController>();
    hud.addComponent<SwitchCamera>();
}
