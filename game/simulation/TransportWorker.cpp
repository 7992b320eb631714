/*
 * Runs a worker's round trip as a small state machine. PickUpMoney sets a departure time, update
 * turns the worker towards the lift when that time comes, and move watches for the two turning
 * points: arriveAtLift sends it back and arriveAtHome stops it and reports to the
 * MoneyTransportController. The carried money lives in the base record under workerNumber, so
 * setUpPositions must have set that number before the money is read or written.
 */
#include "game/simulation/TransportWorker.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/Service.h"
#include "game/simulation/BaseIdleProps.h"
#include "game/simulation/BuildingObjects.h"
#include "game/simulation/GetAwayCar.h"
#include "game/simulation/IStageRecords.h"
#include "game/simulation/Local2WorldCalculator.h"
#include "game/simulation/MoneyTransportController.h"

#include <algorithm>

namespace
{
// Fetched anew for each use and may be null: reads of a worker's money then give 0 and writes are
// dropped.
BaseIdleProps* baseRecord()
{
    return Service<IStageRecords>::get().baseIdle();
}
} // namespace

void TransportWorker::awake()
{
    // Looked up in awake because setUpPositions may be called before start and needs the
    // controller for workerNumber.
    if (engine::GameObject* sky = BuildingObjects::find(gameObject(), BuildingObjects::kSky))
        _moneyTransportController = sky->getComponent<MoneyTransportController>();
    gameObject().setTag(kTag);
    transportWorkerStartTime = 0.0;
}

void TransportWorker::start()
{
    // Comes first because workerNumber, which selects the entry read below, is set there.
    setUpPositions();
    coinTransform = gameObject().findChild("COIN");
    textTransform = gameObject().findChild("Text");
    transportWorkerSpriteController = SpriteController::getSpriteControllerIfTransformContainsSpriteSheetElement(
        gameObject(), "TransportWorker", "_filled", false);
    _workerColorer = std::make_unique<WorkerColorer>(transportWorkerSpriteController.get(), gameObject(),
                                                     IdleBaseTypes::IdleType::Base);
    baseTransform = BuildingObjects::find(gameObject(), BuildingObjects::kBase);
    // Normal mode: money a worker carried home when the scene was saved belongs in the station.
    const IdleNumber carried = getTransportWorkerMoney();
    // In deliver mode the amount stays in the record, and CanStartMoving then lets the worker
    // depart with it even when the station is empty.
    if (!deliverMode() && carried.getValue() > 0.0)
    {
        GameSceneManager::setMoneyInTransferStation(
            IdleNumber(GameSceneManager::getMoneyInTransferStation().getValue() + carried.getValue()));
        // Cleared so that arriveAtHome does not add the same money to the station again.
        setTransportWorkerMoney(IdleNumber(0.0));
    }
    refreshDisplay();
}

void TransportWorker::setUpPositions()
{
    // A second run would take the current position as home and wipe an amount already reserved in
    // moneyToPickUp.
    if (_positionsSet)
        return;
    _positionsSet = true;
    const float xScale = Local2WorldCalculator::GetXScale();
    transportWorkerWidth = BuildingObjects::rectOf(&gameObject()).width / xScale;
    if (MoneyTransportController* c = _moneyTransportController.get())
        workerNumber = c->getWorkerNumberIndex(gameObject());
    const engine::Vec3 own = transform().position();
    engine::GameObject* elevator = BuildingObjects::find(gameObject(), "Elevator");
    const float elevatorWidth = BuildingObjects::rectOf(elevator).width;
    transportWorkerLiftPosition = own;
    // The worker stops beside the elevator, half of both widths to the right of it. With a worker
    // 100 wide, an elevator 300 wide and a scale of 2 that is (50 + 150) / 2 = 100 units.
    transportWorkerLiftPosition.x =
        BuildingObjects::positionOf(elevator).x +
        (BuildingObjects::rectOf(&gameObject()).width * 0.5f + elevatorWidth * 0.5f) / xScale;
    transportWorkerHomePosition = own;
    // Staggers the workers at home by a tenth of their width. With a width of 50, worker 3 stands
    // 15 units to the right of worker 0.
    transportWorkerHomePosition.x += transportWorkerWidth * static_cast<float>(workerNumber) / 10.f;
    transform().setPosition(transportWorkerHomePosition);
    transportWorkerDirection = 0;
    moneyToPickUp = IdleNumber(0.0);
}

bool TransportWorker::deliverMode() const
{
    return _buildingMode.deliver(gameObject());
}

IdleNumber TransportWorker::getTransportWorkerMoney()
{
    BaseIdleProps* r = baseRecord();
    return r ? r->getTransportWorkerMoney(workerNumber) : IdleNumber(0.0);
}

void TransportWorker::setTransportWorkerMoney(const IdleNumber& money)
{
    if (BaseIdleProps* r = baseRecord())
        r->setTransportWorkerMoney(workerNumber, money);
}

bool TransportWorker::WaitingAtHomePosition() const
{
    // The exact float comparison works because setUpPositions and arriveAtHome both set x to the
    // stored home value itself.
    return transportWorkerDirection == 0 && transform().position().x == transportWorkerHomePosition.x;
}

bool TransportWorker::CanStartMoving()
{
    // A start time other than 0 means a departure is already pending.
    if (!WaitingAtHomePosition() || transportWorkerStartTime != 0.0)
        return false;
    // In normal mode a reserved amount blocks a new trip until arriveAtLift has collected it.
    if (!deliverMode())
        return !(moneyToPickUp.getValue() > 0.0);
    return getTransportWorkerMoney().getValue() != 0.0 ||
           GameSceneManager::getMoneyInTransferStation().getValue() != 0.0;
}

void TransportWorker::PickUpMoney(const IdleNumber& amount)
{
    if (deliverMode())
    {
        // Money still carried (after a reload) goes along with the new amount.
        setTransportWorkerMoney(IdleNumber(getTransportWorkerMoney().getValue() + amount.getValue()));
        moneyToPickUp = IdleNumber(0.0);
    }
    else
    {
        // The record stays at 0 until the lift is reached. The entrance is debited there too, so
        // the amount is held only in moneyToPickUp on the way.
        setTransportWorkerMoney(IdleNumber(0.0));
        moneyToPickUp = amount;
    }
    // The small delay also keeps the value above 0 when the clock reads 0, since 0 stands for no
    // departure.
    transportWorkerStartTime = engine::Time::time() + kDepartureDelay;
    // Worker 0 leaves at once, and the others follow up to 1.2 seconds later, so that they do not
    // walk in step.
    if (workerNumber > 0)
        transportWorkerStartTime += engine::Random::range(0.f, kMaxRandomDeparture);
}

void TransportWorker::update()
{
    if (!GameSceneManager::gameStarted())
        return;
    if (transportWorkerStartTime > 0.0 && engine::Time::time() >= transportWorkerStartTime)
    {
        // The first step is taken in the same frame as the departure.
        transportWorkerDirection = -1;
        transportWorkerStartTime = 0.0;
        move();
    }
    else if (transportWorkerDirection != 0)
        move();
    using Direction = SpriteController::Direction;
    if (transportWorkerSpriteController)
        transportWorkerSpriteController->Animate(transportWorkerDirection < 0   ? Direction::Left
                                                 : transportWorkerDirection > 0 ? Direction::Right
                                                                                : Direction::Idle,
                                                 false);
    // Colour and money text are refreshed on ticks and not on every frame, so they can lag
    // slightly behind the record.
    if (tickTimer.tick())
    {
        if (_workerColorer)
            _workerColorer->setColor();
        refreshDisplay();
    }
}

void TransportWorker::move()
{
    MoneyTransportController* c = _moneyTransportController.get();
    if (!c)
        return;
    engine::Vec3 p = transform().position();
    const float before = p.x;
    p.x += c->GetTransporterSpeed() * static_cast<float>(engine::Time::deltaTime()) *
           static_cast<float>(transportWorkerDirection);
    transform().setPosition(p);
    // A step can jump over a turning point, so the range covered is tested and not the new
    // position. Going from 102 to 97 with the lift at 100 counts as arriving, and the worker is
    // put back to 100.
    const float lo = std::min(before, p.x);
    const float hi = std::max(before, p.x);
    const float liftX = transportWorkerLiftPosition.x;
    const float homeX = transportWorkerHomePosition.x;
    // The home test leaves out the upper end on purpose. The first step away from home has homeX
    // as its upper end and must not count as an arrival. A return step that lands exactly on homeX
    // is caught by the next step, which starts there.
    if (transportWorkerDirection == -1 && lo <= liftX && liftX <= hi)
        arriveAtLift();
    else if (lo <= homeX && homeX < hi)
        arriveAtHome();
}

void TransportWorker::arriveAtLift()
{
    engine::Vec3 p = transform().position();
    p.x = transportWorkerLiftPosition.x;
    transform().setPosition(p);
    // Turned around before the record is checked, so the worker walks home even without one.
    transportWorkerDirection = 1;
    BaseIdleProps* r = baseRecord();
    if (!r)
        return;
    const double entrance = r->getSkyScraperEntranceMoney().getValue();
    if (!deliverMode())
    {
        if (moneyToPickUp.getValue() > 0.0)
        {
            // The reserved amount moves from the entrance to the worker. With 500 at the entrance
            // and 200 reserved, 300 stay and the worker carries 200.
            r->setSkyScraperEntranceMoney(IdleNumber(entrance - moneyToPickUp.getValue()));
            setTransportWorkerMoney(moneyToPickUp);
            moneyToPickUp = IdleNumber(0.0);
        }
        return;
    }
    const IdleNumber carried = getTransportWorkerMoney();
    if (carried.getValue() > 0.0)
    {
        r->setSkyScraperEntranceMoney(IdleNumber(entrance + carried.getValue()));
        setTransportWorkerMoney(IdleNumber(0.0));
    }
}

void TransportWorker::arriveAtHome()
{
    engine::Vec3 p = transform().position();
    p.x = transportWorkerHomePosition.x;
    transform().setPosition(p);
    transportWorkerDirection = 0;
    if (!deliverMode())
        GameSceneManager::setMoneyInTransferStation(IdleNumber(
            GameSceneManager::getMoneyInTransferStation().getValue() + getTransportWorkerMoney().getValue()));
    setTransportWorkerMoney(IdleNumber(0.0));
    // Told last, when the worker is already standing at home with an empty record and no
    // direction, so it can be sent off again from within this call.
    if (MoneyTransportController* c = _moneyTransportController.get())
        c->transportWorkerReachedHome(workerNumber);
}

void TransportWorker::refreshDisplay()
{
    const IdleNumber money = getTransportWorkerMoney();
    BuildingObjects::show(textTransform.get(), money.getValue() > 0.0);
    BuildingObjects::show(coinTransform.get(), money.getValue() > 0.0);
    BuildingObjects::setText(textTransform.get(), money.ToString());
}
