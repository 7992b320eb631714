#pragma once
// The replay panel's button: the child "Button" of the panel "Prefabs/DaCapoAlFine", which a business
// scene shows over a game save too old to go on. A tap plays the click sound, hides the panel and
// starts the game anew with the full reset and 18000 boss money; a second tap within the click
// debounce does nothing, so the reset runs once.
//
// Lifecycle: awake takes the click sound (the scene object "Sound") and the button and adds the
// click listener; onDestroy removes it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class AudioSource;
class Button;
} // namespace engine

class DaCapoAlFineController : public engine::Component
{
public:
    static constexpr const char* kButton = "Button";
    static constexpr const char* kSound = "Sound";
    static constexpr int kInitialBossMoney = 18000;

    void OnResetButtonClicked();

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::AudioSource> _audioSource;
    int _listener = 0;
};
