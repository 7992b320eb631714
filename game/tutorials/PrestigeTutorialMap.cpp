/*
 * Switches the map's prestige hints by polling in update, so a change of cash, unlocked businesses
 * or flags is picked up without any event. The mark follows from what is affordable, the arrow and
 * the panel from two flags in TutorialSettings; this class reads and clears those flags but does
 * not raise them. ClosePanel serves both the close button and the back key.
 */
#include "game/tutorials/PrestigeTutorialMap.h"

#include "engine/core/ChildLookup.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IPrestige.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/TutorialSettings.h"

namespace
{
constexpr const char* kFirstBusiness = "A1";
constexpr const char* kOtherBusinesses[] = {"B1", "D1", "E1", "F1"};
constexpr const char* kSecondCity = "A2";

engine::Button* buttonAt(const std::string& path)
{
    // The part before the first slash names the root object, the rest is the path below it:
    // "ScenesOverviewButton/Button" gives "ScenesOverviewButton" and "Button".
    return engine::componentAt<engine::Button>(engine::GameObject::find(path.substr(0, path.find('/'))),
                                               path.substr(path.find('/') + 1));
}
} // namespace

void PrestigeTutorialMap::start()
{
    _SceneChangeManager = SceneChangeManager::find();
    _gameManager = GameManager::find();
    _buttons.bind(buttonAt(kOverviewButton), [this] { YourCorvasoClicked(); });
    if (engine::GameObject* panel = TutPanel.get())
        _buttons.bind(engine::componentAt<engine::Button>(panel, "CloseButton"), [this] { ClosePanel(); });
}

void PrestigeTutorialMap::update()
{
    GameManager* game = _gameManager.get();
    if (!game)
        return;
    if (game->getCurrentLocation() == GameManager::Location::Location1)
        checkIfPrestigePossible();
    TutorialSettings& settings = TutorialSettings::getInstance();
    // Cleared before the flags are read below, so the arrow goes in this same frame.
    if (game->isSceneAvailable(kSecondCity))
    {
        settings.SetInt(kPrestigeAvailableKey, 0);
        settings.SetInt(kSetTutPanelKey, 0);
    }
    TutorialHints::setActive({&TutArrow1}, settings.GetInt(kPrestigeAvailableKey) == 1);
    if (settings.GetInt(kSetTutPanelKey) == 1)
        TutorialHints::setActive({&TutPanel}, true);
}

// The map's own panels close with the back key in the map controller; this one, over them all,
// closes the same way, once per press (the shared click debounce).
void PrestigeTutorialMap::fixedUpdate()
{
    engine::GameObject* panel = TutPanel.get();
    if (!panel || !panel->activeInHierarchy() || !engine::Input::getKeyDown(engine::Key::Escape))
        return;
    if (gameObject().scene() != engine::Engine::current().scenes().activeScene())
        return;
    if (!DoubleClickSuppressor::suppress())
        ClosePanel();
}

void PrestigeTutorialMap::checkIfPrestigePossible()
{
    if (isNextPrestigeAffordable(kFirstBusiness))
    {
        TutorialHints::setActive({&newYorkPrestigeExclamationMark}, true);
        return;
    }
    // The first unlocked business decides for all after it: with B1 locked and D1 and E1 unlocked,
    // D1 is tested and E1 is not.
    for (const char* sceneId : kOtherBusinesses)
        if (_gameManager->isSceneAvailable(sceneId))
        {
            if (isNextPrestigeAffordable(sceneId))
                TutorialHints::setActive({&newYorkPrestigeExclamationMark}, true);
            return;
        }
    TutorialHints::setActive({&newYorkPrestigeExclamationMark}, false);
}

bool PrestigeTutorialMap::isNextPrestigeAffordable(const std::string& sceneId)
{
    GameManager* game = _gameManager.get();
    if (!game)
        return false;
    const SceneInfo* record = game->getSceneInfo(sceneId, false);
    // The counter is the index of the next cost, and a business without a record counts as 0. With
    // three costs, counter 2 reads the last one and counter 3 means that no prestige is left.
    const int counter = record ? record->PrestigeCounter : 0;
    const std::vector<double> costs = Service<IPrestige>::get().getPrestigeCostsListForScene(sceneId);
    if (counter < 0 || counter >= static_cast<int>(costs.size()))
        return false;
    return game->hasEnoughCashMoneyToRemove(IdleNumber(costs[static_cast<size_t>(counter)]));
}

void PrestigeTutorialMap::YourCorvasoClicked()
{
    TutorialHints::setActive({&TutArrow1}, false);
}

void PrestigeTutorialMap::ClosePanel()
{
    TutorialHints::setActive({&TutPanel}, false);
    // update shows the panel whenever this flag is 1, so hiding it without clearing the flag would
    // bring it back on the next frame.
    TutorialSettings::getInstance().SetInt(kSetTutPanelKey, 0);
}
