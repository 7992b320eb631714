/*
 * Turns time away into cash and decides whether the player is asked first. The first update after
 * loading, or a later resume, leads to HandleOfflineTime, which either adds the cash itself or
 * goes through prepareDialog to the routine HandleWelcomeBackSceneClosing. Both ways end in
 * finishSettlement, which lets pause and resume act again. The dialog's texts and its answer
 * travel through the secure preferences, while calculatedOfflineEarnings carries the amount itself
 * from the dialog's opening to its payout.
 */
#include "game/simulation/OfflineManager.h"

#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/ISceneChangeManager.h"
#include "game/foundation/ISecurePlayerPrefs.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/Service.h"
#include "game/foundation/TanteEmma.h"
#include "game/simulation/CashMoneyTransferer.h"
#include "game/simulation/ICashMoneyTransferer.h"
#include "game/simulation/IPosterBoostHandler.h"
#include "game/simulation/IdleManager.h"

#include <cmath>
#include <cstdio>

namespace
{
// The design screen the coins start on (1080 x 1920 portrait).
constexpr float kScreenWidth = 1080.f;
constexpr float kScreenHeight = 1920.f;

std::string twoDigits(int64_t value)
{
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
    return buffer;
}

double secondsSince(int64_t fromTicks, int64_t nowTicks)
{
    return engine::DeviceClock::secondsBetween(fromTicks, nowTicks);
}

ISecurePlayerPrefs& prefs()
{
    return Service<ISecurePlayerPrefs>::get();
}
} // namespace

OfflineManager* OfflineManager::find()
{
    engine::GameObject* scripts = engine::GameObject::find("Scripts");
    return scripts ? scripts->getComponent<OfflineManager>() : nullptr;
}

void OfflineManager::awake()
{
    // Stays set until the first settlement ends, so an early pause cannot overwrite oldDateTime.
    _handleOfflineTimeNotPossible = true;
    _welcomeBackDialogHandlingFinished = false;
    // The payout goes through the same coin payment as the building's, unless another payer is installed.
    CashMoneyTransferer& payer = gameObject().addComponent<CashMoneyTransferer>();
    _payer = &payer;
    if (!Service<ICashMoneyTransferer>::isInstalled())
        Service<ICashMoneyTransferer>::install(payer);
}

void OfflineManager::onDestroy()
{
    if (CashMoneyTransferer* payer = _payer.get())
        Service<ICashMoneyTransferer>::uninstall(*payer);
}

void OfflineManager::start()
{
    startPositionForMoneyToCashAnimation =
        engine::Vec3{static_cast<float>(static_cast<int>(kScreenWidth) / 2), kScreenHeight * 0.3f, 0.f};
}

void OfflineManager::update()
{
    if (waitForSceneLoaded && SaveLoadManager::SceneLoaded())
    {
        waitForSceneLoaded = false;
        HandleOfflineTime();
    }
}

void OfflineManager::onApplicationPause(bool paused)
{
    if (_handleOfflineTimeNotPossible)
        return;
    if (paused)
        oldDateTime = engine::DeviceClock::now();
    else
        HandleOfflineTime();
}

void OfflineManager::onApplicationQuit()
{
    oldDateTime = engine::DeviceClock::now();
    saveGameAndScene();
}

void OfflineManager::saveGameAndScene()
{
    Service<ISaveLoadManager>::get().Save(false, false);
}

// Figures.

double OfflineManager::roundedSeconds(double seconds)
{
    return std::nearbyint(seconds); // the default rounding mode rounds halves to even
}

IdleNumber OfflineManager::CalculateOfflineEarnings(double secondsElapsed)
{
    // Rounding comes before the test: 0.5 s becomes 0 and pays nothing, 0.6 s becomes 1 and pays a
    // full second.
    const double s = roundedSeconds(secondsElapsed);
    if (s < 1.0)
        return IdleNumber(0.0);
    const double perSecond = Service<IIdleManager>::get().CalculateIdleCash().getValue();
    // Whole cents come from rounding the amount times 100: 3 s at 1.234 is 370.2, so 370 and then
    // 3.70.
    return IdleNumber(std::nearbyint(s * perSecond * 100.0) / 100.0);
}

std::string OfflineManager::CalculateWelcomeBackTimeLabel(double secondsElapsed)
{
    const double rounded = roundedSeconds(secondsElapsed);
    if (rounded < 1.0)
        return {};
    const auto total = static_cast<int64_t>(rounded);
    const int64_t days = total / 86400;
    const int64_t hours = total % 86400 / 3600;
    const int64_t minutes = total % 3600 / 60;
    std::string label;
    if (days > 0)
        label += std::to_string(days) + "d:";
    // Once a larger unit is written the smaller ones follow even at zero, so 86405 s gives
    // "1d:00h:00m:05s", while 45 s gives just "45s".
    if (hours > 0 || !label.empty())
        label += twoDigits(hours) + "h:";
    if (minutes > 0 || !label.empty())
        label += twoDigits(minutes) + "m:";
    return label + twoDigits(total % 60) + "s";
}

int OfflineManager::answerFactor(const std::string& answer)
{
    if (answer == std::string(kAnswerPrefix) + "1")
        return 1;
    if (answer == std::string(kAnswerPrefix) + "2")
        return 2;
    return 0;
}

// Settlement.

void OfflineManager::HandleOfflineTime()
{
    // Blocks pause and resume until finishSettlement; a pause behind an open dialog would
    // otherwise move oldDateTime, and a resume would start a second settlement.
    _handleOfflineTimeNotPossible = true;
    const int64_t now = engine::DeviceClock::now();
    if (oldDateTime > now)
        oldDateTime = now;
    const double elapsed = secondsSince(oldDateTime, now);
    const double s = roundedSeconds(elapsed);
    // Earnings of a dialog that was still open when the app ended are paid with this settlement.
    const double pending = calculatedOfflineEarnings;
    // Stays 0 up to and including 120 s. The wealth factor applies to this part alone, since
    // pending was worked out in an earlier settlement.
    double earnings = 0.0;
    if (s > kMinSecondsAway)
        earnings =
            CalculateOfflineEarnings(elapsed).getValue() * Service<IPosterBoostHandler>::get().wealthBonusFactor();
    const double total = pending + earnings;
    const int minSeconds = engine::PlayerPrefs::GetInt(kMinTimeToShowDialogKey, welcomeBackMinTimeToShowDialog);
    // The dialog needs something to pay. With the preference at 300, 200 s away goes straight to
    // the cash below, but with pending earnings even 5 s opens the dialog. With the default of 10,
    // 60 s away and nothing pending opens none, because earnings are still 0.
    if (total > 0.0 && (minSeconds < s || pending > 0.0))
    {
        prepareDialog(total, CalculateWelcomeBackTimeLabel(elapsed));
        return;
    }
    if (s > kMinSecondsAway)
    {
        if (GameManager* game = GameManager::find())
            game->addCashMoney(IdleNumber(earnings));
        saveGameAndScene();
    }
    finishSettlement();
}

void OfflineManager::prepareDialog(double earnings, const std::string& label)
{
    // Holds the total, earlier pending earnings included, so it replaces the old value instead of
    // adding to it.
    calculatedOfflineEarnings = earnings;
    const std::string earningsText = IdleNumber(earnings).ToString();
    prefs().SetString(kOfflineTimeKey, label);
    prefs().SetString(kEarningsKey, earningsText);
    prefs().SetString(kDoubleEarningsKey, IdleNumber(earnings * 2.0).ToString());
    const GameManager* game = GameManager::find();
    const std::string cash = game ? game->getCashMoney().ToString() : IdleNumber(0.0).ToString();
    prefs().SetString(kSummaryKey, label + " " + ScriptTexts::Localize("offline time") + "\n" + earningsText + " " +
                                       ScriptTexts::Localize("earnings will be added to") + "\n" + cash + " " +
                                       ScriptTexts::Localize("current CASH"));
    // An answer left over from a dialog whose payout never ran must not answer this one.
    prefs().DeleteKey(kAnswerKey);
    Service<ISceneChangeManager>::get().LoadSceneAdditive(kWelcomeBackScene);
    startRoutine(HandleWelcomeBackSceneClosing(kWelcomeBackScene));
}

engine::Routine OfflineManager::HandleWelcomeBackSceneClosing(std::string sceneName)
{
    int64_t start = engine::DeviceClock::now();
    auto activeName = []
    {
        engine::Scene* active = engine::SceneManager::instance().activeScene();
        return active ? active->name() : std::string();
    };
    // The dialog has to be seen active first; testing only whether it is loaded could end the wait
    // before it has opened.
    while (activeName() != sceneName)
        co_await engine::nextFrame();
    while (SceneChangeManager::IsSceneLoaded(sceneName))
        co_await engine::nextFrame();
    const int64_t now = engine::DeviceClock::now();
    // A clock set back while the dialog was open gives zero extra seconds, not a negative number.
    start = std::min(start, now);
    const std::string answer = prefs().GetString(kAnswerKey, "");
    // Without an answer the amount stays in calculatedOfflineEarnings and joins the next
    // settlement as pending.
    if (!answer.empty())
    {
        prefs().DeleteKey(kAnswerKey);
        const int factor = answerFactor(answer);
        double amount = calculatedOfflineEarnings;
        // Zeroed before the save below, or the next settlement would take the same earnings as
        // pending again.
        calculatedOfflineEarnings = 0.0;
        // The seconds spent in the dialog are paid without the 120 s minimum and without the
        // wealth factor, but are multiplied by the answer like the rest.
        if (roundedSeconds(secondsSince(start, now)) > 0.0)
            amount += CalculateOfflineEarnings(secondsSince(start, now)).getValue();
        // The coin count grows with the cube of the factor: 200 for factor 1, 2 x 2 x 2 x 200 =
        // 1600 for factor 2.
        Service<ICashMoneyTransferer>::get().transferMoneyToCash(startPositionForMoneyToCashAnimation,
                                                                 IdleNumber(amount * factor), 1.0,
                                                                 factor * factor * factor * kCoinsPerFactorCubed, true);
        if (TanteEmma* sounds = TanteEmma::getInstance())
            sounds->PlayAudio(kWinningSound);
        saveGameAndScene();
    }
    finishSettlement();
}

void OfflineManager::finishSettlement()
{
    _handleOfflineTimeNotPossible = false;
    _welcomeBackDialogHandlingFinished = true;
}
