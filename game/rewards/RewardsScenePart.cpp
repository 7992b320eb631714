// The rewards' part of every business scene: "Scripts" gets the revolver game's SpinController, and
// the HUD's calendar button "DailyRewardButton" (placed by the interface part, whose controller opens
// the calendar) gets the glow of a ready claim.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/foundation/GameManager.h"
#include "game/rewards/DailyRewardGlow.h"
#include "game/rewards/SpinController.h"
#include "game/simulation/BusinessScene.h"

namespace
{
void addRewards(engine::Scene& scene, const std::string&)
{
    if (engine::GameObject* scripts = scene.find(GameManager::kScriptsObject))
        scripts->addComponent<SpinController>();
    engine::GameObject* hud = scene.find(BusinessScene::kHudCanvas);
    engine::GameObject* button = hud ? hud->findChild(DailyRewardGlow::kObjectName) : nullptr;
    if (!button)
        return;
    if (!button->getComponent<engine::Animator>())
        button->addComponent<engine::Animator>();
    button->addComponent<DailyRewardGlow>();
}

const bool g_registered = []
{
    BusinessScene::addScenePart(BusinessScene::kRewardsPartOrder, &addRewards);
    return true;
}();
} // namespace
