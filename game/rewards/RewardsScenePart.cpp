// The rewards' part of every business scene: "Scripts" gets the revolver game's SpinController and
// the quest managers; the HUD's calendar button "DailyRewardButton" (placed by the interface part,
// whose controller opens the calendar) gets the glow of a ready claim, and the quest button
// "QuestButton" the story quests' check mark "CheckMark" and the daily quests' exclamation mark
// "ExclamationMark", both hidden until a quest is finished.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/GameManager.h"
#include "game/rewards/DailyQuestManager.h"
#include "game/rewards/DailyRewardGlow.h"
#include "game/rewards/QuestManager.h"
#include "game/rewards/SpinController.h"
#include "game/simulation/BusinessScene.h"

namespace
{
using engine::UiFactory;

void addMark(engine::GameObject& button, const char* name, const char* sprite, engine::Vec2 at)
{
    UiFactory::createImage(button, name, at, {50.f, 50.f}, engine::spriteFromPath(sprite)).setRaycastTarget(false);
    button.findChild(name)->setActive(false);
}

void addRewards(engine::Scene& scene, const std::string&)
{
    if (engine::GameObject* scripts = scene.find(GameManager::kScriptsObject))
    {
        scripts->addComponent<SpinController>();
        // The quest file is read by the quest manager before the daily quests start from it.
        scripts->addComponent<QuestManager>();
        scripts->addComponent<DailyQuestManager>();
    }
    engine::GameObject* hud = scene.find(BusinessScene::kHudCanvas);
    if (engine::GameObject* quest = hud ? hud->findChild("QuestButton") : nullptr)
    {
        addMark(*quest, QuestManager::kCheckMark, "Rewards/QuestCheckMark", {-40.f, 35.f});
        addMark(*quest, QuestManager::kExclamationMark, "Rewards/QuestExclamationMark", {40.f, 35.f});
    }
    engine::GameObject* button = hud ? hud->findChild(DailyRewardGlow::kObjectName) : nullptr;
    if (!button)
        return;
    if (auto* animator = button->getComponent<engine::Animator>())
        animator->setController(DailyRewardGlow::glowController());
    else
        button->addComponent<engine::Animator>(DailyRewardGlow::glowController());
    button->addComponent<DailyRewardGlow>();
}

const bool g_registered = []
{
    BusinessScene::addScenePart(BusinessScene::kRewardsPartOrder, &addRewards);
    return true;
}();
} // namespace
