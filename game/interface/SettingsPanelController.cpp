/*
 * Drives the switches and buttons of the settings dialog. awake() looks up the entries by path
 * under kContentPath and binds the sound and music clicks; start() then calls UpdateGUI(), which
 * redraws the switches from the game statics and the stored sign-in key. Click handlers follow one
 * pattern: change the stored value, redraw, save. Sign-in takes longer than one click, so
 * OnSocialButtonClicked() only starts it and update() follows it through
 * _checkSocialUserAuthenticatedState. The restore handlers do no restoring themselves but hand
 * over to another scene.
 */
#include "game/interface/SettingsPanelController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ChildLookup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/ILinkOpener.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/ISocialSignIn.h"
#include "game/foundation/MessageSceneController.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/Service.h"
#include "game/foundation/TutorialSettings.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"

namespace
{
constexpr const char* kRestoreScoreScene = "RestoreScoreScene";
} // namespace

// The lookup result is kept, so the path is searched again only while nothing has been found;
// until then the caller gets null.
engine::Button* SettingsPanelController::getExitButton()
{
    if (!_closeButton)
        _closeButton = engine::componentAt<engine::Button>(&gameObject(), "Settings_UI/TopBarHolder1/CloseButton");
    return _closeButton.get();
}

// Names passed here must match the object names that the scene builder gives its entries, since
// the path is the only link between the two.
engine::GameObject* SettingsPanelController::entry(const std::string& name) const
{
    return gameObject().findChild(std::string(kContentPath) + "/" + name);
}

void SettingsPanelController::awake()
{
    PanelControllerBase::awake();
    if (exitButton)
        bindExitClick(*exitButton);
    onText = ScriptTexts::Localize("ON");
    offText = ScriptTexts::Localize("OFF");
    soundButton = engine::componentAt<engine::Button>(entry(kSoundButton), "");
    musicButton = engine::componentAt<engine::Button>(entry(kMusicButton), "");
    soundImage = engine::componentAt<engine::Image>(entry(kSoundButton), "");
    musicImage = engine::componentAt<engine::Image>(entry(kMusicButton), "");
    soundImageText = engine::componentAt<engine::Text>(entry(kSoundButton), "Text");
    musicImageText = engine::componentAt<engine::Text>(entry(kMusicButton), "Text");
    tutorialOffTransform = entry(kTutorialOffEntry);
    // The entry is hidden only when the stored step is exactly 41; with 40 stored it stays visible
    // and the tutorial can still be ended from here.
    if (tutorialOffTransform && TutorialSettings::getInstance().GetInt("A1") == kTutorialFinishedStep)
        tutorialOffTransform->setActive(false);
    // Hidden on waking, like the Game Center entry below. Entries sit at fixed slots, so both
    // places stay blank instead of later entries moving up.
    if (engine::GameObject* restore = entry(kRestorePurchasesEntry))
        restore->setActive(false);
    if (engine::GameObject* gameCenter = entry(kGameCenterEntry))
        gameCenter->setActive(false);
    socialTransform = entry(kSocialEntry);
    socialTransformImage = engine::componentAt<engine::Image>(socialTransform.get(), "Button");
    socialTransformImageText = engine::componentAt<engine::Text>(socialTransform.get(), "Button/Text");
    _checkSocialUserAuthenticatedState = 0;
    // The scene builder adds no listener to the sound and music buttons, so without these two
    // bindings the switches would draw correctly but ignore taps.
    if (soundButton)
        bindClick(*soundButton, [this] { OnSoundButtonClicked(); });
    if (musicButton)
        bindClick(*musicButton, [this] { OnMusicButtonClicked(); });
}

// Image and text are independent: a null one is skipped and the other is still updated.
void SettingsPanelController::showSwitch(engine::Image* image, engine::Text* text, bool on)
{
    if (image)
        image->setSprite(on ? EnabledButton : DisabledButton);
    if (text)
        text->setText(on ? onText : offText);
}

void SettingsPanelController::UpdateGUI()
{
    showSwitch(soundImage.get(), soundImageText.get(), GameManager::statics().soundOn);
    showSwitch(musicImage.get(), musicImageText.get(), GameManager::statics().musicOn);
    // This switch shows the stored key, not the live state of the service, so it already reads on
    // while a sign-in is pending. The null text keeps its caption unchanged.
    showSwitch(socialTransformImage.get(), nullptr,
               TutorialSettings::getInstance().GetInt(ISocialSignIn::kAuthenticateKey) == 1);
}

void SettingsPanelController::playClickSound()
{
    engine::GameObject* sound = engine::GameObject::find("ClickSound");
    auto* source = sound ? sound->getComponent<engine::AudioSource>() : nullptr;
    if (source && GameManager::statics().soundOn)
        source->play();
}

void SettingsPanelController::save()
{
    Service<ISaveLoadManager>::get().Save(false, false);
}

void SettingsPanelController::OnSoundButtonClicked()
{
    // A true result means the tap comes too soon after another and is dropped; a double tap would
    // otherwise flip the setting twice and end where it began.
    if (DoubleClickSuppressor::suppress())
        return;
    // Played before the flip, because playClickSound() checks soundOn: switching off is still
    // heard, switching on is silent.
    playClickSound();
    GameManager::statics().soundOn = !GameManager::statics().soundOn;
    UpdateGUI();
    save();
}

void SettingsPanelController::OnMusicButtonClicked()
{
    playClickSound();
    GameManager::statics().musicOn = !GameManager::statics().musicOn;
    UpdateGUI();
    save();
}

void SettingsPanelController::OnSocialButtonClicked()
{
    ISocialSignIn& signIn = Service<ISocialSignIn>::get();
    if (!signIn.available())
        return;
    TutorialSettings& store = TutorialSettings::getInstance();
    if (store.GetInt(ISocialSignIn::kAuthenticateKey) == 1)
    {
        signIn.ClearAuthentication();
        _checkSocialUserAuthenticatedState = 0;
    }
    else
    {
        // Key and state are written before Authenticate() runs, so that anything the call itself
        // changes in them is not overwritten here.
        store.SetInt(ISocialSignIn::kAuthenticateKey, 1);
        _checkSocialUserAuthenticatedState = 1;
        signIn.Authenticate();
    }
    store.Save(false);
    UpdateGUI();
}

void SettingsPanelController::update()
{
    TutorialSettings& store = TutorialSettings::getInstance();
    // State 0 watches nothing. State 1 checks on each frame until the service reports an
    // authenticated user, then lets the stored key decide: 1 ends the watch, another value opens
    // the message and leads to state 2, which waits for that message to close.
    if (_checkSocialUserAuthenticatedState == 1)
    {
        ISocialSignIn& signIn = Service<ISocialSignIn>::get();
        if (!signIn.available() || !signIn.authenticated())
            return;
        if (store.GetInt(ISocialSignIn::kAuthenticateKey) == 1)
        {
            _checkSocialUserAuthenticatedState = 0;
            return;
        }
        // The button's own caption leads the message, so a button reading "Game Services" gives
        // "Game Services: " followed by the localized reason.
        const std::string entryText = socialTransformImageText ? socialTransformImageText->text() : std::string();
        MessageSceneController::startMessageScene(*this,
                                                  entryText + ": " + ScriptTexts::Localize("CouldNotAuthenticate"));
        // Leaving state 1 here keeps the next frame from opening the message a second time.
        _checkSocialUserAuthenticatedState = 2;
    }
    else if (_checkSocialUserAuthenticatedState == 2 && !MessageSceneController::isPanelOpen())
    {
        // The switch falls back to off once the failure has been read; then nothing is left to watch.
        store.SetInt(ISocialSignIn::kAuthenticateKey, 0);
        UpdateGUI();
        _checkSocialUserAuthenticatedState = 0;
    }
}

void SettingsPanelController::OnTutorialOffClicked()
{
    TutorialSettings& store = TutorialSettings::getInstance();
    store.SetInt("A1", kTutorialFinishedStep);
    // Kept before the scene change: a kill during the load must not bring the tutorial back.
    store.Save(true);
    if (tutorialOffTransform)
        tutorialOffTransform->setActive(false);
    // Sent before the scene change is requested, so the event carries the id of the scene in which
    // the player skipped.
    Service<IEventTrackingBase>::get().startTutorialEventRequest(TutorialStep::TutorialSkipped,
                                                                 GameManager::statics().activeSceneId);
    if (SceneChangeManager* scenes = SceneChangeManager::find())
        scenes->LoadScene("Scene_A1");
}

void SettingsPanelController::OnResetButtonClicked()
{
    if (!DoubleClickSuppressor::suppress())
        playClickSound();
}

// Without a SceneChangeManager nothing happens and the dialog stays open.
void SettingsPanelController::replaceBy(const std::string& scene)
{
    if (SceneChangeManager* scenes = SceneChangeManager::find())
        scenes->ReplaceAdditiveScene(scene);
}

void SettingsPanelController::restoreConsumables()
{
    // Both restores open the same shop scene, so the pref is what tells them apart; it is set
    // before the change so that it is in place when the shop starts.
    engine::PlayerPrefs::SetInt(kStartConsumableRestorePref, 1);
    replaceBy(SceneChangeManager::kShopScene);
}

void SettingsPanelController::RestorePurchases()
{
    engine::PlayerPrefs::SetInt(kStartIphoneRestorePref, 1);
    replaceBy(SceneChangeManager::kShopScene);
}

void SettingsPanelController::RestoreScore()
{
    replaceBy(kRestoreScoreScene);
}

void SettingsPanelController::joinDiscord()
{
    // Debounced like the page's other links, so that a double tap opens the chat once.
    if (DoubleClickSuppressor::suppress())
        return;
    // The address comes from the platform settings; with none set, the tap only leaves a log line
    // and no link is opened.
    const std::string address = platform::Settings::current().getString(platform::SettingKey::kDiscordInviteUrl);
    if (address.empty())
        engine::Log::info("Settings: no Discord invite address is set");
    else
        Service<ILinkOpener>::get().open(address);
}
