/*
 * Switches the achievement panel's object on and off; with no panel set, both calls do nothing.
 */
#include "game/interface/Achievments.h"

#include "engine/core/GameObject.h"

void Achievments::openAchievementPanel()
{
    if (engine::GameObject* panel = AchievementPanel.get())
        panel->setActive(true);
}

void Achievments::closeAchievementPanel()
{
    if (engine::GameObject* panel = AchievementPanel.get())
        panel->setActive(false);
}
