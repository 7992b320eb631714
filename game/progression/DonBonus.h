#pragma once
// The Don figure "DonBonus(Clone)" (template "Prefabs/DonBonus", made under "Game_UI" by the
// DonBonusController). When it starts it shows the reward DonRewardChoice chose for it. A tap opens
// the Don dialog "DonBonusScene" and plays "Close"; left alone, the intro ends after 15 s, the offer
// counts as timed out and the figure goes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "game/progression/DonRewardChoice.h"

#include <optional>
#include <string>

namespace engine
{
class Image;
class GameObject;
} // namespace engine

class DonBonus : public engine::Component
{
public:
    static constexpr const char* kObjectName = "DonBonus(Clone)";
    static constexpr const char* kBonusPref = DonRewardChoice::kBonusPref;
    static constexpr const char* kLastBonusPref = DonRewardChoice::kLastBonusPref;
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

    /// The figure of the scene, or nullptr.
    static DonBonus* findFigure();

    /// Chooses a new offer (DonRewardChoice::choose) and shows it.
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

    /// The offer shown.
    DonRewardChoice offer;

protected:
    void awake() override;
    void start() override;
    /// Keeps the glow's centre on the effect position, in the canvas's design units halved; the
    /// material is written only when that centre moved.
    void update() override;

private:
    void takeParts();
    void showReward();
    engine::Routine destroyLater();

    engine::Ref<engine::Image> _glow;
    engine::Ref<engine::GameObject> _effect;
    engine::Ref<engine::GameObject> _canvas;
    std::optional<engine::Vec4> _glowCenter;

    bool _closing = false;
    bool _tapped = false;
};
