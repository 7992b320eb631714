#pragma once
// The Don figure "DonBonus(Clone)" (template "Prefabs/DonBonus", made under "Game_UI" by the
// DonBonusController). When made it chooses its reward: the scene's production bottleneck (the base
// car 6, the elevator 5 or the floors 7) when there is one, else a random one of the first six,
// drawn again while it equals the last offered ("LastMaoiBonus", 0 when missing, so a first Don
// never offers cash), and stores it under "Bonus" and "LastMaoiBonus". A tap opens the Don dialog
// "DonBonusScene" and plays "Close"; left alone, the intro ends after 15 s, the offer counts as
// timed out and the figure goes.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>

class DonBonus : public engine::Component
{
public:
    static constexpr const char* kObjectName = "DonBonus(Clone)";
    static constexpr const char* kBonusPref = "Bonus";
    static constexpr const char* kLastBonusPref = "LastMaoiBonus";
    static constexpr const char* kIntroState = "DonBonusIntro";
    static constexpr const char* kCloseTrigger = "Close";
    static constexpr const char* kDonBonusScene = "DonBonusScene";
    static constexpr const char* kRemoveAdsPanel = "removeads";
    static constexpr float kIntroSeconds = 15.f;
    static constexpr const char* kFigureImageObject = "DonBonusImage";
    static constexpr const char* kAmountFrameObject = "AmountFrame";
    static constexpr const char* kAmountTextObject = "AmountText";
    static constexpr const char* kGlowObject = "Glow";
    static constexpr const char* kEffectPositionObject = "EffectPosition";
    static constexpr const char* kGlowCenterProperty = "center";
    /// The scene's canvas whose scale the glow's centre is measured in.
    static constexpr const char* kCanvasObject = "Canvas";

    /// The figures of the scene that decide the bottleneck.
    struct Production
    {
        double entranceMoney = 0.0;
        double transportCapacity = 0.0;
        double bucketMoney = 0.0;
        double elevatorCapacity = 0.0;
        double floors = 0.0;
        double elevator = 0.0;
        double base = 0.0;
    };
    /// 6 (base car), 5 (elevator), 7 (floors) or 0 (no bottleneck).
    static int calculateProductionDifferences(const Production& p);
    /// The figures of the open business scene.
    static Production readProduction();

    /// The figure of the scene, or nullptr.
    static DonBonus* findFigure();

    void setNewDonBonus();
    void OnDonBonusClicked();
    void DonBonusDenied();
    void Close();
    void CloseAndDestroy();
    void SelfDestruct();
    void openShop();

    /// Don rewards granted, counted for the daily quests.
    static int getDonBoostCounter() { return donQuestCounter(); }
    static void setDonBoostCounter(int counter) { donQuestCounter() = counter; }
    static void resetDonBoostCounter() { donQuestCounter() = 0; }
    static int& donQuestCounter();

    int lowestProduction = 0;
    bool epicDon = false;
    /// The offered reward's index.
    int offered = 0;

protected:
    void awake() override;
    void start() override;
    /// Keeps the glow's centre on the effect position, in the canvas's design units halved.
    void update() override;

private:
    int chooseReward();
    void showReward(int index);
    engine::Routine destroyLater();

    bool _closing = false;
    bool _tapped = false;
};
