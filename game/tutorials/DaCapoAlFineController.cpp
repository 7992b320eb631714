/*
 * Turns a tap on the panel's button into a restart of the game. The sound and the button are
 * looked up by name in awake, and either may be missing: its reference then stays empty and the
 * code that uses it is skipped.
 */
#include "game/tutorials/DaCapoAlFineController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameManager.h"
#include "game/online/ResetButtonHandler.h"

void DaCapoAlFineController::awake()
{
    if (engine::GameObject* sound = engine::GameObject::find(kSound))
        _audioSource = sound->getComponent<engine::AudioSource>();
    if (engine::GameObject* button = gameObject().findChild(kButton))
        _button = button->getComponent<engine::Button>();
    if (_button)
        _listener = _button->onClick.addListener([this] { OnResetButtonClicked(); });
}

void DaCapoAlFineController::onDestroy()
{
    // The listener holds this, so it must go before the component does.
    if (_button)
        _button->onClick.removeListener(_listener);
}

void DaCapoAlFineController::OnResetButtonClicked()
{
    if (DoubleClickSuppressor::suppress())
        return;
    if (_audioSource && GameManager::statics().soundOn)
        _audioSource->play();
    gameObject().setActive(false);
    ResetButtonHandler::Reset(kInitialBossMoney);
}
