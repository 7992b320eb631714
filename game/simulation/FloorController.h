#pragma once
// The floor grid "HellFloorgrid" of a business building: its children are the floor objects, top
// floor first, each with a FloorIdle and a FloorEffects. It lays the floors out as unlocked or
// locked, shows the unlock panel on the first locked floor with its cash and boss-money prices,
// performs the purchase, announces every unlocked floor with "NFUL" (payload: the floor's
// thisIdle) and numbers the elevator plates.
//
// A bought floor is marked unlocked in its FloorIdleProps record and the game is saved the moment
// it is paid for; its "Buy" animation and the "NFUL" broadcast at the animation's end keep their
// timing, so an app killed during the animation keeps both the payment and the floor.
//
// Lifecycle: awake finds its references, subscribes to "NFUL" and asks for a premium price; start
// lays the floors out from their records (each unlocked floor plays "AlreadyUnlocked", whose end
// broadcasts "NFUL" for it) and wires the first locked floor's panel; update refreshes the panel's
// prices; onDestroy removes the handlers and the subscription. It also serves the HUD's production
// button (bound in start, unbound in onDestroy).
#include "engine/core/Bus.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/IdleNumber.h"

#include <optional>
#include <string>

namespace engine
{
class Button;
class RectTransform;
class Text;
} // namespace engine

class FloorIdle;
class FloorIdleProps;
class HouseController;

class FloorController : public engine::Component
{
public:
    static constexpr const char* kNewFloorUnlockedEvent = "NFUL";
    static constexpr const char* kGridObject = "HellFloorgrid";
    static constexpr const char* kFloorNamePrefix = "Floor -";
    static constexpr const char* kMoneyBucket = "MoneyBucket";
    static constexpr const char* kLockedSymbol = "FloorLockedSymbol";
    static constexpr const char* kWorker = "Worker";
    static constexpr const char* kLevelButton = "LevelButton";
    static constexpr const char* kManager = "Manager";
    static constexpr const char* kNumberPlate = "ElevatorNumberPlate";
    static constexpr const char* kCashButton = "UnlockWithCashButton";
    static constexpr const char* kSuperCashButton = "UnlockWithSCButton";
    static constexpr const char* kText = "Text";
    static constexpr const char* kBuyTrigger = "Buy";
    static constexpr const char* kAlreadyUnlockedTrigger = "AlreadyUnlocked";
    static constexpr const char* kNotEnoughMoneyScene = "NotEnoughMoney";
    static constexpr const char* kNotEnoughBossMoneyScene = "NotEnoughBossMoney";
    static constexpr const char* kCashBoostScene = "CashBoostScene";
    static constexpr const char* kIdleOverviewScene = "IdleOverviewScene";
    static constexpr const char* kIdleOverviewButton = "Game_UI/Bottom/IdleOverviewButton";
    /// Buying this floor in the first business shows the invite hint on the HUD's social button.
    static constexpr const char* kInviteHintFloor = "Floor -6";
    static constexpr const char* kInviteHintScene = "Scene_A1";
    static constexpr const char* kSocialButton = "Game_UI/SocialButton";
    static constexpr const char* kTutorialArrow = "TutorialArrow";
    /// Every floor whose thisIdle is a multiple of this opens the cash-boost offer once bought.
    static constexpr int kCashBoostFloorStep = 5;
    /// Buying this floor asks for a rating ("FeedbackScene") until the player has answered.
    static constexpr int kFeedbackFloor = -7;
    static constexpr const char* kFeedbackScene = "FeedbackScene";
    static constexpr float kSuperCashRefreshSeconds = 1.f;
    /// Buying this floor of this scene while its tutorial step is at most kMainTutorialLastUnlockStep
    /// (and the scene never had a prestige) stores kMainTutorialUnlockedStep and moves the tutorial on.
    static constexpr const char* kMainTutorialFloor = "Floor -2";
    static constexpr const char* kMainTutorialScene = "A1";
    static constexpr int kMainTutorialLastUnlockStep = 24;
    static constexpr int kMainTutorialUnlockedStep = 23;

    /// Prepares the first locked floor: wires its panel and remembers it.
    void SetUnlockPanelStatus();
    /// Shows the unlocked floors (and `floorTransform2BeUnlocked`) with their plates numbered by
    /// grid position, the first closed floor with its panel, and hides every later floor.
    void SetFloorActiveStateAndElevatorPlateNames(engine::GameObject* floorTransform2BeUnlocked);

    /// The cash and boss-money prices of the floor to unlock (0 when every floor is unlocked).
    IdleNumber getUnlockCash();
    IdleNumber getUnlockSuperCash();
    /// The bucket money of every unlocked floor added up.
    IdleNumber getMoneyOfAllBuckets();
    /// The deepest unlocked floor; nullptr when none is.
    FloorIdle* getLastUnlockedFloorIdle();
    int getNumUnlockedFloors() const { return _numUnlockedFloors; }
    /// The rectangle of the deepest unlocked floor, and of the first locked one; nullptr when none.
    engine::RectTransform* bottomFloor() const;
    engine::RectTransform* firstLockedRT() const;
    /// The floor to unlock; nullptr when every floor is unlocked.
    engine::GameObject* getFloorToUnlock() const { return _floorToUnlockTransform.get(); }
    int getFloorToBeUnlockedIndex() const { return floorToBeUnlocked; }
    int getThisIdleOfFloorToBeUnlocked() const { return thisIdleOfFloorToBeUnlocked; }
    engine::GameObject* getFloorTransform(const std::string& name) const;
    HouseController* getHouseController() const { return _houseController.get(); }

    /// The unlocked look: bucket, worker and level button shown, lock hidden, "AlreadyUnlocked" set.
    void UnlockFloor(engine::GameObject& floor);
    /// The locked look: bucket, worker and level button hidden, lock shown.
    void LockFloor(engine::GameObject& floor);
    /// Completes the purchase of the remembered floor (paid already): marks it unlocked, saves,
    /// starts its "Buy" animation and gives it the unlocked look. Nothing without a floor.
    void UnlockFloor();

    /// The end of a "Buy" animation: HUD back, the floor announced, the cash-boost offer on every
    /// fifth floor.
    void handleUnlockedFloorAfterAnimationFinished(engine::GameObject& floor);
    /// Asks the floor's record to mark itself, broadcasts "NFUL", prepares the next floor.
    void setUnlockedFloorVariables(engine::GameObject& floor);

    /// The panel's buttons (debounced): pay and complete, or open the matching "not enough" scene.
    void OnUnlockWithCashClicked();
    void OnUnlockWithSuperCashClicked();
    /// The HUD's production button (debounced): opens "IdleOverviewScene" with this grid.
    void OnIdleOverviewButtonClicked();

    /// The record of grid child `index`; nullptr past the records.
    static FloorIdleProps* recordOfChild(int index);
    static int recordCount();
    static void setHudButtonsInteractable(bool interactable);

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    struct FirstLocked
    {
        engine::GameObject* floor = nullptr;
        int index = -1;
    };
    FirstLocked FirstLockedTransform();
    void showManagers();
    void showInviteHint(engine::GameObject& floor);
    void moveMainTutorialOn();
    void removePanelHandlers();
    void wirePanel(engine::GameObject& panel);
    void refreshPrices();
    int laidOutCount() const;
    static void setChildActive(engine::GameObject& floor, const char* child, bool active);
    static void playClickSound();

    engine::Ref<engine::GameObject> floorgridTransform;
    int _numUnlockedFloors = 0;
    int floorToBeUnlocked = -1;
    engine::Ref<engine::GameObject> _floorToUnlockTransform;
    int thisIdleOfFloorToBeUnlocked = 0;
    engine::Ref<engine::GameObject> _buttonTransform4Handler;
    engine::Ref<engine::Button> cashButton;
    engine::Ref<engine::Button> superCashButton;
    int _cashListener = 0;
    int _superCashListener = 0;
    engine::Ref<engine::Text> cashButtonText;
    engine::Ref<engine::Text> superCashButtonText;
    IdleNumber unlockSuperCash{0.0};
    bool _superCashCalcNeeded = true;
    /// The unlock price on the cash button, set again only when it changes.
    std::optional<IdleNumber> _shownUnlockCash;
    double lastTime = -2.0;
    engine::Ref<HouseController> _houseController;
    engine::Bus::SubscriptionId _newFloorSubscription = 0;
    engine::Ref<engine::Button> _idleOverviewButton;
    int _idleOverviewListener = 0;
};
