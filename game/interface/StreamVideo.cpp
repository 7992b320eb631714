/*
 * Plays the outro as one routine that start() launches. The address is checked before a component
 * is added, so without a usable base the object stays as it was. From then on the routine advances
 * frame by frame, testing its reference to the player again after each wait, because the player
 * can vanish while the routine is suspended.
 */
#include "game/interface/StreamVideo.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"

#include <cmath>
#include <memory>
#include <utility>

namespace
{
struct NoVideoLogged
{
    bool logged = false;
};
} // namespace

std::optional<std::string> StreamVideo::videoUrl(const std::string& baseUrl)
{
    // The prefix is 8 characters long, so a base consisting of the prefix alone is refused too.
    // The match is case-sensitive.
    if (baseUrl.rfind("https://", 0) != 0 || baseUrl.size() <= 8)
        return std::nullopt;
    return baseUrl + kVideoPath;
}

void StreamVideo::start()
{
    startRoutine(playVideo());
}

engine::Routine StreamVideo::playVideo()
{
    const std::string base = platform::Settings::current().getString(platform::SettingKey::kOutroVideoBaseUrl);
    std::optional<std::string> url = videoUrl(base);
    if (!url)
    {
        // exchange() returns the old flag while setting it, so the first caller logs and later
        // ones, from other instances too, stay silent.
        if (!std::exchange(engine::processState<NoVideoLogged>().logged, true))
            engine::Log::info("StreamVideo: no outro video: the setting outroVideoBaseUrl is not an https address");
        co_return;
    }
    auto& player = gameObject().addComponent<engine::VideoPlayer>();
    player.setPlayOnAwake(false);
    auto& sound = gameObject().addComponent<engine::AudioSource>();
    sound.setPlayOnAwake(false);
    sound.pause();
    videoPlayer = &player;
    audioSource = &sound;
    player.setUrl(*url);
    // The flag is shared because the callback may run after this routine has ended; its own copy
    // of the pointer keeps the bool alive.
    auto failed = std::make_shared<bool>(false);
    player.prepare(
        [failed](const engine::VideoPrepareResult& result)
        {
            if (!result.ok)
                *failed = true;
        });
    // Three things end this wait: a reported failure, the player disappearing, or a finished
    // preparation. The test below separates the first two from the third.
    while (!*failed && videoPlayer && !videoPlayer->isPrepared())
        co_await engine::nextFrame();
    if (*failed || !videoPlayer)
    {
        engine::Log::warning("StreamVideo: the outro video could not be prepared from " + *url);
        co_return;
    }
    engine::Log::debug("Done Preparing Video");
    if (engine::RawImage* shown = image.get())
        player.setTargetTintable(shown);
    player.play();
    sound.play();
    engine::Log::debug("Playing Video");
    while (videoPlayer && videoPlayer->isPlaying())
    {
        engine::Log::warning("Video Time: " + std::to_string(static_cast<long>(std::floor(videoPlayer->time()))));
        co_await engine::nextFrame();
    }
    engine::Log::debug("Done Playing Video");
}
