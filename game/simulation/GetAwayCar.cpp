/*
 * Runs a money car as a small state machine over getAwayCarDirection: 0 is standing, 1 drives
 * towards the base and -1 drives back. Each update first advances a running transfer, and only
 * when none is running does it move the car or let it load and depart. The car's cash lives in the
 * base record under carNumber, so display, sprite choice and departure rules read the same amount.
 * A tap merely sets a flag that is used up when the car next departs or tries to load at home.
 */
#include "game/simulation/GetAwayCar.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/Service.h"
#include "game/simulation/BaseIdleProps.h"
#include "game/simulation/BuildingObjects.h"
#include "game/simulation/IStageRecords.h"
#include "game/simulation/Local2WorldCalculator.h"
#include "game/simulation/MoneyTransportController.h"

#include <algorithm>
#include <cmath>

namespace
{
// Can be nullptr, as the neutral stage records have no base; the cash accessors then read 0 and
// drop writes.
BaseIdleProps* baseRecord()
{
    return Service<IStageRecords>::get().baseIdle();
}
} // namespace

GetAwayCar::OpMode GetAwayCar::opModeOf(const engine::GameObject& inBuilding)
{
    engine::GameObject* car = BuildingObjects::find(inBuilding, "GetAwayCar");
    GetAwayCar* component = car ? car->getComponent<GetAwayCar>() : nullptr;
    return component ? component->getOpMode() : OpMode::Normal;
}

GetAwayCar::OpMode GetAwayCar::getOpMode() const
{
    if (!_opMode)
        _opMode = opModeFromPosition(transform());
    return *_opMode;
}

void GetAwayCar::awake()
{
    if (engine::GameObject* parent = gameObject().parent())
        _moneyTransportController = parent->getComponent<MoneyTransportController>();
    if (auto* button = getComponent<engine::Button>())
        _buttonListener = button->onClick.addListener([this] { OnGetAwayCarButtonClicked(); });
}

void GetAwayCar::onDestroy()
{
    // The listener captures this, so it must not outlive the component.
    if (auto* button = getComponent<engine::Button>())
        button->onClick.removeListener(_buttonListener);
}

void GetAwayCar::start()
{
    // Called for its side effect: the mode is stored while the car still stands where the scene
    // put it. Normal mode moves the car further down, and a first query after that would judge the
    // new position.
    getOpMode();
    getAwayCarWidth = BuildingObjects::rectOf(&gameObject()).width / Local2WorldCalculator::GetXScale();
    MoneyTransportController* c = _moneyTransportController.get();
    // Must be set before the cash is first read, because the base record is keyed by it; the
    // display refresh and the transfer at the end of start() both read it.
    carNumber = c ? c->getCarNumberIndex(gameObject()) : 0;
    coinTransform = gameObject().findChild("Driver/Image");
    textTransform = gameObject().findChild("Driver/Text");
    getAwayCarSpriteController = SpriteController::getSpriteControllerIfTransformContainsSpriteSheetElement(
        gameObject(), "GetAwayCar", "_Idle_Full", false);
    baseTransform = BuildingObjects::find(gameObject(), BuildingObjects::kBase);
    getAwayCarMoneyTransferHandler = MoneyTransferHandler(c ? c->getHouseTransform() : nullptr, IdleNumber(0.0), 0.f,
                                                          c ? c->getCurrentIdleLoadSpeed() : IdleNumber(1.0), nullptr);
    getAwayCarMoneyManipulator = {[this] { return getGetAwayCarMoney(); },
                                  [this](const IdleNumber& m) { setGetAwayCarMoney(m); }, textTransform.get()};
    engine::GameObject* parent = gameObject().parent();
    transferStationTransform = parent ? parent->findChild("TransferStation") : nullptr;
    transferStationMoneyManipulator = {
        GameSceneManager::getMoneyInTransferStation, GameSceneManager::setMoneyInTransferStation,
        transferStationTransform ? transferStationTransform->findChild("Text") : nullptr};
    engine::GameObject* base = baseTransform.get();
    engine::GameObject* baseEntrance = base ? base->findChild("Entrance") : nullptr;
    const engine::Vec3 own = transform().position();
    getAwayCarBasePosition = own;
    getAwayCarBasePosition.x = BuildingObjects::positionOf(baseEntrance ? baseEntrance : base).x;
    getAwayCarTransferStationMoneyReceivingPosition = own;
    // The stop lies half a car width right of the station plus a tenth of a width per car number,
    // so several cars don't stop on the same spot. With width 200, car 0 stops at +100 and car 2
    // at +140.
    getAwayCarTransferStationMoneyReceivingPosition.x = BuildingObjects::positionOf(transferStationTransform.get()).x +
                                                        getAwayCarWidth * 0.5f +
                                                        getAwayCarWidth * static_cast<float>(carNumber) / 10.f;
    if (deliver())
    {
        getAwayCarDirection = 1;
        getAwayCarDeliverStartPosition = own;
    }
    else
    {
        transform().setPosition(getAwayCarTransferStationMoneyReceivingPosition);
        getAwayCarDirection = 0;
        getAwayCarDeliverStartPosition = {};
    }
    refreshDisplay();
    // Cash found in the car after loading a save goes back into the station.
    startCarToStationTransfer();
}

bool GetAwayCar::baseHasManager()
{
    BaseIdleProps* r = baseRecord();
    return r && r->managerIndex != -1;
}

IdleNumber GetAwayCar::getGetAwayCarMoney()
{
    BaseIdleProps* r = baseRecord();
    return r ? r->getGetAwayCarMoney(carNumber) : IdleNumber(0.0);
}

void GetAwayCar::setGetAwayCarMoney(const IdleNumber& money)
{
    if (BaseIdleProps* r = baseRecord())
        r->setGetAwayCarMoney(carNumber, money);
}

IdleNumber GetAwayCar::getMoneyToPickUp()
{
    MoneyTransportController* c = _moneyTransportController.get();
    if (!c)
        return IdleNumber(0.0);
    return IdleNumber(c->getCurrentIdleCapacity().getValue() * c->getCurrentIdleAmountOfMoneyMovers().getValue());
}

float GetAwayCar::GetAwayCarSpeed()
{
    MoneyTransportController* c = _moneyTransportController.get();
    if (!c)
        return 0.f;
    // Fractional movers are cut off: transporter speed 150 with 2.7 movers gives 300. A result
    // below kMinimumSpeed, including the 0 returned without a controller, is raised when the car
    // moves.
    return c->GetTransporterSpeed() * std::trunc(static_cast<float>(c->getCurrentIdleAmountOfMoneyMovers().getValue()));
}

bool GetAwayCar::GetAwayCarIsInHomePosition() const
{
    return std::fabs(transform().position().x - getAwayCarTransferStationMoneyReceivingPosition.x) <= kHomeTolerance;
}

bool GetAwayCar::CanStartMoving()
{
    if (getAwayCarDirection != 0 || !GetAwayCarIsInHomePosition())
        return false;
    // A delivering car may leave only once it is unloaded, a normal one only once it is loaded.
    return deliver() ? !hasCash() : hasCash();
}

bool GetAwayCar::WaitingAtHomePosition() const
{
    return getAwayCarDirection == 0 && GetAwayCarIsInHomePosition() && !transferRunning();
}

void GetAwayCar::OnGetAwayCarButtonClicked()
{
    if (DoubleClickSuppressor::suppress())
        return;
    if (GameManager::statics().soundOn)
        BuildingObjects::playSound(gameObject(), "Horn");
    buttonClicked = true;
}

void GetAwayCar::startCarToStationTransfer()
{
    MoneyTransportController* c = _moneyTransportController.get();
    // Unloading into the station is sped up by the number of movers, unlike the transfer to the
    // base, which uses the plain load speed.
    const double speed =
        c ? c->getCurrentIdleLoadSpeed().getValue() * c->getCurrentIdleAmountOfMoneyMovers().getValue() : 1.0;
    MoneyTransferHandler& mth = getAwayCarMoneyTransferHandler;
    mth.Reset(c ? c->getHouseTransform() : nullptr, getGetAwayCarMoney(), 0.f, IdleNumber(speed), nullptr);
    mth.from = getAwayCarMoneyManipulator;
    mth.to = transferStationMoneyManipulator;
    // Tells update() what to do when this transfer ends: only a transfer to the base pays out and
    // sends the car back.
    _transferToBase = false;
    mth.animationController.startAnimation(baseTransform.get(), 0.f);
}

void GetAwayCar::startCarToBaseTransfer()
{
    MoneyTransportController* c = _moneyTransportController.get();
    if (!c || !hasCash())
        return;
    MoneyTransferHandler& mth = getAwayCarMoneyTransferHandler;
    mth.Reset(c->getHouseTransform(), getGetAwayCarMoney(), 0.f, c->getCurrentIdleLoadSpeed(), nullptr);
    mth.from = getAwayCarMoneyManipulator;
    mth.to = c->baseMoneyManipulator;
    _transferToBase = true;
    mth.animationController.startAnimation(baseTransform.get(), 0.f);
}

void GetAwayCar::update()
{
    if (!GameSceneManager::gameStarted())
        return;
    if (transferRunning())
    {
        getAwayCarMoneyTransferHandler.animationController.animateMoneyTransfer(getAwayCarMoneyTransferHandler, false);
        // True only in the frame in which the transfer ends, so the follow-up runs once per
        // transfer.
        if (!transferRunning())
        {
            if (_transferToBase)
            {
                if (MoneyTransportController* c = _moneyTransportController.get())
                    c->transferMoneyFromBaseToCash();
                getAwayCarDirection = -1;
            }
            else if (baseHasManager() && CanStartMoving())
                getAwayCarDirection = 1;
        }
    }
    // Tested again rather than joined with an else, so a car whose transfer has just ended can
    // drive or load in the same frame.
    if (!transferRunning())
    {
        // A base manager acts as a permanent tap. A real tap made while driving stays stored until
        // the car is home.
        const bool clicked = buttonClicked || baseHasManager();
        if (getAwayCarDirection != 0)
            handleGetAwayCarMovement();
        else if (GetAwayCarIsInHomePosition())
            handleStandingAtHome(clicked);
    }
    animateSprite();
    refreshDisplay();
}

void GetAwayCar::handleStandingAtHome(bool clicked)
{
    // Unloading needs no tap and comes before the tap is consumed, so a tap made on the way still
    // starts the next trip.
    if (deliver() && hasCash())
    {
        startCarToStationTransfer();
        return;
    }
    if (!clicked)
        return;
    buttonClicked = false;
    if (deliver())
    {
        leavingTransferStation = true;
        getAwayCarDirection = 1;
        return;
    }
    // The tap is already used up here, so tapping at an empty station has no later effect; with a
    // manager the check repeats every frame.
    const double station = GameSceneManager::getMoneyInTransferStation().getValue();
    if (!(station > 0.0))
        return;
    // Takes no more than the station holds. With a pick-up limit of 150, a station of 120 is
    // emptied, while one of 500 keeps 350. The load overwrites the car's amount instead of adding
    // to it, so the car has to be empty here.
    const double load = std::min(station, getMoneyToPickUp().getValue());
    setGetAwayCarMoney(IdleNumber(load));
    GameSceneManager::setMoneyInTransferStation(IdleNumber(station - load));
    leavingTransferStation = true;
    getAwayCarDirection = 1;
}

void GetAwayCar::placeAtX(float x)
{
    engine::Vec3 p = transform().position();
    p.x = x;
    transform().setPosition(p);
}

void GetAwayCar::handleGetAwayCarMovement()
{
    const float speed = std::max(GetAwayCarSpeed(), kMinimumSpeed);
    engine::Vec3 p = transform().position();
    const float before = p.x;
    p.x += static_cast<float>(engine::Time::deltaTime()) * static_cast<float>(getAwayCarDirection) * speed;
    transform().setPosition(p);
    // The whole step is tested, not just its end point, since a fast car or a long frame can jump
    // across a stop.
    const float lo = std::min(before, p.x);
    const float hi = std::max(before, p.x);
    const float r = getAwayCarTransferStationMoneyReceivingPosition.x;
    bool passed = false;
    // The home tolerance lets a car depart from slightly left of r, and its first step then
    // crosses r without being an arrival. With r = 100 and a step from 99.5 to 104,
    // leavingTransferStation suppresses the hit; the next step, 104 to 108, no longer spans r and
    // clears the flag.
    if (lo < r && r < hi)
        passed = !leavingTransferStation;
    else
        leavingTransferStation = false;

    if (getAwayCarDirection == 1 && hi >= getAwayCarBasePosition.x)
    {
        // Read before the new load is set below. An empty delivery car jumps back to its delivery
        // point, is filled there and keeps direction 1, so it drives towards the station again.
        const bool emptyDelivery = deliver() && !hasCash();
        placeAtX(emptyDelivery ? getAwayCarDeliverStartPosition.x : getAwayCarBasePosition.x);
        if (deliver())
            setGetAwayCarMoney(getMoneyToPickUp());
        else if (hasCash())
        {
            // The car waits at direction 0 while unloading; update() sets -1 when the transfer to
            // the base ends.
            getAwayCarDirection = 0;
            startCarToBaseTransfer();
        }
        else
            getAwayCarDirection = -getAwayCarDirection;
        return;
    }
    // A normal car stops here only on its way back, whereas a delivering car passes the station
    // while driving towards the base and must stop then.
    if (passed && (deliver() || getAwayCarDirection == -1))
    {
        placeAtX(r);
        getAwayCarDirection = 0;
        if (MoneyTransportController* c = _moneyTransportController.get())
            c->getAwayCarReachedHome(carNumber);
        return;
    }
    if (deliver() && hi <= getAwayCarDeliverStartPosition.x)
    {
        transform().setPosition(getAwayCarDeliverStartPosition);
        getAwayCarDirection = -getAwayCarDirection;
    }
}

void GetAwayCar::animateSprite()
{
    if (!getAwayCarSpriteController)
        return;
    using Direction = SpriteController::Direction;
    Direction d = Direction::Left;
    // A standing car shows Custom when loaded and Idle when empty. Right is used only for driving
    // to the base with cash; an empty car shows Left even in that direction.
    if (getAwayCarDirection == 0)
        d = hasCash() ? Direction::Custom : Direction::Idle;
    else if (getAwayCarDirection == 1)
        d = hasCash() ? Direction::Right : Direction::Left;
    getAwayCarSpriteController->Animate(d, false);
}

void GetAwayCar::refreshDisplay()
{
    const IdleNumber money = getGetAwayCarMoney();
    BuildingObjects::show(textTransform.get(), money.getValue() > 0.0);
    BuildingObjects::show(coinTransform.get(), money.getValue() > 0.0);
    BuildingObjects::setText(textTransform.get(), money.ToString());
}
