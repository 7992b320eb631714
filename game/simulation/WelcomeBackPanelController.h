#pragma once
// The welcome-back dialog of the scene "WelcomeBackScene": it shows the time away, the earnings
// and twice the earnings that OfflineManager stored as obscured preferences, and answers under
// "FactorAnswerFromWelcomeBack" with the factor the player collects: 1 from "ButtonX1", the exit
// button or the back key, 2 after a video watched from "ButtonX2" (1 when the video fails). Every
// button takes the click debounce, and the dialog answers once: the first answer closes it.
//
// The connection probe is one GET to the setting "reachabilityProbeAddress"; with no address set
// it counts as no connection (the x2 caption then reads "NoConnection" while no ad is loaded).
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/PanelControllerBase.h"
#include "game/foundation/RewardedVideoRequest.h"

#include <string>

class WelcomeBackPanelController : public PanelControllerBase
{
public:
    static constexpr const char* kSummaryObject = "RemainigBoostText";
    static constexpr const char* kButtonX1Object = "ButtonX1";
    static constexpr const char* kButtonX2Object = "ButtonX2";
    static constexpr const char* kExitButtonObject = "ExitButton";
    static constexpr const char* kDoubleEarningsPath = "Panel/BonusPanel/Text";
    static constexpr const char* kEarningsPath = "Panel/PanelImage/InfoPanel/Content_Smal/MoneyAmount";

    engine::Button* getExitButton() override;
    void OnExitButtonClicked() override;
    void OnButtonX1Clicked();
    void OnButtonX2Clicked();
    void OnVideoWatched(bool success, const std::string& rewardNameOrErrorDescription);
    /// Stores the answer with the factor and closes the dialog; only the first call acts.
    void OnButtonClicked(const std::string& name, const std::string& factor);
    /// The x2 caption as the current state asks for it.
    std::string x2Caption() const;

    std::string returnAnswerFactor = "DO_NOT_TRANSLATE_WelcomeBackAnswer:Factor";
    bool isWatchingVideo = false;
    bool internetActive = false;
    std::string OfflineTimeString;
    std::string EarningsString;
    std::string DoubleEarningsString;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void startConnectionProbe();
    static bool adsAvailable();

    engine::Ref<engine::Text> _summary;
    engine::Ref<engine::Button> _buttonX1;
    engine::Ref<engine::Button> _buttonX2;
    engine::Ref<engine::Text> _x2Caption;
    engine::Ref<engine::Text> _doubleEarnings;
    engine::Ref<engine::Text> _earnings;
    RewardedVideoRequest _video;
    bool _answered = false;
};
