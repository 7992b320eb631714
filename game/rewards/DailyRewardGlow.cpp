#include "game/rewards/DailyRewardGlow.h"

#include "engine/anim/Animator.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/rewards/DailyReward.h"

#include <exception>

namespace
{
const engine::Color kGlowColor{1.f, 0.85f, 0.3f, 1.f};
const engine::Color kPlainColor{1.f, 1.f, 1.f, 1.f};
} // namespace

void DailyRewardGlow::update()
{
    if (!engine::PlayerPrefs::HasKey(DailyReward::kLastButtonClickKey))
    {
        setGlow(true);
        return;
    }
    try
    {
        timePlayerClickedButton = std::stoull(engine::PlayerPrefs::GetString(DailyReward::kLastButtonClickKey));
    }
    catch (const std::exception&)
    {
        timePlayerClickedButton = 0; // the calendar reads such text as never claimed too
    }
    differenz = static_cast<uint64_t>(engine::DeviceClock::now()) - timePlayerClickedButton;
    normalTimePlayerClickedTheButton = differenz / 10000ULL;
    setGlow(differenz >= kGlowAfterTicks);
}

void DailyRewardGlow::setGlow(bool glow)
{
    if (_triggered && glow == startGlow)
        return;
    startGlow = glow;
    _triggered = true;
    if (auto* anim = gameObject().getComponent<engine::Animator>())
        anim->setTrigger(glow ? "StartGlow" : "StopGlow");
    if (auto* image = gameObject().getComponent<engine::Image>())
        image->setColor(glow ? kGlowColor : kPlainColor);
}
