#pragma once
// The switches of the settings dialog "SettingsScene" (panel "SettingsCanvas/Settings", entries in
// "Settings_UI/Scroll View/Viewport/Content"): sound (after the click debounce) and music, each
// saved at once; the game-services sign-in, whose failure is shown in the message dialog and turns
// the switch off when that closes; "TutorialOff" (hidden once the main tutorial is finished), which
// ends the tutorial and reloads "Scene_A1"; the restore entries, which replace the dialog by the
// shop or the server restore.
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/PanelControllerBase.h"

#include <string>

class SettingsPanelController : public PanelControllerBase
{
public:
    static constexpr const char* kSceneName = "SettingsScene";
    static constexpr const char* kContentPath = "Settings_UI/Scroll View/Viewport/Content";
    static constexpr const char* kSoundButton = "Sound_Button";
    static constexpr const char* kMusicButton = "Music_Button";
    static constexpr const char* kSocialEntry = "GooglePlay";
    static constexpr const char* kGameCenterEntry = "GameCenter";
    static constexpr const char* kTutorialOffEntry = "TutorialOff";
    static constexpr const char* kRestorePurchasesEntry = "RestorePurchases";
    static constexpr const char* kStartConsumableRestorePref = "StartConsumableRestore";
    static constexpr const char* kStartIphoneRestorePref = "StartIphoneRestorePurchases";
    static constexpr int kTutorialFinishedStep = 41;

    engine::Button* getExitButton() override;

    void OnSoundButtonClicked();
    void OnMusicButtonClicked();
    void OnSocialButtonClicked();
    void OnTutorialOffClicked();
    void OnResetButtonClicked();
    void restoreConsumables();
    void RestorePurchases();
    void RestoreScore();
    void joinDiscord();
    void UpdateGUI();

    int checkSocialUserAuthenticatedState() const { return _checkSocialUserAuthenticatedState; }

    engine::SpriteRef DisabledButton;
    engine::SpriteRef EnabledButton;

protected:
    void awake() override;
    void start() override { UpdateGUI(); }
    void update() override;

private:
    engine::GameObject* entry(const std::string& name) const;
    void showSwitch(engine::Image* image, engine::Text* text, bool on);
    void replaceBy(const std::string& scene);
    static void playClickSound();
    static void save();

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> soundButton;
    engine::Ref<engine::Button> musicButton;
    engine::Ref<engine::Image> soundImage;
    engine::Ref<engine::Image> musicImage;
    engine::Ref<engine::Text> soundImageText;
    engine::Ref<engine::Text> musicImageText;
    engine::Ref<engine::GameObject> socialTransform;
    engine::Ref<engine::Image> socialTransformImage;
    engine::Ref<engine::Text> socialTransformImageText;
    engine::Ref<engine::GameObject> tutorialOffTransform;
    std::string onText;
    std::string offText;
    int _checkSocialUserAuthenticatedState = 0;
};
