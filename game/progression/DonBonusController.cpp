/*
 * Decides frame by frame whether a new Don figure may appear and counts down the boosts a Don has
 * granted. update() checks the conditions, and showFigure() makes the figure and raises
 * donBonusOpened, which blocks further figures until resetDonVariables() lowers it. The dialog
 * closes that loop through resetTimer() after a reward or a refusal. The time of the last Don is
 * kept in the preferences; the dialog's open flag and the reaction time live in process state,
 * outside the component.
 */
#include "game/progression/DonBonusController.h"

#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/TutorialSettings.h"
#include "game/foundation/ZylLogger.h"
#include "game/progression/DonBonus.h"
#include "game/progression/DonPanelController.h"
#include "game/progression/DonRewardChoice.h"

#include <charconv>
#include <string>

namespace
{
struct ReactionTime
{
    float seconds = 0.f;
};
} // namespace

DonBonusController* DonBonusController::find()
{
    engine::GameObject* scripts = engine::GameObject::find(GameManager::kScriptsObject);
    return scripts ? scripts->getComponent<DonBonusController>() : nullptr;
}

float& DonBonusController::reactionTimeOnClick()
{
    return engine::processState<ReactionTime>().seconds;
}

void DonBonusController::awake()
{
    Service<IDonBonusController>::install(*this);
    lastButtonClick = readLastDonBonus();
    DonPanelController::donBonusSceneOpened() = false;
}

void DonBonusController::onDestroy()
{
    Service<IDonBonusController>::uninstall(*this);
}

uint64_t DonBonusController::readLastDonBonus()
{
    const std::string text = engine::PlayerPrefs::GetString(kLastDonBonusPref, "0");
    uint64_t ticks = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The second test refuses trailing characters: "12x" parses as 12 but stops before the end. A
    // number too large for 64 bits sets error.
    if (error != std::errc{} || end != text.data() + text.size())
    {
        ZylLogger::Warning("DonBonusController: \"" + std::string(kLastDonBonusPref) +
                           "\" is no tick count; the Don counts as ready");
        return 0;
    }
    return ticks;
}

bool DonBonusController::IsButtonReady() const
{
    // Unsigned on purpose: a clock set back before the stamp wraps around and counts as ready.
    const uint64_t elapsedMs = (static_cast<uint64_t>(engine::DeviceClock::now()) - lastButtonClick) / 10000u;
    // 10,000 ticks make 1 ms and the comparison is strict: 1,200,000,000 ticks give 120,000 ms and
    // are not ready, 1,200,010,000 give 120,001 and are.
    return static_cast<double>(elapsedMs) > msToWaitBeforeNextOffer;
}

void DonBonusController::update()
{
    const float dt = static_cast<float>(engine::Time::deltaTime());
    // Below step 38 showDon is raised ahead of time, so a player who reaches 38 during this visit
    // gets the first Don without the 90 s wait. time is not reset when a Don ends: once past 90 s
    // it raises showDon again on the next frame, and the 120 s wait alone decides.
    const int step = TutorialSettings::getInstance().GetInt(kTutorialKey);
    if (step < lastTutorialStepToReachBeforeShowingDon)
        showDon = true;
    else
    {
        time += dt;
        if (time >= interpolationPeriod)
            showDon = true;
    }
    runBoostTimer(dt);
    if (showDon && step >= lastTutorialStepToReachBeforeShowingDon && IsButtonReady() && !donBonusOpened &&
        !DonPanelController::donBonusSceneOpened())
        showFigure();
}

void DonBonusController::runBoostTimer(float dt)
{
    bool* flags[] = {&_floorBoostActive,        &_elevatorBoostActive,        &_baseCarBoostActive,
                     &_premiumFloorBoostActive, &_premiumElevatorBoostActive, &_premiumBaseCarBoostActive};
    bool any = false;
    for (bool* flag : flags)
        any = any || *flag;
    if (!any)
        return;
    // The boosts share one clock, so one added 50 s after the first lasts only 10 s.
    bonusTime += dt;
    if (bonusTime < bonusDuration)
        return;
    for (bool* flag : flags)
        *flag = false;
    bonusTime = 0.f;
}

void DonBonusController::showFigure()
{
    engine::GameObject* parent = donBonusParent.get();
    if (!parent)
        return;
    // Raised only once a parent is known; without one, update() tries again on the next frame.
    donBonusOpened = true;
    engine::PlayerPrefs::SetInt(kEpicDonPref, DonRewardChoice::isDonEpic() ? 1 : 0);
    engine::Resources::instantiate(kDonTemplate, parent);
}

void DonBonusController::resetDonVariables()
{
    showDon = false;
    donBonusOpened = false;
    lastButtonClick = static_cast<uint64_t>(engine::DeviceClock::now());
    engine::PlayerPrefs::DeleteKey(kEpicDonPref);
    engine::PlayerPrefs::SetString(kLastDonBonusPref, std::to_string(lastButtonClick));
}

void DonBonusController::resetTimer()
{
    resetDonVariables();
    if (DonBonus* figure = DonBonus::findFigure())
        figure->CloseAndDestroy();
}
