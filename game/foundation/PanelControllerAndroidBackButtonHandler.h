#pragma once
// The back-key half of every dialog controller: when the Android back key (Escape) went down, a
// fixed step calls OnExitButtonClicked. Every open panel sees the same press in the same fixed
// steps; PanelControllerBase's shared click debounce lets only the first one act.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class GameManager;

class PanelControllerAndroidBackButtonHandler : public engine::Component
{
public:
    static constexpr const char* kSoundObject = "Sound";

    virtual void OnExitButtonClicked() = 0;

protected:
    /// Finds "Sound", "Scripts" and the GameManager on "Scripts"; each may be missing (left empty).
    void awake() override;
    void fixedUpdate() override { HandleAndroidBackButton(); }
    /// The back-key test, for subclasses that replace fixedUpdate.
    void HandleAndroidBackButton();

    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::GameObject> scriptsTransform;
    engine::Ref<GameManager> _gameManager;
};
