/*
 * Looks up the shared scene objects once at creation and turns a press of Escape into the exit
 * call that the concrete dialog implements.
 */
#include "game/foundation/PanelControllerAndroidBackButtonHandler.h"

#include "engine/input/Input.h"
#include "game/foundation/GameManager.h"

void PanelControllerAndroidBackButtonHandler::awake()
{
    if (engine::GameObject* sound = engine::GameObject::find(kSoundObject))
        _audioSource = sound->getComponent<engine::AudioSource>();
    engine::GameObject* scripts = engine::GameObject::find(GameManager::kScriptsObject);
    // PanelControllerBase::awake reads this right after calling this method, so it must be set
    // here.
    scriptsTransform = scripts;
    _gameManager = scripts ? scripts->getComponent<GameManager>() : nullptr;
}

void PanelControllerAndroidBackButtonHandler::HandleAndroidBackButton()
{
    if (engine::Input::getKeyDown(engine::Key::Escape))
        OnExitButtonClicked();
}
