// Progression's part of every business scene: the Don's scheduler and the delivery check on
// "Scripts" (after the shop state, whose start runs first), the club and skill-tree buttons and,
// until the scenes overview offers it, the prestige shortcut of the open business on "Game_UI".
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/GameManager.h"
#include "game/progression/BossMoneyDeliveryController.h"
#include "game/progression/CorvasoClubButton.h"
#include "game/progression/DonBonusController.h"
#include "game/progression/PrestigePanelController.h"
#include "game/progression/SkilltreeHudButton.h"
#include "game/simulation/BusinessScene.h"

namespace
{
void addProgression(engine::Scene& scene, const std::string&)
{
    engine::GameObject& scripts = *scene.find(GameManager::kScriptsObject);
    engine::GameObject& hud = *scene.find(BusinessScene::kHudCanvas);
    scripts.addComponent<DonBonusController>().donBonusParent = &hud;
    scripts.addComponent<BossMoneyDeliveryController>();
    engine::UiFactory::createButton(hud, CorvasoClubButton::kObjectName, "Club", {-420.f, 690.f}, {160.f, 140.f})
        .gameObject()
        .addComponent<CorvasoClubButton>();
    // The skill tree's button, until the map opens the tree.
    engine::UiFactory::createButton(hud, SkilltreeHudButton::kObjectName, "Skills", {0.f, -690.f}, {240.f, 110.f})
        .gameObject()
        .addComponent<SkilltreeHudButton>();
    // Left of the HUD's upper row, below the idle cash: clear of the base's cash figure.
    engine::UiFactory::createButton(hud, PrestigePanelController::kShortcutObject, "Prestige", {-150.f, 690.f},
                                    {180.f, 90.f})
        .onClick.addListener(&PrestigePanelController::openForTheOpenBusiness);
}

const bool g_registered = []
{
    BusinessScene::addScenePart(BusinessScene::kProgressionPartOrder, &addProgression);
    return true;
}();
} // namespace
