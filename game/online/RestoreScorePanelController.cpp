/*
 * Drives the restore as a state machine: update() polls the sign-in, the account lookup and the
 * download, while button handlers leave the states that wait for the player. The lookup fills
 * newUserId and newSecret, which OnRestoreButtonClicked() hands to LoadFiles(); typed values reach
 * LoadFiles() directly. The scene id is settled before the finished view appears, because
 * continuing builds the scene name from it. Views are found by path below the panel, and a missing
 * one is passed over.
 */
#include "game/online/RestoreScorePanelController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "game/foundation/BoostInfo.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/MessageSceneController.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/ServerIdentity.h"
#include "game/foundation/ZylLogger.h"
#include "game/online/CheckPlatformSavedForm.h"
#include "game/online/LoadJSONForm.h"
#include "game/online/SocialUser.h"

namespace
{
constexpr const char* kSetupView = "ActivateInSetupPanel";
constexpr const char* kRequestView = "RequestPanel";
constexpr const char* kNotFoundView = "UserNotFoundPanel";
constexpr const char* kLoadingView = "LoadingPanel";
constexpr const char* kFinishedView = "RestoreFinishedPanel";
constexpr const char* kTimePassed = "LoadingPanel/Panel/TimePassed";
constexpr const char* kSettingsScene = "SettingsScene";
constexpr const char* kBusinessScenePrefix = "Scene_";
// Hidden in awake(), and no other call in this class shows them; the same holds for kManualGroup.
constexpr const char* kSecretParts[] = {"RequestPanel/Secret", "RequestPanel/SecretLabel",
                                        "RequestPanel/FieldBackgroundSecret"};
constexpr const char* kManualGroup[] = {"RequestPanel/UserIdInput", "RequestPanel/SecretInput",
                                        "RequestPanel/SocialIdInput", "RequestPanel/SocialPlatformDropdown",
                                        "RequestPanel/RestoreUserIdButton"};
constexpr const char* kFoundGroup[] = {"RequestPanel/NewUserIdLabel", "RequestPanel/FieldBackgroundNewUser",
                                       "RequestPanel/NewUserId", "RequestPanel/RestoreButton"};
} // namespace

engine::Button* RestoreScorePanelController::getExitButton()
{
    engine::GameObject* exit = gameObject().findChild("Titel/ExitButton");
    return exit ? exit->getComponent<engine::Button>() : nullptr;
}

engine::GameObject* RestoreScorePanelController::element(const std::string& path) const
{
    return gameObject().findChild(path);
}

engine::Text* RestoreScorePanelController::textAt(const std::string& path) const
{
    engine::GameObject* object = element(path);
    return object ? object->getComponent<engine::Text>() : nullptr;
}

void RestoreScorePanelController::setText(const std::string& path, const std::string& value) const
{
    if (engine::Text* text = textAt(path))
        text->setText(value);
}

void RestoreScorePanelController::show(const std::string& path, bool shown) const
{
    if (engine::GameObject* object = element(path))
        object->setActive(shown);
}

void RestoreScorePanelController::awake()
{
    // The base goes first, because exitButton is its member and is read right after.
    PanelControllerBase::awake();
    if (exitButton)
        bindExitClick(*exitButton);
    _checkPlatformSavedForm = gameObject().getComponent<CheckPlatformSavedForm>();
    if (engine::GameObject* form = element(LoadJSONForm::kObjectName))
        _loadSJSONForm = form->getComponent<LoadJSONForm>();
    for (const char* path : kSecretParts)
        show(path, false);
    for (const char* path : kManualGroup)
        show(path, false);
    setText("RequestPanel/Secret", kNoSecretText);
    // No view is open until waitForSignIn() has chosen between the request view and the setup
    // view.
    show(kLoadingView, false);
    show(kNotFoundView, false);
    show(kFinishedView, false);
    NewGroupSetActive(false);
    show(kSetupView, false);
    show(kRequestView, false);
    _state = State::NOP;
}

// Hides the request view alone, no other. Going from the request view to kNotFoundView therefore
// swaps the two. The loading view is opened with show() instead, which leaves the request view as
// it is.
void RestoreScorePanelController::setPanelActive(const std::string& panel) const
{
    if (panel != kRequestView)
        show(kRequestView, false);
    show(panel, true);
}

void RestoreScorePanelController::NewGroupSetActive(bool shown) const
{
    for (const char* path : kFoundGroup)
        show(path, shown);
}

// Takes one step per call. The states under default wait for a button, so nothing changes here
// until a handler sets another state.
void RestoreScorePanelController::update()
{
    switch (_state)
    {
    case State::NOP:
        return waitForSignIn();
    case State::WaitForOldUserIdFound:
        return waitForOldUserId();
    case State::WaitForSceneFilesLoaded:
        return waitForSceneFiles();
    case State::WaitForRestoreFinished:
        // This state lasts one update: waitForSceneFiles() sets it, and the next update opens the
        // finished view and starts waiting for the continue button.
        setPanelActive(kFinishedView);
        _state = State::WaitForContinueButtonClicked;
        return;
    default:
        return;
    }
}

// A new SocialUser knows no account yet: the panel starts the sign-in and decides once it has ended.
void RestoreScorePanelController::waitForSignIn()
{
    SocialUser* social = SocialUser::Instance();
    if (!social)
        return;
    // This method runs on every update while the state is NOP; the flag keeps Authenticate() to a
    // single call. A user already signed in with known infos needs none.
    if (!_signInStarted)
    {
        _signInStarted = true;
        if (!social->IsAuthenticated() || !social->HasInfos())
            social->Authenticate();
    }
    if (!social->IsAuthenticated())
        return;
    // IsAuthenticated() alone does not open the request view: without infos there is no account to
    // look up, so the setup view is shown.
    if (social->HasInfos())
    {
        setText("RequestPanel/UserId", ServerIdentity::userId());
        setText("RequestPanel/SocialId", social->GetUserId());
        setText("RequestPanel/Platform", social->getPlatformName());
        setPanelActive(kRequestView);
        _state = State::WaitForFindButtonClicked;
        return;
    }
    setText("ActivateInSetupPanel/Panel/Platform", social->getPlatformName());
    setPanelActive(kSetupView);
    _state = State::WaitForCallSettingsButtonClicked;
}

void RestoreScorePanelController::OnFindOldUserButtonClicked()
{
    // The state check also drops a second press, since the first one has moved on to
    // WaitForOldUserIdFound.
    if (_state != State::WaitForFindButtonClicked || !_checkPlatformSavedForm)
        return;
    const engine::Text* userId = textAt("RequestPanel/UserId");
    const engine::Text* socialId = textAt("RequestPanel/SocialId");
    const engine::Text* platform = textAt("RequestPanel/Platform");
    const std::string id = userId ? userId->text() : std::string();
    const std::string social = socialId ? socialId->text() : std::string();
    const std::string platformText = platform ? platform->text() : std::string();
    ZylLogger::Info("_checkPlatformSavedForm for user" + id + " socialID " + social + " and platform " + platformText);
    // The id, the account and the platform are read back from the labels, and a missing label
    // gives an empty string. The secret comes from ServerIdentity, because its label holds only
    // kNoSecretText.
    _checkPlatformSavedForm->Request(id, ServerIdentity::secret(), social, platformText);
    _state = State::WaitForOldUserIdFound;
}

void RestoreScorePanelController::waitForOldUserId()
{
    // Shown from the first update of the wait, before any answer, so the restore button can be
    // pressed while newUserId is still empty.
    NewGroupSetActive(true);
    if (!_checkPlatformSavedForm || !_checkPlatformSavedForm->answerAvailable())
        return ZylLogger::Info("WaitForOldUserIdFound: No answerAvailable");
    ZylLogger::Info("WaitForOldUserIdFound: answerAvailable");
    if (_checkPlatformSavedForm->HasResult())
    {
        ZylLogger::Info("WaitForOldUserIdFound: Has Result");
        // Both values are set together, before the state that lets the player restore.
        newUserId = _checkPlatformSavedForm->GetId();
        newSecret = _checkPlatformSavedForm->GetSecret();
        setText("RequestPanel/NewUserId", *newUserId);
        _state = State::WaitForRestoreButtonClicked;
        return;
    }
    ZylLogger::Info("WaitForOldUserIdFound: No Result");
    setPanelActive(kNotFoundView);
    _state = State::WaitForExitButtonClicked;
}

void RestoreScorePanelController::OnRestoreButtonClicked()
{
    // The waiting state is accepted too, as the button is already visible then. Such a press finds
    // no id, gets the message below and leaves the state alone, so the wait goes on.
    if (_state != State::WaitForRestoreButtonClicked && _state != State::WaitForOldUserIdFound)
        return;
    if (!newUserId || !newSecret)
    {
        MessageSceneController::startMessageScene(*this, ScriptTexts::Localize(kNotFoundKey));
        return;
    }
    LoadFiles(*newUserId, *newSecret);
}

void RestoreScorePanelController::OnRestoreUserIdButtonClicked()
{
    playClickSound();
    // Reads a field's text; a missing object or input component counts as empty text.
    const auto typed = [this](const char* path)
    {
        engine::GameObject* object = element(path);
        engine::InputField* input = object ? object->getComponent<engine::InputField>() : nullptr;
        return input ? input->text() : std::string();
    };
    LoadFiles(typed("RequestPanel/UserIdInput"), typed("RequestPanel/SecretInput"));
}

// The common end of both restore routes. Without the download form it returns before changing
// anything, so the dialog keeps its state.
void RestoreScorePanelController::LoadFiles(const std::string& userId, const std::string& secret)
{
    if (!_loadSJSONForm)
        return;
    // OnExitButtonClicked() refuses during the download as well, because the cancel button calls
    // it without going through this button.
    if (exitButton)
        exitButton->setInteractable(false);
    filesLoadingStartTime = engine::Time::time();
    show(kLoadingView, true);
    // Remembered before the request, as the scene to go back to if the restore fails.
    _oldSceneId = GameManager::statics().activeSceneId;
    _loadSJSONForm->Request(userId, secret);
    ZylLogger::Info("Requested JSON files upload");
    _state = State::WaitForSceneFilesLoaded;
}

void RestoreScorePanelController::waitForSceneFiles()
{
    // Refreshed on each update until the answer comes: a download begun at 10.0 s shows 62.5 s at
    // time 72.5.
    setText(kTimePassed, BoostInfo::TimeSpanToString(static_cast<float>(engine::Time::time() - filesLoadingStartTime)));
    if (!_loadSJSONForm || !_loadSJSONForm->answerAvailable())
        return;
    show(kLoadingView, false);
    SaveLoadManager* saves = SaveLoadManager::find();
    // The order of the tests matters: the files are processed only when there is a SaveLoadManager
    // to receive them and the answer has a result. If any of the three fails, the old scene id is
    // used.
    if (saves && _loadSJSONForm->hasResult() && _loadSJSONForm->ProcessDownloadedFiles(*saves))
        _newSceneId = _loadSJSONForm->GetNewSceneId();
    else
    {
        MessageSceneController::startMessageScene(*this, ScriptTexts::Localize(kFailedKey));
        _newSceneId = _oldSceneId;
    }
    // Reached after a failure too, so the player always leaves through the continue button, with
    // _newSceneId set either way.
    _state = State::WaitForRestoreFinished;
}

void RestoreScorePanelController::OnContinueButtonClicked()
{
    // With _newSceneId "A1" the scene loaded below is "Scene_A1".
    if (_state != State::WaitForContinueButtonClicked)
        return;
    // Directly, without the save of a scene change: the restored files must stay as they came.
    engine::SceneManager::instance().loadScene(kBusinessScenePrefix + _newSceneId);
}

void RestoreScorePanelController::OnExitButtonClicked()
{
    // After the download, leaving means loading the chosen scene, not merely closing the dialog.
    if (_state == State::WaitForContinueButtonClicked)
        return OnContinueButtonClicked();
    // Leaving now would drop the dialog between the request and the choice of the scene.
    if (_state == State::WaitForSceneFilesLoaded || _state == State::WaitForRestoreFinished)
        return;
    PanelControllerBase::OnExitButtonClicked();
}

void RestoreScorePanelController::OnCallSettingsButtonClicked()
{
    playClickSound();
    if (_SceneChangeManager)
        _SceneChangeManager->ReplaceAdditiveScene(kSettingsScene);
}

void RestoreScorePanelController::playClickSound()
{
    // Looked up at each click, since the method is static and keeps no reference; without the
    // object or its source the click is silent.
    engine::GameObject* sound = engine::GameObject::find("ClickSound");
    auto* source = sound ? sound->getComponent<engine::AudioSource>() : nullptr;
    if (source && GameManager::statics().soundOn)
        source->play();
}
