#pragma once
// The glow of the HUD's calendar button "DailyRewardButton" of a business scene (the rewards' scene
// part adds it; the HUD's button controller opens the calendar): it glows while a claim is ready,
// that is once 86,400,001 ms have passed since the stored last claim, compared in whole ticks;
// without a stored claim it glows.
// The animator's trigger ("StartGlow" or "StopGlow") is set when the state changes; the other one
// is reset, so a trigger the animator had no use for cannot undo a later change. The button's
// animator plays `glowController()`: "Glow" pulses the button's colour in gold, "Idle" shows it plain.
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>

namespace engine
{
class AnimatorController;
}

class DailyRewardGlow : public engine::Component
{
public:
    static constexpr const char* kObjectName = "DailyRewardButton";
    static constexpr uint64_t kGlowAfterTicks = 864'000'010'000ULL;
    static constexpr const char* kStartTrigger = "StartGlow";
    static constexpr const char* kStopTrigger = "StopGlow";
    static constexpr const char* kGlowState = "Glow";
    static constexpr const char* kIdleState = "Idle";
    static constexpr double kPulseSeconds = 1.2;

    /// The calendar button's animator: the two triggers and the states they lead to, from any state.
    static std::shared_ptr<const engine::AnimatorController> glowController();

    uint64_t timePlayerClickedButton = 0;
    uint64_t differenz = 0;
    uint64_t normalTimePlayerClickedTheButton = 0;
    bool startGlow = false;

protected:
    void update() override;

private:
    void setGlow(bool glow);

    bool _triggered = false;
};
