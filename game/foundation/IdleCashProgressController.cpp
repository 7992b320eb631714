/*
 * Sums idle cash per city and finds how far the player has got, by joining a business letter and a
 * city digit into scene ids. Amounts come from the running idle manager for the open business and
 * from the game manager's scene records for the rest. The game manager is looked up lazily, so
 * without one the stored amounts count as 0 and each business counts as locked.
 */
#include "game/foundation/IdleCashProgressController.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/IIdleManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"

#include <string_view>

namespace
{
constexpr std::string_view kBusinessLetters = "ABDEF";
} // namespace

IdleCashProgressController* IdleCashProgressController::GetInstance()
{
    engine::GameObject* object = engine::GameObject::find(kObjectName);
    if (!object)
    {
        engine::Scene* scene = engine::SceneManager::instance().activeScene();
        if (!scene)
            return nullptr;
        object = &scene->createRoot(kObjectName);
        engine::GameObject::dontDestroyOnLoad(object);
    }
    // An object of this name that lacks the component gets it here, so later calls find the same
    // instance.
    if (auto* existing = object->getComponent<IdleCashProgressController>())
        return existing;
    return &object->addComponent<IdleCashProgressController>();
}

bool IdleCashProgressController::mapIsOpen()
{
    engine::Scene* first = engine::SceneManager::instance().sceneAt(0);
    return first && first->name() == kMapScene;
}

void IdleCashProgressController::refreshReferences()
{
    // This component outlives scene loads, so the lookup is repeated before use whenever the
    // reference is empty.
    if (!_gameManager)
        _gameManager = GameManager::find();
}

double IdleCashProgressController::getTotalIdleCashForLocation(GameManager::Location city)
{
    refreshReferences();
    const std::string ending = getLocationEndingForLocation(city);
    double total = 0.0;
    for (char letter : kBusinessLetters)
        total += getIdleCashOfScene(std::string(1, letter), ending);
    return total;
}

std::string IdleCashProgressController::getLocationEndingForLocation(GameManager::Location city)
{
    const int value = static_cast<int>(city);
    if (value >= 1 && value <= 4)
        return std::to_string(value);
    ZylLogger::Error("Didnt found location string ending for location = UnknownLocation");
    return "1";
}

double IdleCashProgressController::getIdleCashOfScene(const std::string& letter, const std::string& ending)
{
    refreshReferences();
    const std::string sceneId = letter + ending;
    // The live amount needs all three conditions; with the map as first scene, even the active id
    // is read from its record.
    if (sceneId == GameManager::statics().activeSceneId && !mapIsOpen() && Service<IIdleManager>::isInstalled())
        return Service<IIdleManager>::get().getCurrentIdleCash().getValue();
    SceneInfo* record = _gameManager ? _gameManager->getSceneInfo(sceneId, false) : nullptr;
    return record ? record->IdleCash.getValue() : 0.0;
}

std::string IdleCashProgressController::getLastUnlockedLocationInCity(int city)
{
    refreshReferences();
    const std::string digit = std::to_string(city);
    const auto unlocked = [&](char letter)
    { return _gameManager && _gameManager->isSceneAvailable(std::string(1, letter) + digit); };
    // The city is not open yet, so the answer is the previous city's last business: city 2 with A2
    // locked gives "F1".
    if (!unlocked('A'))
        return "F" + std::to_string(city - 1);
    // A is known to be unlocked, so the search starts at B; with B2 unlocked and D2 locked it
    // stops at index 2 and returns "B2".
    for (size_t i = 1; i < kBusinessLetters.size(); ++i)
        if (!unlocked(kBusinessLetters[i]))
            return std::string(1, kBusinessLetters[i - 1]) + digit;
    return {};
}

std::string IdleCashProgressController::getLastUnlockedLocationInGame()
{
    for (int city = 1; city <= 3; ++city)
        if (std::string answer = getLastUnlockedLocationInCity(city); !answer.empty())
            return answer;
    return "A1";
}
