#pragma once
// The offline earnings of a business scene, on its object "Scripts". The time away is measured
// from oldDateTime (the moment the scene save was last written, or of the last pause) to now; more
// than 120 s away pays that many seconds of idle cash (x the wealth factor). Away longer than the
// preference "WelcomeBackMinTimeToShowDialog" (default 10 s) the welcome-back dialog
// ("WelcomeBackScene") shows the earnings and the player collects them once, or twice after a
// video; the dialog answers through the obscured preference "FactorAnswerFromWelcomeBack".
//
// calculatedOfflineEarnings holds the amount of an open dialog until it is paid; it is kept in the
// scene save, so earnings of a dialog left open when the app ended are added to the next settlement.
// A device clock set back before oldDateTime counts as no time away.
//
// Lifecycle: the first frame after the save system reports the scene loaded runs the settlement;
// pause stamps the time, resume settles again (both ignored while a settlement or dialog runs);
// quit stamps the time and saves.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "game/foundation/IdleNumber.h"

#include <cstdint>
#include <string>

class CashMoneyTransferer;

class OfflineManager : public engine::Component
{
public:
    static constexpr const char* kWelcomeBackScene = "WelcomeBackScene";
    static constexpr int welcomeBackMinTimeToShowDialog = 10;
    static constexpr double kMinSecondsAway = 120.0;
    static constexpr int kCoinsPerFactorCubed = 200;
    static constexpr const char* kMinTimeToShowDialogKey = "WelcomeBackMinTimeToShowDialog";
    static constexpr const char* kOfflineTimeKey = "WelcomeBack:OfflineTime";
    static constexpr const char* kEarningsKey = "WelcomeBack:Earnings";
    static constexpr const char* kDoubleEarningsKey = "WelcomeBack:DoubleEarnings";
    static constexpr const char* kSummaryKey = "WelcomeBackRemaingBoostText";
    static constexpr const char* kAnswerKey = "FactorAnswerFromWelcomeBack";
    static constexpr const char* kAnswerPrefix = "DO_NOT_TRANSLATE_WelcomeBackAnswer:Factor";
    static constexpr const char* kWinningSound = "Winning";

    /// The OfflineManager on the active object "Scripts", or nullptr.
    static OfflineManager* find();

    /// Seconds rounded to a whole number, halves to even.
    static double roundedSeconds(double seconds);
    /// s x the idle cash per second, rounded to cents (halves to even); 0 below one second.
    IdleNumber CalculateOfflineEarnings(double secondsElapsed);
    /// "02m:05s", "01h:00m:05s", "3d:04h:00m:00s"; empty below one second.
    static std::string CalculateWelcomeBackTimeLabel(double secondsElapsed);
    /// The settlement: pays the time away at once, or opens the welcome-back dialog.
    void HandleOfflineTime();
    /// Waits until the dialog scene opened and closed again, then pays its answer.
    engine::Routine HandleWelcomeBackSceneClosing(std::string sceneName);
    bool welcomeBackDialogHandlingFinished() const { return _welcomeBackDialogHandlingFinished; }
    /// The factor of a dialog answer: 1, 2, or 0 for anything else.
    static int answerFactor(const std::string& answer);

    /// Device-clock ticks (100 ns units) of the moment the scene save was last written.
    int64_t oldDateTime = 0;
    /// Earnings shown by an open welcome-back dialog; 0 once paid.
    double calculatedOfflineEarnings = 0.0;
    bool waitForSceneLoaded = true;
    engine::Vec3 startPositionForMoneyToCashAnimation{};

protected:
    void awake() override;
    void onDestroy() override;
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

private:
    engine::Ref<CashMoneyTransferer> _payer;
    void prepareDialog(double earnings, const std::string& label);
    void finishSettlement();
    static void saveGameAndScene();

    bool _handleOfflineTimeNotPossible = true;
    bool _welcomeBackDialogHandlingFinished = false;
};
