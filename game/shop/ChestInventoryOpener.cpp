/*
 * Prepares the current screen and the loaded inventory models, then hands over to the scene
 * manager. The steps are independent: a canvas, model or component that isn't found is skipped and
 * the scene change still goes ahead. The scene change comes last, as it unloads the scenes the
 * earlier steps work on.
 */
#include "game/shop/ChestInventoryOpener.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/rewards/CardPrefab.h"
#include "game/rewards/ChestInventoryController.h"
#include "game/rewards/ChestPrefab.h"

namespace
{
template <class T> void removeFrom(engine::GameObject& object)
{
    if (T* component = object.getComponent<T>())
        engine::GameObject::destroy(component);
}

// Gives nullptr both when no object has the name and when the object lacks the component, so
// callers need one check.
template <class T> T* model(const char* objectName)
{
    engine::GameObject* object = engine::GameObject::find(objectName);
    return object ? object->getComponent<T>() : nullptr;
}
} // namespace

void ChestInventoryOpener::open(const std::string& canvasName)
{
    if (engine::GameObject* canvas = canvasName.empty() ? nullptr : engine::GameObject::find(canvasName))
    {
        removeFrom<engine::CanvasGroup>(*canvas);
        removeFrom<engine::Animator>(*canvas);
        removeFrom<engine::RectMask2D>(*canvas);
    }
    if (CardPrefab* cardSets = model<CardPrefab>(ChestInventoryController::kCardSetModel))
        cardSets->setAvailableCardSets();
    if (ChestPrefab* chests = model<ChestPrefab>(ChestInventoryController::kChestModel))
        chests->setAvailableChests();
    if (SceneChangeManager* scenes = SceneChangeManager::find())
        scenes->UnloadAllAdditiveScenesAndLoadNewAdditive(ChestInventoryController::kSceneName);
}
