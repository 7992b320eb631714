/*
 * Tracks what a source plays by start and end times on the audio clock, and passes the same
 * actions on to the backend if there is one. The main clip has one voice and a start time that is
 * shifted for pauses and loop changes; one-shots each have their own voice and end time. Questions
 * about playing and position are answered from these times, not from the device.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioModule.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
// Frame times summed up carry rounding; a clip counts as ended within this much of its length.
constexpr double kEndTolerance = 1e-6;

void withBackend(const auto& f)
{
    if (AudioBackend* backend = AudioModule::currentBackend())
        f(*backend);
}
} // namespace

// Enabling again starts the clip from its beginning, because disabling has stopped it.
void AudioSource::onEnable()
{
    if (_playOnAwake && _clip)
        play();
}

// Ends the main voice but leaves one-shots sounding, and does not start the new clip. Clearing
// _started also keeps the rule that a started source has a clip, on which mainPlaying() and time()
// rely.
void AudioSource::setClip(std::shared_ptr<AudioClip> clip)
{
    if (clip == _clip)
        return;
    if (_started)
    {
        withBackend([&](AudioBackend& b) { b.stop(_voice); });
        _started = _paused = false;
        _voice = 0;
    }
    _clip = std::move(clip);
}

// While paused, the time of the pause stands in for the clock, so the position is frozen.
double AudioSource::elapsed() const
{
    return (_paused ? _pausedAt : AudioModule::clock()) - _startedAt;
}

bool AudioSource::mainPlaying() const
{
    return _started && !_paused && (_loop || elapsed() + kEndTolerance < _clip->length());
}

bool AudioSource::isPlaying() const
{
    if (mainPlaying())
        return true;
    const double now = AudioModule::clock();
    return std::any_of(_oneShots.begin(), _oneShots.end(),
                       [now](const OneShot& s) { return now + kEndTolerance < s.endsAt; });
}

double AudioSource::time() const
{
    if (!_started)
        return 0.0;
    const double length = _clip->length();
    const double t = elapsed();
    if (length <= 0.0)
        return 0.0;
    // At 5 seconds into a 2-second clip, a looping source reports 1; one that does not loop
    // reports 2 and stays there until stopped or replayed.
    return _loop ? std::fmod(t, length) : std::min(t, length);
}

void AudioSource::play()
{
    if (!_clip)
        return;
    withBackend(
        [&](AudioBackend& b)
        {
            // The old voice is stopped first, or a replay would sound over it.
            b.stop(_voice);
            _voice = b.start(*_clip, _loop, heardVolume());
        });
    _started = true;
    _paused = false;
    _startedAt = AudioModule::clock();
}

// Runs when a new one-shot starts, so ended ones can stay listed until then; isPlaying() compares
// end times and is not misled by them.
void AudioSource::releaseEndedShots()
{
    const double now = AudioModule::clock();
    std::erase_if(_oneShots,
                  [&](const OneShot& s)
                  {
                      if (now + kEndTolerance < s.endsAt)
                          return false;
                      withBackend([&](AudioBackend& b) { b.stop(s.voice); });
                      return true;
                  });
}

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale)
{
    if (!clip)
        return;
    releaseEndedShots();
    OneShot shot{0, AudioModule::clock() + clip->length(), volumeScale};
    withBackend([&](AudioBackend& b) { shot.voice = b.start(*clip, false, heardVolume(volumeScale)); });
    _oneShots.push_back(shot);
}

void AudioSource::stop()
{
    withBackend(
        [&](AudioBackend& b)
        {
            b.stop(_voice);
            for (const OneShot& s : _oneShots)
                b.stop(s.voice);
        });
    _oneShots.clear();
    _voice = 0;
    _started = _paused = false;
}

void AudioSource::pause()
{
    // A source that is already paused returns here too, which keeps the first _pausedAt. One-shots
    // are not paused.
    if (!mainPlaying())
        return;
    _paused = true;
    _pausedAt = AudioModule::clock();
    withBackend([&](AudioBackend& b) { b.setPaused(_voice, true); });
}

void AudioSource::unPause()
{
    if (!_paused)
        return;
    _paused = false;
    // Moves the start by the length of the pause: started at 10, paused at 12 and resumed at 20,
    // it becomes 18, and the position is still 2.
    _startedAt += AudioModule::clock() - _pausedAt;
    withBackend([&](AudioBackend& b) { b.setPaused(_voice, false); });
}

// Dropping whole passes from the elapsed time makes the current pass the last: 5 seconds into a
// 2-second clip, the start moves on by 4, leaving 1 second to play.
void AudioSource::setLoop(bool loop)
{
    if (loop == _loop)
        return;
    // Turning the loop off lets the current pass end. A device voice keeps the loop flag it was
    // started with until the next play().
    if (!loop && _started && _clip->length() > 0.0)
        _startedAt += std::floor(elapsed() / _clip->length()) * _clip->length();
    _loop = loop;
}

// One-shots keep their own scale so that it can be applied again: volume 0.5 with scale 0.5 is
// heard at 0.25.
void AudioSource::refreshVolumes()
{
    withBackend(
        [&](AudioBackend& b)
        {
            b.setVolume(_voice, heardVolume());
            for (const OneShot& s : _oneShots)
                b.setVolume(s.voice, heardVolume(s.scale));
        });
}

void AudioSource::setMute(bool mute)
{
    _mute = mute;
    refreshVolumes();
}

void AudioSource::setVolume(float volume)
{
    _volume = std::clamp(volume, 0.f, 1.f);
    refreshVolumes();
}

} // namespace engine
