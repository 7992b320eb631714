// The base's cash flow: entrance transfers, transport worker dispatch and count, the base door and
// the payment into cash (the value tables are in MoneyTransportController.cpp).
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/ISceneChangeManager.h"
#include "game/foundation/Service.h"
#include "game/simulation/BaseIdleProps.h"
#include "game/simulation/BuildingObjects.h"
#include "game/simulation/CashMoneyTransferer.h"
#include "game/simulation/DoorController.h"
#include "game/simulation/GetAwayCar.h"
#include "game/simulation/IBoostHud.h"
#include "game/simulation/IStageRecords.h"
#include "game/simulation/MoneyTransportController.h"
#include "game/simulation/TransportWorker.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr const char* kLiftToEntranceEvent = "ALTEMT";
constexpr const char* kReceiver = "SkyScraperEntranceMoneyReceiver";

// Shared by awake and onDestroy so that the listener is removed from the same button it was added
// to. Null when the entrance or the button is missing.
engine::Button* entranceLevelButton(engine::GameObject* entrance)
{
    engine::GameObject* button = entrance ? entrance->findChild("LevelButton") : nullptr;
    return button ? button->getComponent<engine::Button>() : nullptr;
}
} // namespace

void MoneyTransportController::awake()
{
    IdleBase::awake();
    if (engine::GameObject* sky = BuildingObjects::find(gameObject(), "SkyScraper"))
        entranceTransform = sky->findChild("Entrance");
    if (engine::GameObject* car = gameObject().findChild("GetAwayCar"))
        getAwayCarTransforms.emplace_back(car);
    // This worker seeds the list. Further ones are cloned from the last entry, so without it the
    // base stays without workers.
    if (engine::GameObject* receiver = BuildingObjects::find(gameObject(), kReceiver))
        if (auto* worker = receiver->getComponent<TransportWorker>())
            transportWorkerTransforms.emplace_back(worker);
    // The callback captures this, as does the button listener below; both must be taken back in
    // onDestroy, or they would call into a destroyed object.
    _entranceSubscription = engine::Bus::instance().subscribe<TransferRecord>(
        kLiftToEntranceEvent, [this](const TransferRecord& mth) { OnMoneyTransferFromLiftToEntrance(mth); });
    if (engine::GameObject* door = BuildingObjects::find(gameObject(), "basedoor"))
        _doorController = &DoorController::GetInstance(*door, "MoneyTransportController");
    baseTransform = BuildingObjects::find(gameObject(), BuildingObjects::kBase);
    if (engine::Button* button = entranceLevelButton(entranceTransform.get()))
        _levelButtonListener = button->onClick.addListener([this] { OnLevelButtonClicked(); });
}

void MoneyTransportController::onDestroy()
{
    IdleBase::onDestroy();
    engine::Bus::instance().unsubscribe(_entranceSubscription);
    // The entrance may already be gone at this point; then there is no button left to remove the
    // listener from.
    if (engine::Button* button = entranceLevelButton(entranceTransform.get()))
        button->onClick.removeListener(_levelButtonListener);
    Service<IBoostHud>::get().detachOverlay();
}

void MoneyTransportController::start()
{
    IdleBase::start();
    // The boost overlay listens to the boost changes from here on, before the first run-loop pass.
    if (engine::GameObject* entrance = entranceTransform.get())
        Service<IBoostHud>::get().attachOverlay(*entrance);
    // In the deliver mode no payer exists, and transferMoneyFromBaseToCash returns before touching
    // the base money.
    if (!deliverMode())
        _cashMoneyTransferer = &gameObject().addComponent<CashMoneyTransferer>();
    elevatorMoneyAmountTransform = BuildingObjects::find(gameObject(), "ElevatorMoneyAmount");
    engine::GameObject* entranceText =
        elevatorMoneyAmountTransform ? elevatorMoneyAmountTransform->findChild("number") : nullptr;
    // Both manipulators look the record up at the call instead of keeping a pointer to it. Without
    // a record they read 0 and drop the write.
    elevatorMoneyCollectotManipulator = {[this]
                                         {
                                             BaseIdleProps* r = baseRecord();
                                             return r ? r->getSkyScraperEntranceMoney() : IdleNumber(0.0);
                                         },
                                         [this](const IdleNumber& m)
                                         {
                                             if (BaseIdleProps* r = baseRecord())
                                                 r->setSkyScraperEntranceMoney(m);
                                         },
                                         entranceText};
    _entranceMoneyLabel.setObject(entranceText);
    baseMoneyText = BuildingObjects::find(gameObject(), "BaseMoneyText");
    baseMoneyManipulator = {[this]
                            {
                                BaseIdleProps* r = baseRecord();
                                return r ? r->getBaseMoney() : IdleNumber(0.0);
                            },
                            [this](const IdleNumber& m)
                            {
                                if (BaseIdleProps* r = baseRecord())
                                    r->setBaseMoney(m);
                            },
                            baseMoneyText.get()};
    _baseMoneyLabel.setObject(baseMoneyText.get());
    _levelText = entranceTransform ? entranceTransform->findChild("LevelButton/Text") : nullptr;
    updateWorkerCount();
    if (!transportWorkerTransforms.empty() && transportWorkerTransforms.front())
    {
        TransportWorker& first = *transportWorkerTransforms.front();
        // Must run before transportWorkerLiftPosition is read for the distance below.
        first.setUpPositions();
        const engine::Vec3 w = first.transform().position();
        const float baseX = BuildingObjects::positionOf(baseTransform.get()).x;
        // The coins start at the base's x and the worker's y and z; y is replaced by the car's
        // height at payment time. With no first worker the distance stays 0, and so does the
        // transporter speed.
        startPositionForMoneyToCashAnimation = {baseX, w.y, w.z};
        movingDistanceX = std::fabs(baseX - first.transportWorkerLiftPosition.x);
    }
    refreshTexts();
}

// May be null, so callers test the result before using it.
BaseIdleProps* MoneyTransportController::baseRecord()
{
    return Service<IStageRecords>::get().baseIdle();
}

bool MoneyTransportController::deliverMode() const
{
    return _buildingMode.deliver(gameObject());
}

// With a distance of 10 and a move time of 2 s the speed is 10 x 0.4 / 2 = 2 units per second, so
// one crossing takes 5 s, 2.5 times the move time.
float MoneyTransportController::GetTransporterSpeed()
{
    return movingDistanceX * kTransporterSpeedFactor /
           static_cast<float>(getExpectedCurrentValue(IdleTypeIds::MOVE_TIME).getValue());
}

// The record is kept after its run has ended, so having one is not enough; its progress driver
// must also be active.
bool MoneyTransportController::entranceTransferRunning() const
{
    return _skyScraperEntranceMoneyTransferHandler &&
           _skyScraperEntranceMoneyTransferHandler->animationController.animationInProgress();
}

// Events are matched by the building's name, since the bus is shared. A record that comes in while
// another is still running is ignored, so the running one is not replaced halfway.
void MoneyTransportController::OnMoneyTransferFromLiftToEntrance(const TransferRecord& mth)
{
    engine::GameObject* house = getHouseTransform();
    if (!mth || !house || mth->houseName() != house->name() || entranceTransferRunning())
        return;
    if (deliverMode())
    {
        // The sender put its own holder into from. In the deliver mode it becomes the target, and
        // it must be copied before from is overwritten, or both ends would be the entrance.
        mth->to = mth->from;
        mth->from = elevatorMoneyCollectotManipulator;
    }
    else
        mth->to = elevatorMoneyCollectotManipulator;
    // update() advances this record once per pass until it ends. Both holders must be set before
    // the run starts, because startTransfer reads their balances to compute the end values.
    _skyScraperEntranceMoneyTransferHandler = mth;
    mth->animationController.startAnimation(baseTransform.get(), 0.f);
}

int MoneyTransportController::getWorkerNumberIndex(const engine::GameObject& worker) const
{
    for (size_t i = 0; i < transportWorkerTransforms.size(); ++i)
        if (transportWorkerTransforms[i] && &transportWorkerTransforms[i]->gameObject() == &worker)
            return static_cast<int>(i);
    // A worker that is not in the list gets the list's size, one past the last valid index, so
    // check the result before indexing with it. getCarNumberIndex does the same for cars.
    return static_cast<int>(transportWorkerTransforms.size());
}

int MoneyTransportController::getCarNumberIndex(const engine::GameObject& car) const
{
    for (size_t i = 0; i < getAwayCarTransforms.size(); ++i)
        if (getAwayCarTransforms[i].get() == &car)
            return static_cast<int>(i);
    return static_cast<int>(getAwayCarTransforms.size());
}

bool MoneyTransportController::allWorkersWaitAtHome() const
{
    // A worker that no longer exists counts as waiting; otherwise one lost object would block
    // dispatching for good. An empty list also gives true.
    return std::all_of(transportWorkerTransforms.begin(), transportWorkerTransforms.end(),
                       [](const engine::Ref<TransportWorker>& w) { return !w || w->WaitingAtHomePosition(); });
}

// Grows the list but does not shrink it. On reaching level 99 the wanted count goes from 2 to 3
// and one clone of the last worker is added.
bool MoneyTransportController::updateWorkerCount()
{
    const auto wanted = static_cast<size_t>(getCurrentIdleAmountOfMoneyMovers().getValue());
    bool added = false;
    while (cloneTransportWorker && transportWorkerTransforms.size() < wanted && !transportWorkerTransforms.empty() &&
           transportWorkerTransforms.back())
    {
        engine::GameObject* clone = cloneTransportWorker(transportWorkerTransforms.back()->gameObject());
        auto* worker = clone ? clone->getComponent<TransportWorker>() : nullptr;
        // Stop here, since the list did not grow and the loop would otherwise go on cloning
        // without end.
        if (!worker)
            break;
        transportWorkerTransforms.emplace_back(worker);
        added = true;
    }
    return added;
}

void MoneyTransportController::transportWorkerReachedHome(int workerNumber)
{
    // Worker numbers start at 0: with three workers, number 2 is the last one, and its return is
    // the moment to grow the list.
    if (workerNumber + 1 == static_cast<int>(transportWorkerTransforms.size()))
        updateWorkerCount();
}

// Shares the waiting money out in list order, with m as the part not yet assigned. In the normal
// mode 2500 at a capacity of 1030 gives three workers 1030, 1030 and 440. The entrance amount is
// not reduced here, whereas the transfer station is debited at once in the deliver mode.
void MoneyTransportController::dispatchWorkers()
{
    BaseIdleProps* r = baseRecord();
    if (!r)
        return;
    const bool deliver = deliverMode();
    double m =
        deliver ? GameSceneManager::getMoneyInTransferStation().getValue() : r->getSkyScraperEntranceMoney().getValue();
    const double c = getCurrentIdleCapacity().getValue();
    for (const engine::Ref<TransportWorker>& ref : transportWorkerTransforms)
    {
        TransportWorker* w = ref.get();
        if (!w)
            continue;
        // A worker reloaded at home in the deliver mode still carries its money and leaves with it.
        const double held = deliver ? w->getTransportWorkerMoney().getValue() : 0.0;
        if (!(m > 0.0) && !(held > 0.0))
            continue;
        double a = 0.0;
        if (w->CanStartMoving())
        {
            // A worker that already holds 300 of a capacity of 1030 takes at most 730 more. The
            // lower limit of 0 covers one that holds more than the present capacity, and one that
            // leaves with its old load when no money is waiting.
            a = std::max(std::min(m, c - held), 0.0);
            w->PickUpMoney(IdleNumber(a));
            // Reads the station again instead of writing m - a, because m may also have been
            // lowered by what other workers hold.
            if (deliver)
                GameSceneManager::setMoneyInTransferStation(
                    IdleNumber(GameSceneManager::getMoneyInTransferStation().getValue() - a));
        }
        else
            a = deliver ? held : w->moneyToPickUp.getValue();
        m -= a;
    }
}

// Watches the place the workers collect from, which depends on the mode. The door is called just
// when its state has to change, not on each pass.
void MoneyTransportController::doorFollowsMoney()
{
    DoorController* door = _doorController.get();
    BaseIdleProps* r = baseRecord();
    if (!door || !r)
        return;
    const double money = deliverMode() ? GameSceneManager::getMoneyInTransferStation().getValue()
                                       : r->getSkyScraperEntranceMoney().getValue();
    if (money != 0.0 && !door->isDoorOpen())
        door->OpenTheDoor(false);
    else if (money == 0.0 && door->isDoorOpen())
        door->CloseTheDoor(false);
}

void MoneyTransportController::update()
{
    if (!GameSceneManager::gameStarted())
        return;
    BaseIdleProps* r = baseRecord();
    const IdleNumber entrance = r ? r->getSkyScraperEntranceMoney() : IdleNumber(0.0);
    BuildingObjects::show(elevatorMoneyAmountTransform.get(), entrance.getValue() > 0.0);
    _entranceMoneyLabel.show(entrance);
    // While money flows between lift and entrance, the pass ends here: no worker is sent, and the
    // door and the base texts stay as they are. The entrance label is refreshed above, so it
    // follows the running transfer.
    if (entranceTransferRunning())
    {
        _skyScraperEntranceMoneyTransferHandler->animationController.animateMoneyTransfer(
            *_skyScraperEntranceMoneyTransferHandler, false);
        return;
    }
    // Workers are sent out again once the whole group is back, so new ones join between rounds and
    // not in the middle of one.
    if (allWorkersWaitAtHome())
    {
        // A worker just added is not sent in the same pass; dispatching resumes with the next one.
        if (updateWorkerCount())
            return;
        dispatchWorkers();
    }
    doorFollowsMoney();
    refreshTexts();
}

void MoneyTransportController::transferMoneyFromBaseToCash()
{
    BaseIdleProps* r = baseRecord();
    CashMoneyTransferer* payer = _cashMoneyTransferer.get();
    // Without a payer the money has to stay in the base, since clearing it below would lose it.
    if (!r || !payer || deliverMode())
        return;
    if (!getAwayCarTransforms.empty() && getAwayCarTransforms.front())
        startPositionForMoneyToCashAnimation.y = getAwayCarTransforms.front()->transform().position().y;
    payer->transferMoneyToCash(startPositionForMoneyToCashAnimation, r->getBaseMoney(),
                               Service<IStageRecords>::get().getTotalBoostsFactor(true), kBaseCashCoins, false);
    // Cleared in the same call that pays it out, so a second car arriving right after does not pay
    // the same money again.
    r->setBaseMoney(IdleNumber(0.0));
}

void MoneyTransportController::refreshTexts()
{
    if (BaseIdleProps* r = baseRecord())
        _baseMoneyLabel.show(r->getBaseMoney());
    else
        _baseMoneyLabel.clear();
    const int level = getIdleLevelStartingWith1();
    // The word is asked first so that its update runs on every call, even when the level has
    // changed too. _shownLevel starts at -1, which no real level equals, so the first call writes
    // the text.
    if (_levelWord.update() || level != _shownLevel)
    {
        BuildingObjects::setText(_levelText.get(), _levelWord.text() + "\n" + std::to_string(level));
        _shownLevel = level;
    }
}
