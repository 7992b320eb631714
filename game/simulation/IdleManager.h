#pragma once
// The idle state and idle cash of a business building, on its object "Scripts": the floor records
// (HellIdles, floor -1 first), the elevator and base records, the building's x2 video boost and the
// stamp of a running fast-forward. It computes the idle cash per second (the smallest of the three
// stage productions, with the boost factors, divided by 5), the total boost factor that live income
// reads, runs the x2 video boost and the fast-forward (time scale 4 for 60 real seconds, then a
// 300 s wait), drives the boost run loop once per frame and answers the unlock price tables.
// It builds fresh records for a new scene save, writes and reads the scene save
// (IdleManagerSaves.cpp) and exchanges the scene's SceneInfo record. While it lives it is
// Service<IIdleManager> (a business scene is open) and, through its stage-record view,
// Service<IStageRecords>.
//
// Sources: IdleManager.cpp (set-up, records, per-frame work), IdleManagerCash.cpp (idle cash and
// boost factors), IdleManagerBoosts.cpp (x2 boost, fast-forward, buttons), IdleManagerLookups.cpp
// (prices, fill levels, quest counters), IdleManagerSaves.cpp.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "game/foundation/BoostInfo.h"
#include "game/foundation/DirtyFlagContainer.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IIdleManager.h"
#include "game/foundation/NegativeIndexList.h"
#include "game/foundation/RewardedVideoRequest.h"
#include "game/simulation/BaseIdleProps.h"
#include "game/simulation/ElevatorIdleProps.h"
#include "game/simulation/FloorIdleProps.h"
#include "game/simulation/IStageRecords.h"
#include "game/simulation/IdleBaseTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class AudioSource;
class Button;
class GameObject;
class Text;
} // namespace engine

struct SaveData;
class FloorIdle;
class ElevatorController;
class MoneyTransportController;

class IdleManager : public engine::Component, public IIdleManager
{
public:
    static constexpr const char* X2BoostName = "x2";
    static constexpr int dividendIdleCash = 5;
    static constexpr int FastForwardBoostTimeInSeconds = 60;
    static constexpr int FastForwardWaitTimeInSeconds = 300;
    static constexpr int bouncingArrowForBoostStartTime = 360;
    static constexpr float kX2BoostSeconds = 7200.f;
    static constexpr double kFastForwardTimeScale = 4.0;

    static constexpr const char* kFloorGridObject = "HellFloorgrid";
    static constexpr const char* kElevatorObject = "Elevator";
    static constexpr const char* kBaseObject = "Sky";
    static constexpr const char* kBoostButtonObject = "BoostButton";
    static constexpr const char* kFastForwardButtonObject = "FastForwardBoostButton";
    static constexpr const char* kButtonChild = "Button";
    static constexpr const char* kBoostTextChild = "BoostText";
    static constexpr const char* kFastForwardLabelChild = "Label";
    static constexpr const char* kFastForwardIconChild = "ButtonIconImage";
    /// The tutorial-store entry of the main tutorial's step; the hint arrow waits until it is past 37.
    static constexpr const char* kMainTutorialEntry = "A1";
    static constexpr int kHintArrowTutorialStep = 37;
    static constexpr const char* kBoostScene = "BoostScene";

    /// The IdleManager on the active object "Scripts", or nullptr.
    static IdleManager* find();

    // Scene records.
    void setSceneInfos(SceneInfo& record) override;
    void initFromSceneInfo(SceneInfo& record) override;
    int calcNumUnlockerdFloors() const;
    /// Recomputes the idle cash and stores it as the scene state's idle cash.
    void setIdleCashAfterHiringManager();

    // Idle cash (per second).
    IdleNumber CalculateIdleCash() override;
    IdleNumber getCurrentIdleCash() const override { return currentIdleCash.value_or(IdleNumber(0.0)); }
    IdleNumber CalculateFloorIdleCash(bool x2BoostActive);
    IdleNumber CalculateElevatorIdleCash(bool x2BoostActive);
    IdleNumber CalculateBaseIdleCash(bool x2BoostActive);
    IdleNumber getCurrentFloorCashProduction() const { return currentFloorIdleCash.value_or(IdleNumber(0.0)); }
    IdleNumber getCurrentElevatorCashProduction() const { return currentElevatorIdleCash.value_or(IdleNumber(0.0)); }
    IdleNumber getCurrentBaseCashProduction() const { return currentBaseIdleCash.value_or(IdleNumber(0.0)); }
    /// One floor: 0 when locked or without a manager, else its production, doubled with x2.
    IdleNumber CalculateFloorIdleCash(int thisIdle, bool x2BoostActive);
    /// One floor's production; recomputed only when its level changed since the last call.
    IdleNumber CalculateFloorIdleCashWithoutBoosts(int thisIdle);
    /// The cached production, computed first only when the floor has none.
    IdleNumber GetDirtyFloorIdleCashWithoutBoosts(int thisIdle);
    IdleNumber GetDirtyFloorIdleCash(int thisIdle, bool x2BoostActive);
    /// Forgets every floor's cached production and the floors' sum: the next computation reads
    /// the stage values afresh.
    void clearCachedFloorIdleCash() override;
    IdleNumber CalculateElevatorIdleCashWithoutBoosts();
    IdleNumber CalculateBaseIdleCashWithoutBoosts();
    IdleNumber calculateFloorIdleCashWithoutBoosts();
    /// The smallest stage production without doubling, manager checks, card or boost factors.
    IdleNumber calculateIdleCashWithoutBoosts() override;
    static bool isSmallest(const IdleNumber& valueToProof, const IdleNumber& firstReferenceValue,
                           const IdleNumber& secondReferenceValue);

    // Floor figures at a level (prestige included); without a level, the floor's current level.
    IdleNumber calculateFloorMoneyToAdd4CurrentLevel(int thisIdle, int level);
    IdleNumber calculateFloorAddTime4CurrentLevel(int thisIdle, int level);
    IdleNumber calculateFloorEarnTime4CurrentLevel(int thisIdle, int level);
    IdleNumber calculateFloorAmountOfWorkers4CurrentLevel(int thisIdle, int level);
    IdleNumber calculateFloorMoneyToAdd4CurrentLevel(int thisIdle);
    IdleNumber calculateFloorAddTime4CurrentLevel(int thisIdle);
    IdleNumber calculateFloorEarnTime4CurrentLevel(int thisIdle);
    IdleNumber calculateFloorAmountOfWorkers4CurrentLevel(int thisIdle);
    /// workers x CAPACITY / (CAPACITY / EARN_TIME + MOVE_TIME), prestige not included, no cache.
    IdleNumber calcFloorEarnings(int thisIdle, int idleLevel);
    double getAmountOfBaseWorkers4Level(int level);

    // Boost factors.
    /// T x P x S: the boosts, the friends' factor and the skill factors.
    IdleNumber getTotalBoostsFactor(bool x2VideoBoostIncluded);
    /// (2 with the flag and a running x2 boost) x the running boosts' factor x (2 with the all-time cash boost).
    int getTotalBoostsFactorWithoutSkills(bool x2VideoBoostIncluded);
    IdleNumber getTotalSkills4BoostFactor();
    double getTotalSkillTreeLocationBoost();

    // x2 video boost.
    bool isVideoBoostActive() { return getRemainingBoostTimeInSeconds() > 0.f; }
    float getRemainingBoostTimeInSeconds() { return boostInfo.getRemainingBoostTimeInSeconds(); }
    std::string getRemainingBoostString() { return boostInfo.ToString(); }
    BoostInfo& GetBoostInfo() { return boostInfo; }
    void setBoostInfo(const BoostInfo& info) { boostInfo = info; }
    /// One watched x2 video: 7200 s more (started when not running), counted for the daily quest.
    void addBoost();
    bool isAnyBoostActive();

    // Fast-forward.
    /// Time scale 4 from now for 60 real seconds.
    void StartFastForwardBoost();
    /// Time scale 1 and the 300 s wait from now.
    void EndFastForwardBoost();
    int64_t getStartTimeTicksOfFastForwardBoost() const { return startTimeTicksOfFastForwardBoost; }
    /// The save system's load: a positive stamp makes the time scale 4, else 1.
    void setStartTimeTicksOfFastForwardBoost(int64_t t);
    /// Real seconds since the last fast-forward ended, while its wait lasts; none otherwise.
    static std::optional<double> fastForwardWaitElapsed();

    // Buttons and video callbacks.
    void OnBoostButtonClicked();
    void OnFastForwardBoostButtonClicked();
    void FastForwardButtonClicked();
    void OnVideoWatched(bool success, const std::string& rewardNameOrErrorDescription);
    void activateNoConnectionPanel();
    void handleBoostText();

    // Stage records.
    /// The floor record of negative index thisIdle (-1 the first), or nullptr.
    FloorIdleProps* floorIdleProps(int thisIdle);
    void OnFloorManagerIndexDeleted(int sellManagerIndex);
    /// Rebuilds the negative-index view over HellIdles (after the list was replaced).
    void resetNegativeIndexList4Idles();
    bool isAnyFloorManagerUsing(int index) const;

    // Lookups.
    /// The FloorIdle of grid child -thisIdle-1; nullptr for thisIdle 0 or above or no such child.
    FloorIdle* getFloorIdle(int thisIdle);
    IdleNumber getUnlockCash(int thisIdle);
    IdleNumber getUnlockSuperCash(int thisIdle);
    /// The sprite index for a fill level: 0 empty, else the smallest i >= 1 with money <= i x step.
    int getLiftFillLevelBackgroundsIndex(const IdleNumber& money, const IdleNumber& capacity) const;
    int getLiftFillLevelBackgroundsIndex4Elevator(const IdleNumber& money);
    int getFillLevelBackgroundsIndex4TransferStation(const IdleNumber& money);
    /// The cash price of a business scene (exact id; unknown ids cost 0).
    static IdleNumber getSceneUnlockCosts(const std::string& sceneId);
    static IdleNumber getLocationUnlockCosts(GameManager::Location location);
    /// The city whose cash pays for unlocking the given city.
    static GameManager::Location getLocationUnlockCostsLocation(GameManager::Location location);

    // Blockades (IdleManagerBlockades.cpp).
    /// Every fifth floor from the sixth (-6, -11, ...) needs one, unless the barrier remover is owned.
    static bool FloorNeedsBlockade(int thisIdle);
    /// (|thisIdle| - 1) / 5: 1 for floor -6, 2 for -11; 0 for floors -1 to -5.
    static int getBlockadeNumber(int thisIdle);
    /// The table price / both barrier-cost skill factors, x 5 in the fourth city.
    static IdleNumber getCashMoneyNeededForUnblocking(int thisIdle);
    /// The table countdown / both barrier-time skill factors.
    static float getSecondsNeededForUnblocking(int thisIdle);
    /// The minutes left, rounded half to even (0 when less than half a minute is left).
    static IdleNumber getBossMoneyNeededForUnblocking(int thisIdle, float blockadeTime);

    // Quest counters (process-wide).
    static void addCounterForActivatingdManager();
    static int getActivtedManagerCounter();
    static void setActivatedManagerCounter(int counter);
    static std::vector<int>& getBoostCounterForProduction();
    /// Takes the loaded list; an empty one keeps the current list and appends a 0 to it.
    static void setBoostCounterForProduction(const std::vector<int>& counters);

    // Scene save.
    /// Empties HellIdles; with a floor grid, a fresh record per grid child and fresh elevator and
    /// base records.
    void InitializeIdles() override;
    /// A fresh record for grid child i, named after it (child 0 unlocked, and the first-time record
    /// that makes the floors' shared manager pool); the child's FloorIdle gets thisIdle -1 - i.
    void initializeFloorIdle(engine::GameObject& grid, int i);
    std::string createSceneSaveText(int64_t settlementId) override;
    SceneSettlement sceneSettlement() const override;
    std::string sceneSaveText() override { return sceneSaveText(sceneSettlement()); }
    std::string sceneSaveText(const SceneSettlement& settlement) override;
    SceneLoad loadSceneSaveText(const std::string& text, bool initIdles, const SceneSettlement& fromGameSave) override;
    std::string sceneSaveProblem(const std::string& text) const override;

    std::vector<FloorIdleProps> HellIdles;
    NegativeIndexList<FloorIdleProps> idles;
    ElevatorIdleProps elevatorIdle;
    BaseIdleProps baseIdle;
    BoostInfo boostInfo{X2BoostName};
    float BoostTimeInSeconds = kX2BoostSeconds;
    /// Device-clock ticks at which the running fast-forward started; 0 = none runs.
    int64_t startTimeTicksOfFastForwardBoost = 0;
    bool waitForForwardBoost = false;
    bool isWatchingVideo = false;
    bool jsutOpenedScene = true;
    float bouncingArrowForBoostDetectTime = 0.f;
    std::optional<IdleNumber> currentFloorIdleCash;
    std::optional<IdleNumber> currentElevatorIdleCash;
    std::optional<IdleNumber> currentBaseIdleCash;
    std::optional<IdleNumber> currentIdleCash;
    /// Sprites of growing fill levels (assigned in the scene); sprite 0 means empty.
    std::vector<engine::SpriteRef> LiftFillLevelBackgrounds;

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    /// The records as the stages reach them (Service<IStageRecords>).
    class StageRecords : public IStageRecords
    {
    public:
        explicit StageRecords(IdleManager& owner) : _owner(owner) {}
        FloorIdleProps* floorIdle(int thisIdle) override { return _owner.floorIdleProps(thisIdle); }
        ElevatorIdleProps* elevatorIdle() override { return &_owner.elevatorIdle; }
        BaseIdleProps* baseIdle() override { return &_owner.baseIdle; }
        void OnFloorManagerIndexDeleted(int i) override { _owner.OnFloorManagerIndexDeleted(i); }
        IdleNumber CalculateIdleCash() override { return _owner.CalculateIdleCash(); }
        void addCounterForActivatingdManager() override { IdleManager::addCounterForActivatingdManager(); }

    private:
        IdleManager& _owner;
    };

    SaveData saveDataFromLiveState(const SceneSettlement& settlement) const;
    void findReferences();
    ElevatorController* elevator();
    MoneyTransportController* base();
    /// A floor value from the floor's getIdleValue with prestige; 0 without the floor's component.
    IdleNumber floorValue(int thisIdle, IdleBaseTypes::IdleTypeIds type, int level);
    int floorLevel(int thisIdle);
    bool connectionAllowsVideo() const;
    void playClickSound();

    // Per-frame steps.
    void handleHintArrow();
    void handleFastForwardButton();
    /// Ends a fast-forward whose 60 s are over; returns the label part of a running one.
    std::optional<std::string> runningFastForwardLabel();
    void handleFastForwardWait(bool ready, std::string& label);

    DirtyFlagContainer _calculateFloorIdleCash_DFC;
    bool x2boostActive_oldVal = false;
    DirtyFlagContainer CalculateFloorIdleCashWithoutBoosts4ThisIdle_DFC;

    engine::Ref<engine::GameObject> _floorGrid;
    engine::Ref<ElevatorController> _elevator;
    engine::Ref<MoneyTransportController> _base;
    engine::Ref<engine::AudioSource> _clickSound;
    engine::Ref<engine::Button> _boostButton;
    engine::Ref<engine::Text> _boostText;
    engine::Ref<engine::Button> _fastForwardButton;
    engine::Ref<engine::Text> _fastForwardLabel;
    engine::Ref<engine::GameObject> _fastForwardIcon;
    int _boostClick = 0;
    int _fastForwardClick = 0;
    RewardedVideoRequest _fastForwardVideo;

    StageRecords _stageRecords{*this};
};
