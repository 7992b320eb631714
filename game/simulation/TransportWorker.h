#pragma once
// A transport worker between the transfer station (its home) and the lift. Normal mode: it departs
// with an amount reserved at the entrance, takes it there and drops it into the station at home.
// Deliver mode: it departs with money taken from the station and drops it at the entrance. Its
// money is the base record's worker money list entry, so it is saved; positions are not.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/foundation/IdleNumber.h"
#include "game/foundation/SpriteController.h"
#include "game/foundation/TickTimer.h"
#include "game/simulation/BuildingMode.h"
#include "game/simulation/WorkerColorer.h"

#include <memory>

class MoneyTransportController;

class TransportWorker : public engine::Component
{
public:
    static constexpr const char* kTag = "MoneyMover";
    static constexpr double kDepartureDelay = 0.001;
    static constexpr float kMaxRandomDeparture = 1.2f;

    bool CanStartMoving();
    bool WaitingAtHomePosition() const;
    void PickUpMoney(const IdleNumber& amount);
    IdleNumber getTransportWorkerMoney();
    void setTransportWorkerMoney(const IdleNumber& money);
    /// Measures the lift and home positions and stands the worker at home (once; the base asks for
    /// it when it starts, before the worker's own start may have run).
    void setUpPositions();

    engine::Ref<MoneyTransportController> _moneyTransportController;
    engine::Ref<engine::GameObject> baseTransform;
    engine::Ref<engine::GameObject> coinTransform;
    engine::Ref<engine::GameObject> textTransform;
    int workerNumber = 0;
    engine::Vec3 transportWorkerLiftPosition;
    int transportWorkerDirection = 0;
    engine::Vec3 transportWorkerHomePosition;
    std::unique_ptr<SpriteController> transportWorkerSpriteController;
    float transportWorkerWidth = 0.f;
    IdleNumber moneyToPickUp{0.0};
    double transportWorkerStartTime = 0.0;
    std::unique_ptr<WorkerColorer> _workerColorer;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    bool deliverMode() const;
    BuildingMode _buildingMode;
    void move();
    void arriveAtLift();
    void arriveAtHome();
    void refreshDisplay();

    bool _positionsSet = false;
    TickTimer tickTimer{0.3f};
};
