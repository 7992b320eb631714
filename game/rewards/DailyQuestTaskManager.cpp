/*
 * Looks up reward icons by kind and shows the information panel, leaving its hiding to a routine
 * that each opening restarts.
 */
#include "game/rewards/DailyQuestTaskManager.h"

#include "engine/core/GameObject.h"

engine::SpriteRef DailyQuestTaskManager::getRewardSprite(int rewardType) const
{
    if (rewardType < 0 || static_cast<size_t>(rewardType) >= rewardIcons.size())
        return nullptr;
    return rewardIcons[static_cast<size_t>(rewardType)];
}

void DailyQuestTaskManager::openInfoPanel()
{
    engine::GameObject* panel = infoPanel.get();
    if (!panel)
        return;
    panel->setActive(true);
    // Cancels a hide still pending, so reopening after 2 s gives a full 3 s instead of 1.
    stopAllRoutines();
    startRoutine(hideInfoPanelLater());
}

engine::Routine DailyQuestTaskManager::hideInfoPanelLater()
{
    co_await engine::seconds(kInfoSeconds);
    if (engine::GameObject* panel = infoPanel.get())
        panel->setActive(false);
}
