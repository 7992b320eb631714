/*
 * Ties the reward screen's animation to its effects: awake registers a handler per event name, and
 * Exit merely sets a trigger, so the unloading waits until the animation sends "Close".
 */
#include "game/interface/CongratulationsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/SceneChangeManager.h"

void CongratulationsPanel::awake()
{
    answer("Bang", [this] { Bang(); });
    answer("PlaySound", [this] { PlaySound(); });
    answer("Close", [this] { Close(); });
}

void CongratulationsPanel::Bang()
{
    if (engine::GameObject* bang = engine::Resources::instantiate(_bangPrefab))
        bang->transform().setLocalScale({5.f, 5.f, 5.f});
}

void CongratulationsPanel::PlaySound()
{
    // The music setting is read when the event arrives, so a change made while the screen is open
    // still counts.
    if (_audioSource && GameManager::statics().musicOn)
        _audioSource->play();
}

void CongratulationsPanel::Exit()
{
    if (_animator)
        _animator->setTrigger(kExitTrigger);
}

void CongratulationsPanel::Close()
{
    if (SceneChangeManager* scenes = SceneChangeManager::find())
        scenes->UnloadScene();
}
