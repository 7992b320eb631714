/*
 * Runs the Don dialog from the offer to its answer. awake() reads the reward and its epic flag
 * from the preferences, fills the window and binds the buttons. From there one of two paths ends
 * the offer: a watched video leads through OnVideoWatched() to the grant, the save and the
 * congratulation, while the exit button or a failed video leads through CloseScene() to a decline.
 * _answered lets only the first of them through, and both restart the controller's wait for the
 * next Don. donBonusSceneOpened() keeps new figures away meanwhile.
 */
#include "game/progression/DonPanelController.h"

#include "engine/anim/Animator.h"
#include "engine/core/ChildLookup.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ProcessState.h"
#include "game/foundation/BoostInfo.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IBoostManager.h"
#include "game/foundation/IChestManager.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/IdleCashProgressController.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"
#include "game/progression/DonBonus.h"
#include "game/progression/DonBonusController.h"
#include "game/simulation/IdleManager.h"

namespace
{
struct SceneOpened
{
    bool value = false;
};

/// What each reward shows as its amount and what it grants: normal Don, epic Don.
struct Grant
{
    const char* amountText[2];
    double amount[2];
    const char* boostName[2];
};
// A row's position is the reward's index in DonRewards, so the order must follow those indexes.
// The epic flag picks the entry of each pair: the row with "x4" and "x10" multiplies by 4 or by
// 10. Cash has the empty row because its amount is computed in fillContent().
constexpr Grant kGrants[] = {
    {{"", ""}, {0, 0}, {"", ""}},
    {{"x4", "x10"}, {4, 10}, {"15mx4", "15mx10"}},
    {{"x50", "x100"}, {50, 100}, {"20sx50", "20sx100"}},
    {{"25", "50"}, {25, 50}, {"", ""}},
    {{"Common", "Rare"}, {0, 0}, {"", ""}},
    {{"x1000", "x2000"}, {1000, 2000}, {"", ""}},
    {{"x1000", "x2000"}, {1000, 2000}, {"", ""}},
    {{"x10", "x20"}, {10, 20}, {"", ""}},
};
// 15 minutes and 20 seconds, the same lengths the boost names in kGrants begin with ("15mx4",
// "20sx50").
constexpr float kPowerUpSeconds = 900.f;
constexpr float kPowerUp2Seconds = 20.f;

struct SceneTime
{
    const char* sceneId;
    float seconds;
};
// Searched from the top, and the first available scene wins, so the order decides: with F1 and B1
// both available the result is 7200 s, not 2700 s.
constexpr SceneTime kIdleTimes[] = {{"F1", 7200.f}, {"E1", 6300.f}, {"D1", 4500.f}, {"B1", 2700.f}};
constexpr float kA1TenthFloorSeconds = 1800.f;
constexpr int kA1TenthFloor = -10;
} // namespace

bool& DonPanelController::donBonusSceneOpened()
{
    return engine::processState<SceneOpened>().value;
}

float DonPanelController::idleTimeEarnedForScene()
{
    GameManager* game = GameManager::find();
    if (!game)
        return kDefaultIdleTimeEarned;
    // An unlocked floor -10 in A1 takes precedence over the table; if it is locked or missing, the
    // search below still applies.
    if (game->getActiveSceneId() == "A1")
        if (IdleManager* idle = IdleManager::find())
            if (FloorIdleProps* tenth = idle->floorIdleProps(kA1TenthFloor); tenth && tenth->unlocked)
                return kA1TenthFloorSeconds;
    for (const SceneTime& entry : kIdleTimes)
        if (game->isSceneAvailable(entry.sceneId))
            return entry.seconds;
    return kDefaultIdleTimeEarned;
}

void DonPanelController::awake()
{
    PanelControllerBase::awake();
    // epicDon, IdleTimeEarned and _bonus must be set before fillContent(), which chooses pictures
    // and amounts from them and computes the cash.
    epicDon = engine::PlayerPrefs::GetInt(DonBonusController::kEpicDonPref, 0) == 1;
    IdleTimeEarned = idleTimeEarnedForScene();
    if (!engine::PlayerPrefs::HasKey(DonBonus::kBonusPref))
        engine::PlayerPrefs::SetString(DonBonus::kBonusPref, "Cash");
    _bonus = engine::PlayerPrefs::GetString(DonBonus::kBonusPref);
    fillContent();
    _bonusButton = engine::componentNamed<engine::Button>(gameObject(), kBonusButtonObject);
    if (engine::Button* bonus = _bonusButton.get())
        bindClick(*bonus, [this] { OnBonusButtonClicked(); });
    if (engine::Button* exit = exitButton.get())
        bindExitClick(*exit);
    if (auto* shop = engine::componentNamed<engine::Button>(gameObject(), kShopButtonObject))
        bindClick(*shop, [this] { openShop(); });
    donBonusSceneOpened() = true;
    // The icon is visible by default, so only owners of remove-ads need the bool changed.
    if (Service<IShopItemsManager>::get().getRemoveAds())
        if (auto* animator = gameObject().getComponent<engine::Animator>())
            animator->setBool(kVideoBool, false);
    if (epicDon)
        for (const char* part : kGoldenParts)
            if (auto* image = engine::componentNamed<engine::Image>(gameObject(), part))
                image->setSprite(engine::spriteFromPath(std::string("Sprites/DonBonus/Golden") + part));
}

void DonPanelController::onDestroy()
{
    // Covers a dialog that goes without an answer; a flag left true would stop the controller's
    // update() from making figures.
    donBonusSceneOpened() = false;
    PanelControllerBase::onDestroy();
}

engine::Button* DonPanelController::getExitButton()
{
    return engine::componentNamed<engine::Button>(gameObject(), kExitButtonObject);
}

void DonPanelController::fillContent()
{
    const std::string look = epicDon ? "Sprites/DonBonus/PremiumContent_" : "Sprites/DonBonus/Content_";
    const std::string floorSprite = look + "FloorBoost";
    std::optional<DonReward> reward = DonRewards::byName(_bonus);
    // A stored name that DonRewards doesn't know gets the floor boost's picture with a fallback
    // text.
    if (!reward)
    {
        ZylLogger::Error("Didnt found don bosst prefab, value = " + _bonus);
        showContent(floorSprite, kFallbackText, "", true);
        return;
    }
    _index = reward->index;
    const Grant& grant = kGrants[_index];
    if (_index != DonRewards::kCash)
    {
        // The duration line belongs to rewards from elevatorBoostIndex upward; it shows the
        // controller's bonusDuration, which doesn't apply to the power-ups with their own 900 s
        // and 20 s.
        showContent(look + reward->name, ScriptTexts::Localize(reward->dialogKey), grant.amountText[epicDon ? 1 : 0],
                    _index >= DonRewards::elevatorBoostIndex);
        return;
    }
    GameManager* game = GameManager::find();
    const GameManager::Location city = game ? game->getCurrentLocation() : GameManager::Location::UnknownLocation;
    const int cityNumber = static_cast<int>(city);
    IdleCashProgressController* progress = IdleCashProgressController::GetInstance();
    const double perSecond =
        progress && cityNumber >= 1 && cityNumber <= 4 ? progress->getTotalIdleCashForLocation(city) : 0.0;
    // Computed once, so the sum shown is the sum grant() pays out even if income changes while the
    // dialog is open. Without a progress controller, or with a city outside 1 to 4, it is 0.
    donBonusCash = IdleNumber(perSecond * IdleTimeEarned * (epicDon ? 1.0 : 2.0));
    if (cityNumber < 1 || cityNumber > 4)
        showContent(floorSprite, kFallbackText, "", false);
    else
        showContent(look + "Cash" + std::to_string(cityNumber), donBonusCash.ToString(), "", false);
}

void DonPanelController::showContent(const std::string& spritePath, const std::string& text, const std::string& amount,
                                     bool duration)
{
    if (auto* image = engine::componentNamed<engine::Image>(gameObject(), kContentImageObject))
        image->setSprite(engine::spriteFromPath(spritePath));
    if (auto* content = engine::componentNamed<engine::Text>(gameObject(), kContentTextObject))
        content->setText(text);
    if (auto* amountText = engine::componentNamed<engine::Text>(gameObject(), kContentAmountObject))
        amountText->setText(amount);
    if (auto* durationText = engine::componentNamed<engine::Text>(gameObject(), kDurationTextObject))
    {
        durationText->gameObject().setActive(duration);
        const DonBonusController* controller = DonBonusController::find();
        durationText->setText(BoostInfo::TimeSpanToString(controller ? controller->bonusDuration : 60.f));
    }
}

void DonPanelController::OnBonusButtonClicked()
{
    if (_requested || DoubleClickSuppressor::suppress())
        return;
    // Stays raised, so one dialog requests at most one video.
    _requested = true;
    if (engine::Button* bonus = _bonusButton.get())
        bonus->setInteractable(false);
    RewardedVideoRequest::Status status = _video.watch(
        *this, "DonBonus", VideoRequestors::DonBonus, [this](const std::string&) { OnVideoWatched(true, ""); },
        [this](const std::string& reason) { OnVideoWatched(false, reason); });
    // With no ad ready the failure is answered here at once; should the callback report it as
    // well, _answered drops the second answer.
    if (status == RewardedVideoRequest::Status::NoAdReady)
        OnVideoWatched(false, "no video is ready");
}

void DonPanelController::OnVideoWatched(bool success, const std::string& rewardNameOrErrorDescription)
{
    if (_answered)
        return;
    // _answered must still be false here: CloseScene() returns at once when it is true and raises
    // it itself, so raising it earlier would leave the dialog open after a failed video.
    if (!success)
    {
        ZylLogger::Warning("DonBonusPanelController.OnVideoWatched() Error:" + rewardNameOrErrorDescription);
        CloseScene();
        return;
    }
    _answered = true;
    setBonusToRetrieve();
    sendDonEvent(true);
    Service<IEventTrackingBase>::get().startAdsetsEventRequest(VideoRequestors::DonBonus, false, true, true, true);
    donBonusSceneOpened() = false;
}

void DonPanelController::setBonusToRetrieve()
{
    DonBonusController* controller = DonBonusController::find();
    // The grant comes before the save, so its effect is in place when Save() runs. Its result is
    // the number for the congratulation: 25 for a normal Don's boss money, 0 for boosts and
    // chests.
    const double amount = grant(_index);
    ++DonBonus::donQuestCounter();
    if (controller)
        controller->resetTimer();
    Service<ISaveLoadManager>::get().Save(true, false);
    // all() must list the rewards in index order for this to name the right congratulation.
    const DonReward& reward = DonRewards::all()[static_cast<size_t>(_index)];
    if (SceneChangeManager* scenes = _SceneChangeManager.get())
        scenes->ReplaceAdditiveSceneAndStartCongratulation(CongratulationsInfo(
            epicDon ? reward.epicCongratulationName : reward.congratulationName, IdleNumber(amount)));
}

double DonPanelController::grant(int index)
{
    const int look = epicDon ? 1 : 0;
    const Grant& g = kGrants[index];
    DonBonusController* controller = DonBonusController::find();
    switch (index)
    {
    case DonRewards::kCash:
        if (GameManager* game = GameManager::find())
            game->addCashMoney(donBonusCash);
        return donBonusCash.getValue();
    case DonRewards::kPowerUp:
    case DonRewards::kPowerUp2:
        Service<IBoostManager>::get().addBoostToList(
            BoostInfo(g.boostName[look], 1, static_cast<int>(g.amount[look]),
                      index == DonRewards::kPowerUp ? kPowerUpSeconds : kPowerUp2Seconds));
        return 0.0;
    case DonRewards::kBossMoney:
        GameManager::addBossMoney(IdleNumber(g.amount[look]));
        return g.amount[look];
    case DonRewards::kChest:
        epicDon ? Service<IChestManager>::get().addRareChest() : Service<IChestManager>::get().addCommonChest();
        return 0.0;
    // This case and those below raise a flag on the controller, whose runBoostTimer() clears it
    // again. The default case is the floor boost.
    case DonRewards::elevatorBoostIndex:
        if (controller)
            epicDon ? controller->addPremiumTrainBoost() : controller->addTrainBoost();
        return 0.0;
    case DonRewards::baseBoostIndex:
        if (controller)
            epicDon ? controller->addPremiumShipBoost() : controller->addShipBoost();
        return 0.0;
    default:
        if (controller)
            epicDon ? controller->addPremiumFloorBoost() : controller->addFloorBoost();
        return 0.0;
    }
}

void DonPanelController::sendDonEvent(bool offerTaken)
{
    Service<IEventTrackingBase>::get().startDonBonusEventRequest(_bonus, offerTaken, epicDon,
                                                                 DonBonusController::reactionTimeOnClick());
}

void DonPanelController::DeclineOffer()
{
    sendDonEvent(false);
    if (DonBonusController* controller = DonBonusController::find())
        controller->resetTimer();
}

void DonPanelController::OnExitButtonClicked()
{
    if (DoubleClickSuppressor::suppress())
        return;
    CloseScene();
}

// Only the first answer counts: an exit tap after a reward, or a late video result after an exit,
// does nothing.
void DonPanelController::CloseScene()
{
    if (_answered)
        return;
    _answered = true;
    // resetTimer() inside DeclineOffer() closes the figure too, but only if a controller is found;
    // this call doesn't depend on one.
    if (DonBonus* figure = DonBonus::findFigure())
        figure->CloseAndDestroy();
    DeclineOffer();
    donBonusSceneOpened() = false;
    if (SceneChangeManager* scenes = _SceneChangeManager.get())
        scenes->UnloadScene(kSceneName);
}

void DonPanelController::openShop()
{
    if (DoubleClickSuppressor::suppress())
        return;
    // Leaves _answered untouched, because a visit to the shop neither takes nor declines the
    // offer.
    if (SceneChangeManager* scenes = _SceneChangeManager.get())
        scenes->LoadShopWithPanel(DonBonus::kRemoveAdsPanel);
}
