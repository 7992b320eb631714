#pragma once
// A floor worker (a child of its floor object, with a button and an image). It waits at its start
// position until the player taps it or the floor has a manager, then earns at its place for
// CAPACITY / earn rate seconds, walks to the bucket and back in the floor's walk time, and drops its
// money into the bucket half way. In the deliver mode it reserves money from the bucket when it
// starts, walks past the bucket and pays that money into cash half way. A tap during a cycle is
// kept and starts one more cycle. Nothing happens before the game has started and the worker's
// start position is captured (the layout has held still for one frame).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/foundation/IdleNumber.h"
#include "game/foundation/SpriteController.h"
#include "game/foundation/TickTimer.h"
#include "game/simulation/AnimationController.h"
#include "game/simulation/BuildingMode.h"
#include "game/simulation/WorkerColorer.h"

#include <memory>
#include <optional>

class CashMoneyTransferer;
class FloorIdle;
class MoneyBucket;

class Worker : public engine::Component
{
public:
    static constexpr const char* kGraphicsTag = "FloorWorker";
    static constexpr const char* kEarningExtension = "_earning";
    static constexpr float kWalkRatio = 0.5f;
    static constexpr double kStartDelay = 0.005;
    static constexpr float kMaxRandomStartDelay = 0.7f;

    bool WorkerReady() const;
    bool Activated(bool including_waiting) const;
    bool workerIsInStartPosition() const;
    engine::Vec3 getStartPosition() const { return _workerStartPosition; }
    FloorIdle* getFloorIdle() const { return floorIdle.get(); }
    int getDirection() const;
    bool workerReachedMoneyBasket() const { return workerWalksToBucketAnimationController.getProgress() >= 0.5f; }
    bool earnMoneyAnimationInProgress() const { return workerEarnsMoneyAnimationController.animationInProgress(); }
    void handleButton();

    engine::Ref<FloorIdle> floorIdle;
    int thisIdle = 0;
    engine::Ref<MoneyBucket> _moneyBucket;
    engine::Ref<engine::GameObject> _baseTransform;
    std::unique_ptr<SpriteController> _spriteController;
    float orgAnimationRate = 0.1f;
    AnimationController workerEarnsMoneyAnimationController{nullptr, false};
    AnimationController workerWalksToBucketAnimationController{nullptr, false};
    float earnTime = 0.f;
    float addTime = 0.f;
    IdleNumber moneyToAdd{0.0};
    bool _giveMoney = false;
    engine::Vec3 _bucketPosition;
    engine::Vec3 _workerStartPosition;
    std::optional<float> _oldWorkerStartPositionX;
    bool _workerReady = false;
    double workerStartTime = 0.0;
    bool workerButtonClicked = false;
    engine::Ref<CashMoneyTransferer> _cashMoneyTransferer;
    std::unique_ptr<WorkerColorer> _workerColorer;
    /// Everything this worker has dropped into its bucket or paid into cash (before boosts).
    double moneyDroppedTotal = 0.0;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    bool deliverMode() const;
    BuildingMode _buildingMode;
    bool floorHasManager() const;
    void captureStartPosition();
    void handleWaitForActivation();
    void StartWorkerAnimation();
    void advanceEarning();
    void startWalk();
    void advanceWalk();
    void dropMoney();

    TickTimer tickTimer{0.3f};
    int _buttonListener = 0;
};
