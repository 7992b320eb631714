#pragma once
// The members' club reward panel of the scene "CorvasoClubScene": for every calendar day since the
// last collection a member collects 100 boss money and one revolver ticket. The texts show the
// amounts due; "CollectButton" is enabled for a member with at least one day due. A collection
// pays once, stamps now as the last collection, writes the shop state and the game save, and
// closes the panel's own scene 2.5 s later. "ExitButton" and the back key close it unpaid.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/foundation/PanelControllerBase.h"

class CorvasoClubPanelController : public PanelControllerBase
{
public:
    static constexpr const char* kSceneName = "CorvasoClubScene";
    static constexpr const char* kTotalBossMoneyObject = "TotalBossMoney";
    static constexpr const char* kTotalTicketsObject = "TotalTickets";
    static constexpr const char* kCollectButtonObject = "CollectButton";
    static constexpr const char* kExitButtonObject = "ExitButton";
    static constexpr int kBossMoneyPerDay = 100;
    static constexpr float kUnloadDelaySeconds = 2.5f;

    /// Today's date minus the date of the last collection, in days (negative for a stamp ahead).
    static int getTotalDaysSinceLastCollect();
    engine::Button* getExitButton() override;
    void onCollectButtonClicked();
    /// Closes the panel's scene 2.5 s of game time from now.
    void waitForUnload();

protected:
    void awake() override;
    void start() override;

private:
    engine::Ref<engine::Text> totalBossMoney;
    engine::Ref<engine::Text> totalTickets;
    engine::Ref<engine::Button> collectButton;
    bool _collected = false;
};
