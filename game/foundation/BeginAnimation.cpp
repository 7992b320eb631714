/*
 * Drives the start scene from the intro to the loading of a business scene. awake collects the
 * button and the music, start launches the services and sets the length of the intro, and update
 * then waits for either a known activeSceneId or the end of the intro. Both ways lead to
 * startVrax, which sets stopWork to silence update, shows the loading panel and starts the routine
 * that follows the load.
 */
#include "game/foundation/BeginAnimation.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IEventInfos.h"
#include "game/foundation/IMapController.h"
#include "game/foundation/IUserControllerScenes.h"
#include "game/foundation/RewardedVideoInterface.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/sdk/ExpansionFiles.h"
#include "platform/sdk/SocialNetwork.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"

#include <algorithm>
#include <cmath>

BeginAnimation::BeginAnimation(LoadingBar loadingBar) : _loading(loadingBar) {}

void BeginAnimation::awake()
{
    platform::SocialNetwork& social = platform::SocialNetwork::instance();
    if (social.isInitialized())
        social.activateApp();
    else
        social.initialize([] { platform::SocialNetwork::instance().activateApp(); });

    if (engine::GameObject* button = gameObject().findChild("StartButton"))
    {
        _startButtonTransform = button;
        _startButton = button->getComponent<engine::Button>();
        // The listener's id is kept because onDestroy needs it to remove the listener.
        if (_startButton)
            _clickListener = _startButton->onClick.addListener([this] { OnStartButtonClicked(); });
        button->setActive(false);
    }
    if (engine::GameObject* music = engine::GameObject::find("Music"))
        _musicAudioSource = music->getComponent<engine::AudioSource>();
}

void BeginAnimation::startPlatformServices()
{
    ZylLogger::applyLogLevelSetting();
    const std::string key = platform::Settings::current().getString(platform::SettingKey::kCrashReporterApiKey);
    platform::SdkResult started = platform::CrashReporter::instance().start(key);
    // A build without a key (every developer build) runs without crash reports: worth a warning,
    // not an error. A key that is set but refused is a fault of the build's settings.
    if (started.ok)
        platform::CrashReporter::instance().reportErrorsOnly();
    else if (key.empty())
        engine::Log::warning("BeginAnimation: no crash reporter API key is set: crash reports are off");
    else
        ZylLogger::Error("BeginAnimation: starting the crash reporter failed: " + started.reason);
    // Expansion files exist only on Android; this platform has no expansion folder.
    if (platform::ExpansionFiles::expansionFolder() && !platform::ExpansionFiles::mainFilePath())
        platform::ExpansionFiles::fetch();
    RewardedVideoInterface::getInstance();
    IEventInfos::createHolder();
}

void BeginAnimation::start()
{
    startPlatformServices();
    engine::Screen::setNeverSleep(true);
    stopWork = false;
    // The key must be read before it is written below, or each start would look like a later one.
    // The first start keeps the music and waits 7 + 5 = 12 seconds; later starts stop the music
    // and wait 7.
    if (engine::PlayerPrefs::HasKey(kStartAnimationKey))
    {
        if (engine::AudioSource* music = _musicAudioSource.get())
            music->stop();
    }
    else
        totalTime += kFirstStartExtraSeconds;
    engine::PlayerPrefs::SetInt(kStartAnimationKey, 1);
    engine::GameObject* userLabel = gameObject().findChild(kUserIdLabel);
    Service<IUserControllerScenes>::get().startSceneStarted(userLabel ? userLabel->getComponent<engine::Text>()
                                                                      : nullptr);
    if (!GameManager::statics().activeSceneId.empty())
        startVrax();
}

void BeginAnimation::update()
{
    if (stopWork)
        return;
    if (!GameManager::statics().activeSceneId.empty())
    {
        // Once the load has started nothing more happens in this frame, so the start button
        // cannot be shown again and tapped into a second load.
        startVrax();
        return;
    }
    // The intro is over and the button is visible. The button is pressed here once the music is
    // silent or absent, so on later starts, where start stopped the music, this happens in the
    // next frame. If DoubleClickSuppressor rejects the press, the flag stays set and the next
    // frame tries again.
    if (startButtonTriggered)
    {
        engine::AudioSource* music = _musicAudioSource.get();
        if (!music || !music->isPlaying())
            OnStartButtonClicked();
        return;
    }
    const double now = engine::Time::time();
    // With canQuit still false, the time must be strictly past totalTime. Setting canQuit early
    // does not shorten the intro, since the check below still asks for totalTime.
    if (now > totalTime)
        canQuit = true;
    else if (!canQuit)
        return;
    if (now >= totalTime)
    {
        startButtonTriggered = true;
        if (engine::GameObject* button = _startButtonTransform.get())
            button->setActive(true);
    }
}

void BeginAnimation::OnStartButtonClicked()
{
    if (DoubleClickSuppressor::suppress())
        return;
    startVrax();
}

std::string BeginAnimation::sceneToLoad(const std::string& wanted)
{
    // The list is searched for the exact id, so an empty id also ends up as "A1".
    const std::vector<std::string>& businesses = Service<IMapController>::get().GetSceneOrderList();
    return std::find(businesses.begin(), businesses.end(), wanted) != businesses.end() ? wanted : "A1";
}

void BeginAnimation::startVrax()
{
    // start, update and the button can all ask for the load; an active bar together with stopWork
    // means that it is already under way.
    if (stopWork && _loading.bar && _loading.bar->activeSelf())
        return; // already loading
    stopWork = true;
    stopAllRoutines();
    if (engine::GameObject* button = _startButtonTransform.get())
        button->setActive(false);
    // An id already set in sceneId wins over the saved one.
    if (sceneId.empty())
        sceneId = GameManager::statics().activeSceneId;
    // The checked id is stored back, so the picture and the scene name below agree: "A1" shows the
    // child "A1" and loads "Scene_A1".
    sceneId = sceneToLoad(sceneId);
    if (engine::GameObject* panel = gameObject().findChild("LoadingPanel"))
    {
        panel->setActive(true);
        // Without a picture for this id the intro picture stays enabled as the background.
        if (engine::GameObject* picture = panel->findChild(sceneId))
        {
            picture->setActive(true);
            // The loading picture covers the intro picture whole: the intro is not drawn under it.
            if (auto* intro = gameObject().getComponent<engine::Image>())
                intro->setEnabled(false);
        }
    }
    if (_loading.bar)
        _loading.bar->setActive(true);
    startRoutine(LoadScene("Scene_" + sceneId));
}

std::string BeginAnimation::progressLabel(float progress)
{
    // Single precision, as the bar's value is: 0.29 shows 29, 0.457 shows 45.
    int percent = static_cast<int>(std::clamp(progress, 0.f, 1.f) * 100.f);
    return std::to_string(percent) + " %";
}

// The name is taken by value because a coroutine copies its value parameters into its frame; a
// reference to the caller's temporary string would dangle after the first suspension.
engine::Routine BeginAnimation::LoadScene(std::string sceneName)
{
    co_await followLoad(engine::SceneManager::instance().loadSceneAsync(sceneName, engine::LoadSceneMode::Single));
}

engine::Routine BeginAnimation::followLoad(std::shared_ptr<engine::AsyncOperation> load)
{
    // The shared pointer keeps the operation alive across the frames. Nothing is written once the
    // load is done, so the last value shown is that of the frame before. Each part of the bar may
    // be missing on its own.
    while (!load->isDone())
    {
        if (_loading.foreground)
            _loading.foreground->setFillAmount(load->progress());
        if (_loading.label)
            _loading.label->setText(progressLabel(load->progress()));
        co_await engine::nextFrame();
    }
}

void BeginAnimation::onDestroy()
{
    // The listener captures this and must not outlive the component. The Ref gives null if no
    // button was found.
    if (engine::Button* button = _startButton.get())
        button->onClick.removeListener(_clickListener);
}
