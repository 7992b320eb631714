#pragma once
// Plays clips on its object. isPlaying() is true from play() until the clip's length has passed on
// the audio clock (real frame time, see AudioModule), for ever while it loops, and also while a
// one-shot of it still sounds. Muted sources keep playing, unheard. Disabling the source or its
// object stops it; playOnAwake (on by default) plays the clip when the source becomes enabled.
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace engine
{

class AudioSource : public Component
{
public:
    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<AudioClip> clip) : _clip(std::move(clip)) {}

    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    /// A new clip stops the one playing.
    void setClip(std::shared_ptr<AudioClip> clip);

    /// Plays the clip from its start (also when it plays or is paused); nothing without a clip.
    void play();
    /// Plays a clip once over whatever plays, at volume x volumeScale; stop() ends it too.
    void playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.f);
    void stop();
    void pause();
    void unPause();
    bool isPlaying() const;
    bool isPaused() const { return _paused; }
    /// Seconds into the clip (within the current pass while looping).
    double time() const;

    bool loop() const { return _loop; }
    void setLoop(bool loop);
    bool mute() const { return _mute; }
    void setMute(bool mute);
    float volume() const { return _volume; }
    void setVolume(float volume);
    bool playOnAwake() const { return _playOnAwake; }
    void setPlayOnAwake(bool play) { _playOnAwake = play; }

protected:
    void onEnable() override;
    void onDisable() override { stop(); }
    void onDestroy() override { stop(); }

private:
    struct OneShot
    {
        VoiceId voice;
        double endsAt;
        float scale;
    };
    double elapsed() const;
    bool mainPlaying() const;
    float heardVolume(float scale = 1.f) const { return _mute ? 0.f : _volume * scale; }
    void releaseEndedShots();
    void refreshVolumes();

    std::shared_ptr<AudioClip> _clip;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = true;
    float _volume = 1.f;
    bool _started = false;
    bool _paused = false;
    double _startedAt = 0.0;
    double _pausedAt = 0.0;
    VoiceId _voice = 0;
    std::vector<OneShot> _oneShots;
};

} // namespace engine
