// Progression's part of every business scene: the Don's scheduler and the delivery check on
// "Scripts" (after the shop state, whose start runs first) and the club button on "Game_UI".
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/GameManager.h"
#include "game/progression/BossMoneyDeliveryController.h"
#include "game/progression/CorvasoClubButton.h"
#include "game/progression/DonBonusController.h"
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
}

const bool g_registered = []
{
    BusinessScene::addScenePart(BusinessScene::kProgressionPartOrder, &addProgression);
    return true;
}();
} // namespace
