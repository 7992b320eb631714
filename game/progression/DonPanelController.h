#pragma once
// The Don dialog of the scene "DonBonusScene", opened by a tap on the Don figure: it shows the
// reward stored under "Bonus" (cash: the city's idle cash per second x IdleTimeEarned, x 2 for a
// normal Don), golden for an epic Don ("EpicDon" 1). "BonusButton" takes the reward through a
// rewarded video (at once with remove-ads); the offer grants at most once: the button acts once and
// later outcomes are ignored. A grant pays, saves the game, ends the Don and replaces the dialog by
// the congratulation dialog; a failed video, "ExitButton" and the back key decline and close it.
// "ShopButton" opens the shop at its remove-ads panel.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/IdleNumber.h"
#include "game/foundation/PanelControllerBase.h"
#include "game/foundation/RewardedVideoRequest.h"
#include "game/progression/DonRewards.h"

#include <string>

class DonPanelController : public PanelControllerBase
{
public:
    static constexpr const char* kSceneName = "DonBonusScene";
    static constexpr const char* kBonusButtonObject = "BonusButton";
    static constexpr const char* kExitButtonObject = "ExitButton";
    static constexpr const char* kShopButtonObject = "ShopButton";
    static constexpr const char* kVideoIconObject = "VideoIcon";
    /// The dialog animator's bool that shows the video icon.
    static constexpr const char* kVideoBool = "Bonus";
    static constexpr const char* kContentImageObject = "ContentImage";
    static constexpr const char* kContentTextObject = "ContentText";
    static constexpr const char* kContentAmountObject = "ContentAmount";
    static constexpr const char* kDurationTextObject = "DurationText";
    static constexpr const char* kGoldenParts[] = {"Window", "Separator", "Background", "DonImage", "BonusPanel"};
    static constexpr const char* kFallbackText = "All Floors x10";
    static constexpr float kDefaultIdleTimeEarned = 900.f;

    /// The Don dialog is open (no new Don figure appears meanwhile).
    static bool& donBonusSceneOpened();
    /// Seconds of idle cash a cash reward pays: 1800 in "A1" with its tenth floor unlocked, else
    /// 7200, 6300, 4500 or 2700 for the furthest of "F1", "E1", "D1", "B1" with a record, else 900.
    static float idleTimeEarnedForScene();

    engine::Button* getExitButton() override;
    /// The exit button and the back key: CloseScene after the click debounce.
    void OnExitButtonClicked() override;
    void OnBonusButtonClicked();
    void OnVideoWatched(bool success, const std::string& rewardNameOrErrorDescription);
    void DeclineOffer();
    void CloseScene();
    void openShop();

    float IdleTimeEarned = kDefaultIdleTimeEarned;
    IdleNumber donBonusCash;
    bool epicDon = false;

protected:
    void awake() override;
    void onDestroy() override;

private:
    void fillContent();
    void showContent(const std::string& spritePath, const std::string& text, const std::string& amount, bool duration);
    void setBonusToRetrieve();
    /// Grants the reward and gives the congratulation's amount (0 for items).
    double grant(int index);
    void sendDonEvent(bool offerTaken);

    std::string _bonus;
    int _index = DonRewards::floorBoostIndex;
    bool _requested = false;
    bool _answered = false;
    RewardedVideoRequest _video;
    engine::Ref<engine::Button> _bonusButton;
};
