#pragma once
// The restore dialog "RestoreScoreScene" (panel "RestoreScoreCanvas/SafeAreaPanel/RestoreScorePanel").
// It first waits for the game-services sign-in it starts: without one the setup view asks to switch
// it on in the settings; with one the request view shows the stored id and the platform account,
// "FindButton" asks the server for the game account linked to that platform account and
// "RestoreButton" downloads that account's files. Only a download that restores writes anything
// (LoadJSONForm, as one commit with the identity); the finished view's "ContinueButton" then loads
// the restored business, or the old one after a failure, as the only scene and without a save.
// The secret is never shown: its text reads "n/a".
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/PanelControllerBase.h"

#include <optional>
#include <string>

class CheckPlatformSavedForm;
class LoadJSONForm;
class SaveLoadManager;

class RestoreScorePanelController : public PanelControllerBase
{
public:
    static constexpr const char* kSceneName = "RestoreScoreScene";
    static constexpr const char* kNotFoundKey = "No_previous_user_found_who_registered_with_same_Id";
    static constexpr const char* kFailedKey = "Something_went_wrong__Cannot_etc";
    static constexpr const char* kNoSecretText = "n/a";

    enum class State
    {
        NOP = 1,
        WaitForCallSettingsButtonClicked = 2,
        WaitForFindButtonClicked = 3,
        WaitForOldUserIdFound = 4,
        WaitForExitButtonClicked = 5,
        WaitForRestoreButtonClicked = 6,
        WaitForRestoreFinished = 7,
        WaitForContinueButtonClicked = 8,
        WaitForSceneFilesLoaded = 9
    };

    engine::Button* getExitButton() override;
    /// Closes the dialog, except while the files load and after a restore (then it continues).
    void OnExitButtonClicked() override;

    void OnFindOldUserButtonClicked();
    void OnRestoreButtonClicked();
    void OnRestoreUserIdButtonClicked();
    void OnContinueButtonClicked();
    void OnCallSettingsButtonClicked();
    void OnCancelButtonClicked() { OnExitButtonClicked(); }

    State state() const { return _state; }
    /// The business the continue button loads.
    const std::string& newSceneId() const { return _newSceneId; }

protected:
    void awake() override;
    void update() override;

private:
    engine::GameObject* element(const std::string& path) const;
    engine::Text* textAt(const std::string& path) const;
    void setText(const std::string& path, const std::string& value) const;
    void show(const std::string& path, bool shown) const;
    void setPanelActive(const std::string& panel) const;
    void NewGroupSetActive(bool shown) const;
    void waitForSignIn();
    void waitForOldUserId();
    void waitForSceneFiles();
    void LoadFiles(const std::string& userId, const std::string& secret);
    static void playClickSound();

    engine::Ref<engine::GameObject> _panel;
    engine::Ref<CheckPlatformSavedForm> _checkPlatformSavedForm;
    engine::Ref<LoadJSONForm> _loadSJSONForm;
    std::optional<std::string> newUserId;
    std::optional<std::string> newSecret;
    double filesLoadingStartTime = 0.0;
    std::string _oldSceneId;
    std::string _newSceneId;
    bool _signInStarted = false;
    State _state = State::NOP;
};
