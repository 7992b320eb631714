#pragma once
// The reset entry "ResetButton" of the settings: five taps within 1.5 s of game time start the game
// anew (Reset(0)). Not debounced, so that five taps can come within that time; while taps are
// pending the label counts down ("4..." after the first), otherwise it shows its own text.
//
// Reset(initialBossMoney) is the full reset (also the outro's replay, with 18000): every preference
// goes but "locale", which then holds the device's language; the worker cards, the tutorial steps,
// the skill tree and the game and scene files start afresh (boss money 20 for 0 or less), all as one
// commit; then "Scene_A1" is loaded as the only scene, without the save of a scene change. Shop
// items, posters, quests, tracking, profile and friend requests are kept.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine
{
class AudioSource;
class Button;
class Text;
} // namespace engine

class ResetButtonHandler : public engine::Component
{
public:
    static constexpr const char* kEntryName = "ResetButton";
    static constexpr int kTapsNeeded = 5;
    static constexpr double kTapWindowSeconds = 1.5;
    static constexpr const char* kFirstScene = "Scene_A1";

    static void Reset(int initialBossMoney);
    void OnResetButtonClicked();

    int resetTries = 0;
    double firstResetClickTime = 0.0;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    static void resetPreferences();

    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::Button> resetButton;
    engine::Ref<engine::Text> resetText;
    std::string orgButtonText;
    int _clickListener = 0;
};
