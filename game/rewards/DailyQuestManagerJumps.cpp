// DailyQuestManager's jumps from a running box of the quest screen to where its task is done.
#include "game/rewards/DailyQuestManager.h"

#include "engine/core/Ref.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/IStartDialog.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/simulation/IdleManager.h"

namespace
{
using T = TaskType;
} // namespace

// Maps a task type to a scene name and hands it to ReplaceAdditiveScene. Types outside 10 to 23,
// card packs and debounced taps end at the first check with no scene touched; the debouncer is
// asked last, so only for a type that can jump. Two cases leave the common path: the boost screen,
// which needs an argument, and the types without a scene of their own, which only unload.
void DailyQuestManager::goToQuest(int taskType)
{
    const T type = static_cast<T>(taskType);
    if (taskType < 10 || taskType > 23 || type == T::SPECIAL_OPEN_CARDPACK || DoubleClickSuppressor::suppress())
        return;
    SceneChangeManager* scenes = SceneChangeManager::find();
    if (!scenes)
        return;
    const char* target = nullptr;
    switch (type)
    {
    case T::SPECIAL_BOOST_PRODUCTION:
        // As the boost button opens it: with the scene's idle manager as its argument.
        scenes->UnloadScene();
        // Without an idle manager the unload above still stands and no boost screen is started.
        if (IdleManager* idle = IdleManager::find())
            startRoutine(
                scenes->LoadSceneAndStartDialog<IStartDialog<engine::Ref<IdleManager>>, engine::Ref<IdleManager>>(
                    BoostButtons::kBoostScene, engine::Ref<IdleManager>(idle)));
        return;
    case T::SPECIAL_BUY_FOR_GEMS:
        target = "ShopScene";
        break;
    case T::SPECIAL_OPEN_CHESTS:
        target = "ChestInventory";
        break;
    case T::SPECIAL_COLLECT_DAILY_REWARD:
        target = "DailyRewards";
        break;
    case T::SPECIAL_CRAFT_OUTFIT:
        target = "CardCraftScene";
        break;
    case T::SPECIAL_FORGE_MATERIAL:
        target = "ForgeScene";
        break;
    case T::SPECIAL_COLORIZE_OUTFIT:
    case T::SPECIAL_UPGRADE_OUTFIT:
        target = "PosterScene";
        break;
    default:
        scenes->UnloadScene();
        return;
    }
    scenes->ReplaceAdditiveScene(target);
}
