/*
 * Starts the table-driven tutorial of the second city: start looks up the managers and binds the
 * steps before it begins and progresses them.
 */
#include "game/tutorials/IntroChicago.h"

#include "game/foundation/GameManager.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/tutorials/StepTables.h"

IntroChicago::IntroChicago() : TableTutorial(StepTables::introChicago(), "IntroChicago", {0, 0, 0, 0}) {}

void IntroChicago::start()
{
    _SceneChangeManager = SceneChangeManager::find();
    _gameManager = GameManager::find();
    _steps.bind();
    _steps.beginIfNotStarted(5);
    progressTutorial();
}
