#pragma once
// Plays a video from a URL, without a decoder: the video has a stated length (setLength), and what it
// shows is a placeholder picture with its time, kept as state for the drawing layer: displayText()
// ("video 00:03") and texturePath(), also handed to a target Tintable as a sprite named by the text.
//
// prepare() is asynchronous: after kPrepareSeconds of real time the player is prepared, or reports
// an error for a URL that is neither http(s):// nor file:// (a plain path counts as a file) or for a
// file that does not exist. play() prepares first when needed. Time runs on real (unscaled) frame
// time unless the mode says game time. At the end, loopPointReached fires; a looping video goes on
// from 0, another one stops.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine
{

enum class VideoTimeUpdateMode
{
    UnscaledGameTime,
    GameTime
};

struct VideoPrepareResult
{
    bool ok = false;
    std::string error; // why it failed; empty when ok
};

class VideoPlayer : public Component
{
public:
    static constexpr double kPrepareSeconds = 0.25;
    static constexpr double kDefaultLengthSeconds = 10.0;
    using Listener = std::function<void(VideoPlayer&)>;
    using ErrorListener = std::function<void(VideoPlayer&, const std::string&)>;
    using PrepareCallback = std::function<void(const VideoPrepareResult&)>;

    const std::string& url() const { return _url; }
    /// A new URL stops the player and drops what was prepared.
    void setUrl(std::string url);
    double length() const { return _length; }
    void setLength(double seconds);
    bool isLooping() const { return _looping; }
    void setLooping(bool looping) { _looping = looping; }
    bool playOnAwake() const { return _playOnAwake; }
    void setPlayOnAwake(bool play) { _playOnAwake = play; }
    VideoTimeUpdateMode timeUpdateMode() const { return _mode; }
    void setTimeUpdateMode(VideoTimeUpdateMode mode);

    /// Starts preparing; `done` is called once, on success or failure (also when the player goes away).
    void prepare(PrepareCallback done = {});
    bool isPrepared() const { return _state >= State::Prepared && _state != State::Failed; }
    void play();
    void pause();
    /// Back to time 0, not playing; stays prepared.
    void stop();
    bool isPlaying() const { return _state == State::Playing; }
    /// Seconds into the video.
    double time() const;

    void onPrepareCompleted(Listener l) { _prepared.push_back(std::move(l)); }
    void onStarted(Listener l) { _started.push_back(std::move(l)); }
    void onLoopPointReached(Listener l) { _loopPoint.push_back(std::move(l)); }
    void onErrorReceived(ErrorListener l) { _errors.push_back(std::move(l)); }

    /// "video MM:SS" of the whole seconds played.
    std::string displayText() const;
    /// The placeholder texture: "Video/" + the file name of the URL without extension.
    std::string texturePath() const;
    /// A component implementing Tintable that shows the placeholder picture (nullptr: none).
    void setTargetTintable(Component* target);

protected:
    /// With playOnAwake (off by default) and a URL, enabling the player plays it.
    void onEnable() override;
    void update() override;
    void onDestroy() override;

private:
    enum class State
    {
        Idle,
        Preparing,
        Failed,
        Prepared,
        Playing,
        Paused
    };
    double clock() const;
    void finishPrepare();
    void advance();
    void showPicture();
    void fail(const std::string& error);
    void completePrepare(const VideoPrepareResult& result);
    void startPlaying();

    std::string _url;
    double _length = kDefaultLengthSeconds;
    bool _looping = false;
    bool _playOnAwake = false;
    VideoTimeUpdateMode _mode = VideoTimeUpdateMode::UnscaledGameTime;
    State _state = State::Idle;
    bool _playWhenPrepared = false;
    double _prepareDueAt = 0.0;
    double _time = 0.0;
    double _lastClock = 0.0;
    std::vector<PrepareCallback> _prepareCallbacks;
    std::vector<Listener> _prepared;
    std::vector<Listener> _started;
    std::vector<Listener> _loopPoint;
    std::vector<ErrorListener> _errors;
    Ref<Component> _target;
    std::string _shownText;
};

} // namespace engine
