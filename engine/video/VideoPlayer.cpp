/*
 * Simulates playback as a state machine driven by update(). Preparing waits for a due time, then
 * finishPrepare checks the URL and moves to Prepared or Failed; Playing adds clock differences to
 * _time and handles the end in advance(). A play() before the player is prepared is remembered in
 * _playWhenPrepared and carried out by finishPrepare. Listeners stay registered, while prepare
 * callbacks are handed over once and dropped. The picture is renewed only when its text in whole
 * seconds changes.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "engine/core/Time.h"
#include "engine/core/Tintable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace engine
{
namespace
{
bool startsWith(const std::string& s, const char* prefix)
{
    return s.rfind(prefix, 0) == 0;
}

/// Why the URL cannot be played, or empty.
std::string urlProblem(const std::string& url)
{
    if (url.empty())
        return "no URL set";
    // A web address is only checked for having something after the scheme; no connection is tried.
    for (const char* scheme : {"http://", "https://"})
        if (startsWith(url, scheme))
            return url.size() > std::string(scheme).size() ? "" : "URL without a host: " + url;
    std::string path = url;
    if (startsWith(url, "file://"))
        path = url.substr(7);
    else if (url.find("://") != std::string::npos)
        return "unsupported URL: " + url;
    // With the error code, a failed lookup returns false instead of throwing. A directory is
    // refused as well.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) ? "" : "file not found: " + path;
}

template <class List, class... Args> void notify(const List& listeners, Args&... args)
{
    const List copy = listeners; // a listener may add more
    for (const auto& l : copy)
        if (l)
            l(args...);
}
} // namespace

void VideoPlayer::setUrl(std::string url)
{
    if (url == _url)
        return;
    // An equal URL has already returned above, so setting it again does not interrupt playback.
    _url = std::move(url);
    if (_state == State::Preparing)
        completePrepare({false, "URL changed while preparing"});
    _state = State::Idle;
    _time = 0.0;
}

void VideoPlayer::setLength(double seconds)
{
    // Zero, negative and NaN lengths all become 0, which advance() treats as ending at once, even
    // when looping.
    _length = seconds > 0.0 ? seconds : 0.0;
}

void VideoPlayer::setTimeUpdateMode(VideoTimeUpdateMode mode)
{
    _mode = mode;
    // The two clocks can be far apart, so the reference is read anew; otherwise their difference
    // would be added to _time on the next frame.
    _lastClock = clock();
}

double VideoPlayer::clock() const
{
    return _mode == VideoTimeUpdateMode::GameTime ? Time::time() : Time::unscaledTime();
}

void VideoPlayer::prepare(PrepareCallback done)
{
    // Queued before the state is looked at: a call during a running preparation shares its result
    // without moving the due time, and a call on a prepared player is answered before prepare()
    // returns.
    if (done)
        _prepareCallbacks.push_back(std::move(done));
    if (_state == State::Preparing)
        return;
    if (isPrepared())
        return completePrepare({true, ""});
    _state = State::Preparing;
    _prepareDueAt = Time::unscaledTime() + kPrepareSeconds;
}

void VideoPlayer::completePrepare(const VideoPrepareResult& result)
{
    std::vector<PrepareCallback> callbacks;
    // Emptying the member first means each callback runs once, and one that calls prepare() again
    // adds to a fresh list instead of the one being walked.
    callbacks.swap(_prepareCallbacks);
    for (const auto& c : callbacks)
        c(result);
}

void VideoPlayer::fail(const std::string& error)
{
    _state = State::Failed;
    _playWhenPrepared = false;
    Log::warning("VideoPlayer on " + gameObject().name() + ": " + error);
    notify(_errors, *this, error);
    completePrepare({false, error});
}

void VideoPlayer::finishPrepare()
{
    // The URL is examined only after the wait, so a file that appears in the meantime is accepted.
    if (std::string problem = urlProblem(_url); !problem.empty())
        return fail(problem);
    _state = State::Prepared;
    _time = 0.0;
    showPicture();
    notify(_prepared, *this);
    completePrepare({true, ""});
    // The listeners and callbacks above may have called stop(), play() or setUrl(), so both the
    // wish and the state are checked again.
    if (_playWhenPrepared && _state == State::Prepared)
        startPlaying();
}

void VideoPlayer::startPlaying()
{
    _playWhenPrepared = false;
    _state = State::Playing;
    // Starts counting from now, so time spent paused or prepared is not added to the video.
    _lastClock = clock();
    notify(_started, *this);
}

void VideoPlayer::play()
{
    if (_state == State::Playing)
        return;
    if (isPrepared())
        return startPlaying();
    _playWhenPrepared = true;
    prepare();
}

void VideoPlayer::pause()
{
    if (_state == State::Playing)
        _state = State::Paused;
}

void VideoPlayer::stop()
{
    // Cancels a play() that is still waiting; a running preparation itself goes on and ends in
    // Prepared.
    _playWhenPrepared = false;
    if (isPrepared())
        _state = State::Prepared;
    _time = 0.0;
    showPicture();
}

double VideoPlayer::time() const
{
    return _time;
}

void VideoPlayer::update()
{
    // The small tolerance keeps rounding from delaying the end of the wait by a frame.
    if (_state == State::Preparing && Time::unscaledTime() + 1e-9 >= _prepareDueAt)
        finishPrepare();
    else if (_state == State::Playing)
        advance();
}

void VideoPlayer::advance()
{
    const double now = clock();
    _time += now - _lastClock;
    _lastClock = now;
    // Once per end passed, also when one frame passes several ends of a short looping video.
    while (_state == State::Playing && _time + 1e-9 >= _length)
    {
        if (_looping && _length > 0.0)
            _time = std::max(0.0, _time - _length);
        else
        {
            _time = _length;
            _state = State::Prepared;
        }
        notify(_loopPoint, *this);
    }
    showPicture();
}

std::string VideoPlayer::displayText() const
{
    // The tolerance lets a time just under a whole second through rounding count as that second;
    // 65.2 gives "video 01:05".
    const auto whole = static_cast<long>(std::floor(_time + 1e-9));
    char text[32];
    std::snprintf(text, sizeof text, "video %02ld:%02ld", whole / 60, whole % 60);
    return text;
}

std::string VideoPlayer::texturePath() const
{
    std::string name = _url.substr(_url.find_last_of('/') == std::string::npos ? 0 : _url.find_last_of('/') + 1);
    name = name.substr(0, name.find_first_of("?#"));
    name = name.substr(0, name.rfind('.'));
    return "Video/" + (name.empty() ? std::string("video") : name);
}

void VideoPlayer::setTargetTintable(Component* target)
{
    _target = target;
    // Forgetting the last text makes showPicture() hand the sprite to the new target even within
    // the same second.
    _shownText.clear();
    if (isPrepared())
        showPicture();
}

void VideoPlayer::showPicture()
{
    auto* tintable = dynamic_cast<Tintable*>(_target.get());
    const std::string text = displayText();
    if (!tintable || text == _shownText)
        return;
    _shownText = text;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = text;
    sprite->texturePath = texturePath();
    tintable->setSprite(sprite);
}

void VideoPlayer::onEnable()
{
    if (_playOnAwake && !_url.empty())
        play();
}

void VideoPlayer::onDestroy()
{
    // Callers still waiting get a failure, so none is left without an answer.
    if (_state == State::Preparing)
        completePrepare({false, "video player destroyed while preparing"});
}

} // namespace engine
