/*
 * Tests the registered triggers at each cash event and starts an additive load for those that
 * match. The subscription is made in awake, while start looks up the managers before it calls
 * registerTriggers, since a subclass may ask the GameManager which businesses are open. The
 * listener and the load routine share _loading to keep a scene from being loaded twice at once.
 */
#include "game/tutorials/TutorialInvoker.h"

#include "engine/core/GameObject.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/TutorialSettings.h"

void TutorialInvoker::awake()
{
    _cashSubscription = engine::Bus::instance().subscribe<IdleNumber>(
        GameManager::kCashChangedEvent, [this](const IdleNumber& cash) { OnCashMoneyChanged(cash); });
}

void TutorialInvoker::start()
{
    SceneChangeManager_ = SceneChangeManager::find();
    gameManager = GameManager::find();
    registerTriggers();
}

void TutorialInvoker::onDestroy()
{
    engine::Bus::instance().unsubscribe(_cashSubscription);
}

void TutorialInvoker::LoadTutorialWhen(double minimumCashMoney, int activeTutorialValue,
                                       const std::string& sceneAvailable, const std::string& sceneAddendum)
{
    _invokeElements.push_back({minimumCashMoney, activeTutorialValue, sceneAvailable, sceneAddendum});
}

void TutorialInvoker::OnCashMoneyChanged(const IdleNumber&)
{
    for (const InvokeElement& element : _invokeElements)
    {
        if (!matches(element))
            continue;
        // Triggers with the same addendum share one scene and one checkpoint key; an empty
        // addendum gives plain "TutorialScene".
        const std::string sceneName = kTutorialScene + element.sceneAddendum;
        if (!SceneChangeManager::IsSceneLoaded(sceneName) && !_loading.count(sceneName) && SceneChangeManager_)
            startRoutine(loadTutorialScene(sceneName));
    }
}

bool TutorialInvoker::matches(const InvokeElement& element) const
{
    GameManager* game = gameManager.get();
    if (!game || !(game->getCashMoney().getValue() > element.minimumCashMoney))
        return false;
    // Equality, not a minimum: once the checkpoint moves on, the trigger falls silent however much
    // cash there is.
    if (TutorialSettings::getInstance().GetInt(kCheckpointKey + element.sceneAddendum) != element.activeTutorialValue)
        return false;
    return element.sceneAvailable.empty() || game->isSceneAvailable(element.sceneAvailable);
}

// The engine lists a scene only once its load is done: the load in progress is remembered here, so
// that the cash changes of the loading frames do not load it again.
engine::Routine TutorialInvoker::loadTutorialScene(std::string sceneName)
{
    // The name is a by-value parameter because the caller's string is gone while the load is
    // awaited; a reference would dangle at the erase.
    _loading.insert(sceneName);
    co_await SceneChangeManager_->LoadSceneAdditiveMain(sceneName);
    _loading.erase(sceneName);
}
