#pragma once
// The Don's scheduler on "Scripts" of a business scene. Once the first business's tutorial has
// reached step 38 it shows the Don figure ("Prefabs/DonBonus", made as "DonBonus(Clone)" under
// "Game_UI"): the first one of a scene visit after 90 s of game time, each next one no earlier than
// 120 s (device clock) after the previous ended, across restarts ("LastDonBonus"; a clock set back
// counts as ready), never while a figure or the Don dialog exists. Whether a Don is epic is rolled
// (DonRewardChoice::isDonEpic) when its figure is made and stored as "EpicDon". It also keeps the
// production boosts a Don grants: the six flags end together 60 s of game time after the first was set.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/IDonBonusController.h"

#include <cstdint>

namespace engine
{
class GameObject;
}

class DonBonusController : public engine::Component, public IDonBonusController
{
public:
    static constexpr const char* kLastDonBonusPref = "LastDonBonus";
    static constexpr const char* kEpicDonPref = "EpicDon";
    static constexpr const char* kDonTemplate = "Prefabs/DonBonus";
    static constexpr const char* kTutorialKey = "A1";
    static constexpr int lastTutorialStepToReachBeforeShowingDon = 38;

    /// The DonBonusController on the active object "Scripts", or nullptr.
    static DonBonusController* find();

    bool floorBoostActive() const override { return _floorBoostActive; }
    bool elevatorBoostActive() const override { return _elevatorBoostActive; }
    bool baseCarBoostActive() const override { return _baseCarBoostActive; }
    bool premiumFloorBoostActive() const override { return _premiumFloorBoostActive; }
    bool premiumElevatorBoostActive() const override { return _premiumElevatorBoostActive; }
    bool premiumBaseCarBoostActive() const override { return _premiumBaseCarBoostActive; }
    void addFloorBoost() { _floorBoostActive = true; }
    void addTrainBoost() { _elevatorBoostActive = true; }
    void addShipBoost() { _baseCarBoostActive = true; }
    void addPremiumFloorBoost() { _premiumFloorBoostActive = true; }
    void addPremiumTrainBoost() { _premiumElevatorBoostActive = true; }
    void addPremiumShipBoost() { _premiumBaseCarBoostActive = true; }

    /// More than 120,000 ms since the last Don ended (a clock set back counts as ready).
    bool IsButtonReady() const;
    /// The end of a Don: the wait starts now (also stored under "LastDonBonus").
    void resetDonVariables();
    /// resetDonVariables, then the figure (when one exists) closes and goes.
    void resetTimer();
    /// Seconds the player took to tap the last figure (15 for a time-out).
    static float& reactionTimeOnClick();

    uint64_t lastButtonClick = 0;
    float msToWaitBeforeNextOffer = 120000.f;
    float interpolationPeriod = 90.f;
    float time = 0.f;
    bool showDon = false;
    bool donBonusOpened = false;
    float bonusDuration = 60.f;
    float bonusTime = 0.f;
    /// The object the figure is made under ("Game_UI").
    engine::Ref<engine::GameObject> donBonusParent;

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void runBoostTimer(float dt);
    void showFigure();
    static uint64_t readLastDonBonus();

    bool _floorBoostActive = false;
    bool _elevatorBoostActive = false;
    bool _baseCarBoostActive = false;
    bool _premiumFloorBoostActive = false;
    bool _premiumElevatorBoostActive = false;
    bool _premiumBaseCarBoostActive = false;
};
