#include "game/interface/HudButtons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/UiFactory.h"
#include "game/interface/ExternGUIButtonController.h"
#include "game/interface/SwitchCamera.h"
#include "game/interface/TemporaryPrefabController.h"
#include "game/interface/UnlockInformationController.h"

namespace
{
using engine::UiFactory;

constexpr float kColumnX = 470.f;
constexpr float kColumnTop = 600.f;
constexpr float kColumnStep = 85.f;
constexpr engine::Vec2 kButtonSize{80.f, 80.f};
const engine::Color kHintColor{0.12f, 0.12f, 0.12f, 0.85f};

/// Column slots from the top; the two packs share one, as a business shows one city's pack at most.
struct Slot
{
    const char* name;
    const char* label;
    int row;
};
constexpr Slot kColumn[] = {{"Roulette", "Spin", 0},
                            {"DailyRewardButton", "Daily", 1},
                            {"Settings Button", "Set", 2},
                            {"CardSceneButton", "Cards", 3},
                            {"CardCraftButton", "Craft", 4},
                            {"QuestButton", "Quest", 5},
                            {HudButtons::kSocialButton, "Social", 6},
                            {"TutorialExplanation", "?", 7},
                            {"ChicagoPack", "Pack", 8},
                            {"Hollywood Pack", "Pack", 8},
                            {SwitchCamera::kScrollUp, "Up", 9},
                            {SwitchCamera::kScrollDown, "Down", 10}};

void buildHint(engine::GameObject& root)
{
    UiFactory::place(root.addComponent<engine::RectTransform>(), {0.f, 420.f}, {860.f, 170.f});
    root.addComponent<engine::Image>().setColor(kHintColor);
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
    ok.onClick.addListener([&notice] { notice.destroyObject(); });
}

engine::TemplateRegistration g_questHint(ExternGUIButtonController::kQuestHintTemplate, &buildHint);
engine::TemplateRegistration g_basherHint(ExternGUIButtonController::kBasherHintTemplate, &buildHint);
engine::TemplateRegistration g_floorHint(ExternGUIButtonController::kFloorHintTemplate, &buildHint);
engine::TemplateRegistration g_unlockInformation(ExternGUIButtonController::kUnlockInformationTemplate,
                                                 &buildUnlockInformation);

} // namespace

void HudButtons::addTo(engine::GameObject& hud)
{
    for (const Slot& slot : kColumn)
    {
        const engine::Vec2 at{kColumnX, kColumnTop - kColumnStep * static_cast<float>(slot.row)};
        UiFactory::createButton(hud, slot.name, slot.label, at, kButtonSize);
    }
    for (const char* pack : {"ChicagoPack", "Hollywood Pack"})
        hud.findChild(pack)->setActive(false);
    engine::GameObject& social = *hud.findChild(kSocialButton);
    UiFactory::createImage(social, kTutorialArrow, {-80.f, 0.f}, {60.f, 60.f}).gameObject().setActive(false);
    // The chest inventory's button, unless the rewards have placed it already.
    if (!hud.findChild("ChestInventory"))
        UiFactory::createButton(hud, "ChestInventory", "", {420.f, -480.f}, {180.f, 180.f},
                                engine::spriteFromPath("Rewards/chest_inventory_button"));
    hud.addComponent<ExternGUIButtonController>();
    hud.addComponent<SwitchCamera>();
}
