#pragma once
// The second-city intro (StepTables::introChicago): two closing pages of New York, then the intro
// pages of the new city, one per tap of the panel; the sixth intro page belongs to "A3" alone,
// elsewhere step 8 passes to 9, the end, showing nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/tutorials/TableTutorial.h"

class GameManager;
class SceneChangeManager;

class IntroChicago : public TableTutorial<engine::Component>
{
public:
    IntroChicago();

protected:
    void start() override;

private:
    engine::Ref<SceneChangeManager> _SceneChangeManager;
    engine::Ref<GameManager> _gameManager;
};
