#pragma once
// One floor of the building (object "Floor -" + number, from the top down): its numbers through
// the value hooks (earn rate, capacity, walking time, workers, level-up cost, cash and premium
// unlock prices). Its saved state is the FloorIdleProps record of the open scene at thisIdle.
// EARN_TIME is an earn rate and MOVE_TIME the walking time in seconds.
#include "game/foundation/TickTimer.h"
#include "game/simulation/IdleBase.h"

class FloorIdleProps;
class GameSceneManager;

class FloorIdle : public IdleBase
{
public:
    static constexpr int kMaxLevel = 799;

    /// -1 for the top floor, -2 for the next; the floor number is |thisIdle|.
    int thisIdle = -1;
    /// The cash unlock price without the scene factor, cached by the premium price.
    IdleNumber unlockCosts{0.0};

    int floorNumber() const { return thisIdle < 0 ? -thisIdle : thisIdle; }

    /// The floor factor F(N) of earn rate and capacity, the cost floor factor C(N, L) and the
    /// unlock floor factor U(N); per-level g(l) and c(l); the city factor S of a scene.
    static double floorFactor(int floor);
    static double costFloorFactor(int floor, int level);
    static double unlockFloorFactor(int floor);
    static double levelFactor(int level);
    static double costLevelFactor(int level);
    static double walkingTime(int level);
    static int workerCount(int level);
    static double sceneCostFactor(const std::string& sceneId);
    /// The premium unlock price for a cash price of unlockCash and an idle cash per second.
    static double premiumPrice(double unlockCash, double idleCashPerSecond);
    IdleNumber calcUnlockSuperCash();

    /// One worker cycle at the current level, prestige included: seconds of earning (CAPACITY /
    /// the earn rate), seconds of the walk there and back, and the money carried.
    float getEarnTime();
    float getWalkTime();
    IdleNumber getMoneyPerTrip();
    /// The floor's production per second without boosts: workers x capacity / (walk + earn time).
    IdleNumber productionPerSecondWithoutBoosts();
    /// Whether the worker object (one of this floor's) stands in its start position.
    bool workerIsInStartPosition(engine::GameObject& worker);

    IdleType getIdleType() const override { return IdleType::Floor; }
    double getDonFactorForIdleValue(IdleTypeIds type) override;
    IdlePropsBaseClass* getIdleManagerIdle() override;
    FloorIdleProps* getFloorIdleProps();
    std::vector<IdleTypeIds> getSupportedIdleTypeIds() const override;
    IdleNumber getCorrectValueForIdleTypAndLevel(const IdleNumber& value, IdleTypeIds, int) override { return value; }
    IdleNumber getStartValueForIdleId(IdleTypeIds type, int level) override;
    double getStartValueCostsFactorForScene(const std::string& sceneId) override { return sceneCostFactor(sceneId); }
    IdleNumber getAbsoluteIdleValueForIdleTypeIdAndLevel(IdleTypeIds type, int level) override;
    IdleNumber getFactorForIdleTypeIdAndLevel(IdleTypeIds type, int level) override;
    std::string getIdleName(IdleTypeIds type) override;
    int getAmountMoneyWorkers(int level) override { return workerCount(level); }
    IdleNumber calcManagerEffect(Effect effect, const IdleNumber& value, float effectValue) override;
    IdleNumber getBossMoney4Boost() override { return IdleNumber(2.0); }
    const std::vector<int>& GetBoostLevels() const override;
    int GetMaxLevel() const override { return kMaxLevel; }
    engine::GameObject* getManagerTransform() override;
    std::string getBaseTitle(bool baseNameOnly, bool translate) override;
    std::vector<Effect> getAllowedEffectTypes() const override;
    float getMinEffectValue(Titles title, Effect effect) override;
    float getMaxEffectValue(Titles title, Effect effect) override { return getMinEffectValue(title, effect); }

    /// The grid made this the next floor to unlock and it needs a blockade: an active one is shown
    /// again; a finished one stays finished; otherwise a new one starts (saved) and is shown on the
    /// next frame.
    void beginBlockade();
    /// beginBlockade on the floor's next frame, when the scene's saved blockade record is read.
    void requestBlockade() { _blockadeRequested = true; }
    /// Finishes the scene's blockade (saved).
    void endBlockade();
    /// The blockade of this locked floor is running: it keeps the floor from being bought.
    bool isBlocked();

    /// A pending unlock request of the record (set when the floor grid announced the floor) marks
    /// the record unlocked and saves the game.
    void TriggerUpgrade();

    /// Set when the floor's blockade has just been started: the next frame shows it.
    bool firstUnlock = false;

protected:
    /// The stage's set-up, then the floor's "LevelButton" opens the level-up dialog.
    void awake() override;
    void onDestroy() override;
    /// The per-frame step: the level button's text (on the first frame and every 0.3 s), the
    /// pending unlock request, then either the manager slot (usable
    /// exactly when the floor is unlocked) or, on a blocked locked floor, the overlay's first show.
    void update() override;

private:
    void refreshLevelText();

    int _levelButtonListener = 0;
    engine::Ref<engine::GameObject> _levelText;
    bool _levelTextShown = false;
    TickTimer _levelTextTimer{0.3f};
    bool _blockadeRequested = false;
    /// The business scene's state on "Scripts", looked up when first needed.
    engine::Ref<GameSceneManager> _sceneState;
};
