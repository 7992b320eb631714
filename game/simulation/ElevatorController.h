#pragma once
// The elevator stage (object "Elevator"): its value tables (speed in floors per second, capacity,
// load speed, level-up cost by level), boost levels, manager effects and Don factor. MOVE_TIME is
// a speed: 0.5 plus the speed summands of the shown levels reached.
//
// The lift (child "Lift") rests at the top of the shaft. A bottom trip goes down, halts at every
// floor to take money from its bucket up to the capacity ("ABTLMT"), turns at the last unlocked
// floor and comes back; a top trip goes up to the ground level and hands the money to the entrance
// ("ALTEMT"). Every halt's end is announced as "LSMAW". The deliver mode runs the money the other
// way. The trip progress is written to the elevator record every frame, so a saved trip resumes.
// Nothing moves before the game has started.
#include "engine/core/Bus.h"
#include "engine/core/Ref.h"
#include "game/foundation/SpriteController.h"
#include "game/foundation/TickTimer.h"
#include "game/simulation/AnimationController.h"
#include "game/simulation/BuildingMode.h"
#include "game/simulation/IdleBase.h"
#include "game/simulation/MoneyTransferHandler.h"
#include "game/simulation/WorkerColorer.h"

#include <map>
#include <memory>

class ElevatorIdleProps;
class FloorIdle;
class MoneyTransportController;

class ElevatorController : public IdleBase
{
public:
    static constexpr int kMaxLevel = 2399;
    static constexpr double FloorDeliverFactor = 3.0;

    /// The tables by the shown level L (the 0-based level + 1).
    static double getLoadAndSpeedFactors(int shownLevel);
    static double getLevelUpFactors(int shownLevel);
    static double speedSummand(int shownLevel);
    static double sceneCostFactor(const std::string& sceneId);

    IdleType getIdleType() const override { return IdleType::Elevator; }
    double getDonFactorForIdleValue(IdleTypeIds type) override;
    double getEffectTimeSkillFactor() override;
    IdlePropsBaseClass* getIdleManagerIdle() override;
    std::vector<IdleTypeIds> getSupportedIdleTypeIds() const override;
    IdleNumber getCorrectValueForIdleTypAndLevel(const IdleNumber& value, IdleTypeIds, int) override { return value; }
    IdleNumber getStartValueForIdleId(IdleTypeIds type, int level) override;
    double getStartValueCostsFactorForScene(const std::string& sceneId) override { return sceneCostFactor(sceneId); }
    IdleNumber getAbsoluteIdleValueForIdleTypeIdAndLevel(IdleTypeIds, int) override { return IdleNumber(0.0); }
    IdleNumber getFactorForIdleTypeIdAndLevel(IdleTypeIds type, int level) override;
    IdleNumber getSummandForIdleTypeIdAndLevel(IdleTypeIds type, int level) override;
    std::string getIdleName(IdleTypeIds type) override;
    int getAmountMoneyWorkers(int) override { return 1; }
    IdleNumber calcManagerEffect(Effect effect, const IdleNumber& value, float effectValue) override;
    IdleNumber getBossMoney4Boost() override { return IdleNumber(15.0); }
    const std::vector<int>& GetBoostLevels() const override;
    int GetMaxLevel() const override { return kMaxLevel; }
    engine::GameObject* getManagerTransform() override;
    std::string getBaseTitle(bool baseNameOnly, bool translate) override;
    std::vector<Effect> getAllowedEffectTypes() const override;
    float getMinEffectValue(Titles title, Effect effect) override;
    float getMaxEffectValue(Titles title, Effect effect) override { return getMinEffectValue(title, effect); }

    /// Seconds for a trip over numFloors2Use floors and back: (1 / speed) x floors x 2.
    float calcElevatorTimeTopToBottomToTop(float numFloors2Use);

    enum class Direction : int
    {
        Up = 1,
        Stopped = 0,
        Down = -1
    };
    enum class MoneyTransferState : int
    {
        BASKET = 0,
        SKY_SCRAPER_ENTRANCE_MONEY_RECEIVER = 1
    };
    struct FloorIdleInfo
    {
        int floorIdle = -999;
        float positionY = 0.f;
    };
    using TransferRecord = std::shared_ptr<MoneyTransferHandler>;

    static constexpr const char* kBucketToLiftEvent = "ABTLMT";
    static constexpr const char* kLiftToEntranceEvent = "ALTEMT";
    static constexpr const char* kLiftStoppedEvent = "LSMAW";
    static constexpr const char* kNewFloorEvent = "NFUL";
    static constexpr const char* kNoBucketMessage = "No Moneybucket found in unlocked floorIdleProps!!!";
    static constexpr int kNoFloor = -999;
    // Halts in seconds of game time. The unloading and ground transfer times are also the fixed part
    // of a halt with money, so a halt always outlasts its transfer.
    static constexpr float kLiftLockedIdleWaitTime = 0.3f;
    static constexpr float kLiftEmptyBasketWaitTime = 0.3f;
    static constexpr float kLiftBasketUnloadingWaitTime = 0.5f;
    static constexpr float kLiftGroundNoMoneyWaitTime = 0.3f;
    static constexpr float kLiftGroundTransferMoneyWaitTime = 0.5f;

    float LiftLockedIdleWaitTime = kLiftLockedIdleWaitTime;
    float LiftEmptyBasketWaitTime = kLiftEmptyBasketWaitTime;
    float LiftBasketUnloadingWaitTime = kLiftBasketUnloadingWaitTime;
    float LiftGroundNoMoneyWaitTime = kLiftGroundNoMoneyWaitTime;
    float LiftGroundTransferMoneyWaitTime = kLiftGroundTransferMoneyWaitTime;

    /// The maximum of a floor's bucket (thisIdle -1, -2, ...): the capacity, or in the deliver mode
    /// three round trips' worth of the floor's production.
    IdleNumber calcMaxBasketMoney(int idleLevel, int floorIdle);
    IdleNumber calcMaxBasketMoneyInDeliveryMode(int floorIdle);
    Direction getLiftDirection() const;
    void OnLiftButtonClicked();
    void OnNewFloorUnlocked(int floorIdle);
    void OnMoneyTransferFromBucketToLift(const TransferRecord& mth);
    void OnMoneyTransferFromLiftToEntrance(const TransferRecord& mth);
    IdleNumber getCurrentCapacity() { return getExpectedCurrentValue(IdleTypeIds::CAPACITY); }
    IdleNumber getCurrentLoadSpeed() { return getExpectedCurrentValue(IdleTypeIds::LOAD_SPEED); }
    IdleNumber getCurrentMoveTime() { return getExpectedCurrentValue(IdleTypeIds::MOVE_TIME); }
    int moneyCollectorDirection() const;
    bool moneyCollectorServesEntrance() const;
    bool liftIsAtRest() const;
    bool liftIsAtTop() const;
    bool tripRunning() const { return _liftAnimationController.animationInProgress(); }
    bool isHalted() const;
    /// The lift's money, read from the elevator record.
    IdleNumber moneyInLift();
    /// The unlocked floors counted from the top (the first locked record ends the count).
    static int numUnlockedFloors();

    // Trip state.
    AnimationController _liftAnimationController{nullptr, false};
    float _liftAnimationControllerStartPosY = 0.f;
    float _liftAnimationControllerDestinationPosY = 0.f;
    int _numUnlockedFloors2UseInCurrentAnimation = 1;
    bool _lastDestinationIsLiftTop = false;
    IdleNumber stopMovementUntil{0.0};
    FloorIdleInfo _floorIdleInfo;
    int lastIdleVisitedByLift = kNoFloor;
    bool newFloorAvailable = false;
    int FrameCount = 0;
    MoneyTransferState moneyTransferState = MoneyTransferState::BASKET;
    AnimationController moveMoneyCollectorAnimation{nullptr, false};
    float moveMoneyCollectorTime = 0.f;
    engine::Vec3 moneyCollectorMovementOriginalPosition;
    engine::Vec3 moneyCollectorMovementDestinationPosition;
    int moneyCollectorMovementDirection = 1;

    // Geometry.
    engine::Ref<engine::GameObject> _liftTransform;
    float _liftPositionYAtBegin = 0.f;
    engine::Ref<engine::GameObject> _skyScraperTransform;
    float _skyScraperHeight = 0.f;
    engine::Vec3 skySkraperPositionAtBegin;
    engine::Vec3 skySkraperPositionAtAnimationBegin;
    engine::Vec3 skySkraperPositionAt_elevatorBottomYSet;
    float elevatorBottomY = 0.f;
    engine::Ref<engine::GameObject> floorGridTransform;
    std::map<int, engine::Ref<engine::GameObject>, std::greater<int>> idle2Transform;

    MoneyTransferHandler::MoneyManipulator liftMoneyManipulator;
    TransferRecord moneyBucket2LiftMoneyTransferHandler;
    TransferRecord mth_handleLiftInGroundPosition;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    ElevatorIdleProps* record();
    bool deliverMode() const;
    BuildingMode _buildingMode;
    bool hasManager();
    engine::GameObject* house() const;
    float liftY() const;
    void setLiftY(float y);
    float skyScraperY() const;
    float restHeight() const;
    bool gridLaidOut() const;
    void buildFloorMap();
    float floorHeight(engine::GameObject& floor) const;
    void setElevatorHeightAndExtendShaftWall();
    void resumeSavedTrip();
    void StartLiftAnimation(bool destinationIsLiftTop, float initialProgress);
    void SetLiftAnimationControllerDestinationPosYForLiftDestinationElevatorBottom(bool fixLiftProgress);
    void handleLiftMovement();
    void moveLift(float& y0, float& y1);
    bool liftReachedIdleThenSetIdleInfo(float y0, float y1, bool liftAtBottomPosition);
    void handleIdle(int thisIdle);
    void handleLiftReachedGroundPosition();
    void handleLiftReachedBeginPosition();
    void haltFor(double seconds);
    void startMoneyCollector(const MoneyTransferHandler& mth);
    void advanceMoneyCollector();
    void handleElevatorMoneyBucket();
    void refreshLevelText();

    MoneyTransportController* transport() const;
    std::unique_ptr<SpriteController> moneyCollectorSpriteController;
    std::unique_ptr<WorkerColorer> _workerColorer;
    engine::Ref<engine::GameObject> _moneyCollector;
    TickTimer tickTimer{0.3f};
    int _liftButtonListener = 0;
    int _levelButtonListener = 0;
    engine::Bus::SubscriptionId _bucketSubscription = 0;
    engine::Bus::SubscriptionId _entranceSubscription = 0;
    engine::Bus::SubscriptionId _newFloorSubscription = 0;
};
