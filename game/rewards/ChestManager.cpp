/*
 * Carries the chest counts from one scene's manager to the next and keeps the quest list and the
 * HUD mark in step with them. All of it works on the one record _info: awake copies it from the
 * service in charge, removeChest and addOpenedChestAtIndex change it, and onDestroy gives it back.
 * The copy has to come before this object installs itself, and the return after it uninstalls
 * itself.
 */
#include "game/rewards/ChestManager.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IDailyQuestManager.h"
#include "game/foundation/IPosterCardSets.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/Service.h"
#include "game/simulation/BusinessScene.h"

namespace
{
constexpr const char* kMapScene = "MapScene";

} // namespace

ChestManager* ChestManager::find()
{
    engine::GameObject* scripts = engine::GameObject::find(GameManager::kScriptsObject);
    return scripts ? scripts->getComponent<ChestManager>() : nullptr;
}

void ChestManager::awake()
{
    // Whoever serves the counts now (the neutral store, or the manager of a scene still being
    // unloaded) hands them over.
    _info = Service<IChestManager>::get().getChestInfo();
    // From here on get() returns this object, so reading the record any later would copy it onto
    // itself and lose the counts.
    Service<IChestManager>::install(*this);
    engine::Scene* scene = gameObject().scene();
    if (scene && scene->name() != kMapScene)
        if (engine::GameObject* button = scene->find(std::string(BusinessScene::kHudCanvas) + "/" + kButtonObject))
            _exclamationMark = button->findChild(kMarkChild);
}

void ChestManager::onDestroy()
{
    // When a newer manager has already taken over, it holds the live counts, and handing back this
    // older copy would overwrite them.
    if (&Service<IChestManager>::get() != this)
        return;
    Service<IChestManager>::uninstall(*this);
    Service<IChestManager>::get().initFromChestInfo(_info);
}

void ChestManager::removeChest(int rarity)
{
    int32_t* count = _info.countOf(rarity);
    if (!count)
        return;
    // Index 0 whatever the rarity: the pool's "OpenChest" task has indicator 0, so a chest of any
    // rarity advances it.
    addOpenedChestAtIndex(0);
    --*count;
    Service<ISaveLoadManager>::get().Save(true, false);
}

void ChestManager::addOpenedChestAtIndex(int index)
{
    if (index < 0 || index >= ChestInfo::kRarityCount)
        return;
    std::vector<int32_t>& list = _info.QuestCounterForOpeningDifferentChests;
    for (int indicator :
         Service<IDailyQuestManager>::get().specialIndicatorsOfActiveTasks(IDailyQuestManager::SPECIAL_OPEN_CHESTS))
    {
        // With one active task of indicator 0, an empty list becomes {1, 0, 0, 0} at the first
        // opening and {2, 0, 0, 0} at the second. With no such task the loop does not run and
        // nothing is counted.
        if (list.size() < 3)
        {
            list.assign(ChestInfo::kRarityCount, 0);
            list[static_cast<size_t>(index)] = 1;
        }
        else if (index == indicator && static_cast<size_t>(index) < list.size())
            list[static_cast<size_t>(index)] += 1;
    }
}

void ChestManager::checkIfChestOrCardDeckExists()
{
    engine::GameObject* mark = _exclamationMark.get();
    if (!mark)
        return;
    const bool show = _info.anyChest() || Service<IPosterCardSets>::get().anyCardSet();
    if (mark->activeSelf() != show)
        mark->setActive(show);
}
