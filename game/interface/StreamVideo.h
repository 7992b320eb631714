#pragma once
// The outro video, streamed from the outro-video server: at start it adds a video player and a
// sound source to its object, points the player at the setting "outroVideoBaseUrl" followed by
// "videos/the_end.mp4", waits until it is prepared, shows it in `image` and plays it, logging its
// progress to the debug log. A base address that is empty or not https means no video (logged once
// per run); a player that cannot prepare ends the routine (logged).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace engine
{
class AudioSource;
class RawImage;
class VideoPlayer;
} // namespace engine

class StreamVideo : public engine::Component
{
public:
    static constexpr const char* kVideoPath = "videos/the_end.mp4";

    engine::Ref<engine::RawImage> image;
    /// The clip the scene names; the player streams from the server's address.
    std::string videoToPlay;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::AudioSource> audioSource;

    /// The video's address for a base address, or nothing when the base is empty or not https.
    static std::optional<std::string> videoUrl(const std::string& baseUrl);

protected:
    void start() override;

private:
    engine::Routine playVideo();
};
