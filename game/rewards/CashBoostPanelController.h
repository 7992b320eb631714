#pragma once
// The cash offer of the scene "CashBoostScene", opened after the unlock of every fifth floor: a
// rewarded video pays one day (86,400 s) of the building's idle cash without boosts at once. The
// amount is taken when the offer opens and shown in "PanelImage/InfoPanel/CashText" (with no idle
// cash yet, that of 1,000 per second); the video button "PanelImage/InfoPanel/CashAdButton" pays
// it once and closes the offer. "PanelImage/InfoPanel/MissOutButton" and the back key close it
// without reward.
#include "engine/core/Ref.h"
#include "game/foundation/IdleNumber.h"
#include "game/foundation/PanelControllerBase.h"
#include "game/foundation/RewardedVideoRequest.h"

#include <string>

namespace engine
{
class Text;
}

class CashBoostPanelController : public PanelControllerBase
{
public:
    static constexpr const char* kSceneName = "CashBoostScene";
    /// The idle cash per second the offer pays for when the building earns nothing yet.
    static constexpr double kIdleCashWithoutEarnings = 1000.0;

    engine::Button* getExitButton() override;
    void OnCashAdButtonClicked();
    void OnVideoWatched(bool success, const std::string& rewardNameOrErrorDescription);
    /// Pays the offer into the current city's cash (once) and closes the offer.
    void onCashCollectButtonClicked();
    const IdleNumber& offeredCash() const { return _offeredCash; }

    float bonusTime = 86400.f;
    bool isWatchingVideo = false;

protected:
    void awake() override;
    void start() override;

private:
    engine::Ref<engine::Text> cashText;
    IdleNumber _offeredCash{0.0};
    bool _paid = false;
    RewardedVideoRequest _video;
};
