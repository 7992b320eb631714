#pragma once
// Opens and closes the achievement panel from its buttons.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Achievments : public engine::Component
{
public:
    engine::Ref<engine::GameObject> AchievementPanel;

    void openAchievementPanel();
    void closeAchievementPanel();
};
