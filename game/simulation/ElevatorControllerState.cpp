// The elevator's set-up and the questions others ask of it: where the lift is, what it holds,
// what it may carry (the value tables are in ElevatorController.cpp, the trips in
// ElevatorControllerTrips.cpp).
#include "engine/core/ChildLookup.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/ISceneChangeManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"
#include "game/simulation/BaseIdleProps.h"
#include "game/simulation/BuildingObjects.h"
#include "game/simulation/DoorController.h"
#include "game/simulation/ElevatorController.h"
#include "game/simulation/ElevatorIdleProps.h"
#include "game/simulation/FloorIdle.h"
#include "game/simulation/FloorIdleProps.h"
#include "game/simulation/GetAwayCar.h"
#include "game/simulation/IStageRecords.h"
#include "game/simulation/Local2WorldCalculator.h"
#include "game/simulation/MoneyBucket.h"
#include "game/simulation/MoneyTransportController.h"

#include <algorithm>
#include <cmath>

namespace
{
// Slack in world units for liftIsAtTop: with the top at 100, a lift at 99.2 counts as there and
// one at 98.9 does not.
constexpr float kTopTolerance = 1.f;
constexpr const char* kHellFloorgrid = "HellFloorgrid";
constexpr const char* kSkyScraper = "SkyScraper";
} // namespace

// Set-up.

void ElevatorController::awake()
{
    IdleBase::awake();
    // The subscription tokens are kept because the handlers capture this; onDestroy hands them
    // back so that the bus cannot call into a destroyed elevator.
    engine::Bus& bus = engine::Bus::instance();
    _bucketSubscription = bus.subscribe<TransferRecord>(kBucketToLiftEvent, [this](const TransferRecord& mth)
                                                        { OnMoneyTransferFromBucketToLift(mth); });
    _entranceSubscription = bus.subscribe<TransferRecord>(kLiftToEntranceEvent, [this](const TransferRecord& mth)
                                                          { OnMoneyTransferFromLiftToEntrance(mth); });
    _newFloorSubscription = bus.subscribe<int>(kNewFloorEvent, [this](const int& floor) { OnNewFloorUnlocked(floor); });
    // Looked up here because start depends on it, both for the lift's first height and for the
    // collector beneath it.
    _liftTransform = gameObject().findChild("Lift");
    if (engine::GameObject* lift = _liftTransform.get())
        if (auto* button = lift->getComponent<engine::Button>())
            _liftButtonListener = button->onClick.addListener([this] { OnLiftButtonClicked(); });
    if (engine::GameObject* level = gameObject().findChild("LevelButton"))
        if (auto* button = level->getComponent<engine::Button>())
            _levelButtonListener = button->onClick.addListener([this] { OnLevelButtonClicked(); });
}

void ElevatorController::onDestroy()
{
    IdleBase::onDestroy();
    engine::Bus& bus = engine::Bus::instance();
    bus.unsubscribe(_bucketSubscription);
    bus.unsubscribe(_entranceSubscription);
    bus.unsubscribe(_newFloorSubscription);
    if (engine::GameObject* lift = _liftTransform.get())
        if (auto* button = lift->getComponent<engine::Button>())
            button->onClick.removeListener(_liftButtonListener);
    // The level button is not kept as a member, so it is looked up again; if it has already gone,
    // there is nothing to unhook.
    if (engine::GameObject* level = gameObject().findChild("LevelButton"))
        if (auto* button = level->getComponent<engine::Button>())
            button->onClick.removeListener(_levelButtonListener);
}

void ElevatorController::start()
{
    IdleBase::start();
    // Must be read before a trip moves the lift, since restHeight takes this value as its base.
    _liftPositionYAtBegin = liftY();
    if (engine::GameObject* h = house())
        _skyScraperTransform = engine::findDescendant(*h, kSkyScraper);
    // Dividing by the scale brings the rectangle's height to the units of the lift's position: a
    // height of 800 with a scale value of 2 gives 400.
    _skyScraperHeight = BuildingObjects::rectOf(_skyScraperTransform.get()).height / Local2WorldCalculator::GetYScale();
    skySkraperPositionAtBegin = BuildingObjects::positionOf(_skyScraperTransform.get());
    skySkraperPositionAtAnimationBegin = skySkraperPositionAtBegin;
    if (engine::GameObject* parent = gameObject().parent())
        floorGridTransform = parent->findChild(kHellFloorgrid);
    // A grid directly beside the elevator wins; the wider search runs only when the parent has
    // none.
    if (!floorGridTransform)
        floorGridTransform = BuildingObjects::find(gameObject(), kHellFloorgrid);
    buildFloorMap();
    _moneyCollector = _liftTransform ? _liftTransform->findChild("MoneyCollector") : nullptr;
    engine::GameObject* collectorText = _moneyCollector ? _moneyCollector->findChild("Text") : nullptr;
    // Both functions fetch the record on each call instead of holding a pointer to it, so with no
    // record a read gives zero and a write is dropped.
    liftMoneyManipulator = {[this] { return moneyInLift(); },
                            [this](const IdleNumber& m)
                            {
                                if (ElevatorIdleProps* r = record())
                                    r->setTotalMoneyInLift(m);
                            },
                            collectorText};
    moneyBucket2LiftMoneyTransferHandler = std::make_shared<MoneyTransferHandler>();
    // The collector is optional. Without it the sprite controller and the colorer are not created
    // here, which is why update tests both before using them.
    if (engine::GameObject* collector = _moneyCollector.get())
    {
        moneyCollectorSpriteController = SpriteController::getSpriteControllerIfTransformContainsSpriteSheetElement(
            *collector, "MoneyCollector", "_animation", true);
        _workerColorer =
            std::make_unique<WorkerColorer>(moneyCollectorSpriteController.get(), *collector, IdleType::Elevator);
    }
    _floorIdleInfo.floorIdle = kNoFloor;
    // Zero makes the first update after the game has started a set-up pass, which measures the
    // shaft and resumes a saved trip before normal movement begins.
    FrameCount = 0;
    refreshLevelText();
    handleElevatorMoneyBucket();
}

// Rebuilds the map from floor index to object, looking at the grid's direct children only. It
// starts from an empty map so that removed floors don't linger, and without a grid the map stays
// empty, which the lookups treat as "no such floor".
void ElevatorController::buildFloorMap()
{
    idle2Transform.clear();
    engine::GameObject* grid = floorGridTransform.get();
    if (!grid)
        return;
    for (const auto& child : grid->children())
        if (auto* floor = child->getComponent<FloorIdle>())
            idle2Transform[floor->thisIdle] = child.get();
}

// Small queries.

ElevatorIdleProps* ElevatorController::record()
{
    return Service<IStageRecords>::get().elevatorIdle();
}

bool ElevatorController::deliverMode() const
{
    return _buildingMode.deliver(gameObject());
}

bool ElevatorController::hasManager()
{
    ElevatorIdleProps* r = record();
    // An index of -1 stands for no manager; a missing record gives the same answer, so the lift
    // then runs only when tapped.
    return r && r->managerIndex != -1;
}

engine::GameObject* ElevatorController::house() const
{
    return BuildingObjects::houseOf(gameObject());
}

MoneyTransportController* ElevatorController::transport() const
{
    engine::GameObject* h = house();
    engine::GameObject* sky = h ? h->findChild(BuildingObjects::kSky) : nullptr;
    return sky ? sky->getComponent<MoneyTransportController>() : nullptr;
}

IdleNumber ElevatorController::moneyInLift()
{
    ElevatorIdleProps* r = record();
    return r ? r->getTotalMoneyInLift() : IdleNumber(0.0);
}

// Floors are numbered downwards from -1, and counting ends at the first one that is locked or has
// no record. With -1 and -2 unlocked, -3 locked and -4 unlocked the result is 2, so the deepest
// usable floor is always minus this count.
int ElevatorController::numUnlockedFloors()
{
    IStageRecords& records = Service<IStageRecords>::get();
    int n = 0;
    while (FloorIdleProps* floor = records.floorIdle(-(n + 1)))
    {
        if (!floor->unlocked)
            break;
        ++n;
    }
    return n;
}

float ElevatorController::liftY() const
{
    return BuildingObjects::positionOf(_liftTransform.get()).y;
}

void ElevatorController::setLiftY(float y)
{
    if (engine::GameObject* lift = _liftTransform.get())
    {
        engine::Vec3 p = lift->transform().position();
        p.y = y;
        lift->transform().setPosition(p);
    }
}

float ElevatorController::skyScraperY() const
{
    return BuildingObjects::positionOf(_skyScraperTransform.get()).y;
}

// The lift's parking height, corrected for how far the building has scrolled since start: a lift
// that began at 50, with the building moved from 200 to 260, rests at 110.
float ElevatorController::restHeight() const
{
    return _liftPositionYAtBegin + skyScraperY() - skySkraperPositionAtBegin.y;
}

// The first corner of the floor's world quad (its rectangle's xMin, yMin), without the other three.
float ElevatorController::floorHeight(engine::GameObject& floor) const
{
    if (auto* rt = floor.getComponent<engine::RectTransform>())
    {
        const engine::Rect r = rt->rect();
        return rt->localToWorld(engine::Vec2{r.xMin(), r.yMin()}).y;
    }
    // Objects without a RectTransform have no rectangle to measure, so their own position stands
    // in for the lower edge.
    return floor.transform().position().y;
}

bool ElevatorController::gridLaidOut() const
{
    // The two top floors (-1 and -2) stand one above the other once the grid has laid them out;
    // deeper floors that are still hidden may share a place.
    auto first = idle2Transform.find(-1);
    auto second = idle2Transform.find(-2);
    // With fewer than two visible floors there is nothing to compare, so the grid counts as laid
    // out; otherwise update would hold the lift back for as long as that lasted.
    if (first == idle2Transform.end() || second == idle2Transform.end() || !first->second || !second->second ||
        !first->second->activeInHierarchy() || !second->second->activeInHierarchy())
        return true;
    return floorHeight(*first->second) != floorHeight(*second->second);
}

int ElevatorController::moneyCollectorDirection() const
{
    return moveMoneyCollectorAnimation.animationInProgress() ? moneyCollectorMovementDirection : 0;
}

bool ElevatorController::moneyCollectorServesEntrance() const
{
    return moneyTransferState == MoneyTransferState::SKY_SCRAPER_ENTRANCE_MONEY_RECEIVER;
}

bool ElevatorController::liftIsAtRest() const
{
    // The exact comparison works because handleLiftReachedBeginPosition writes restHeight() itself
    // into the lift at the end of a trip; the smallest offset counts as not at rest.
    return liftY() == restHeight();
}

bool ElevatorController::liftIsAtTop() const
{
    return std::fabs(liftY() - (skyScraperY() - _skyScraperHeight)) <= kTopTolerance;
}

bool ElevatorController::isHalted() const
{
    // The halt is a point in time, not a countdown, so nothing has to be decremented each frame;
    // zero means that no halt is pending.
    return engine::Time::time() < stopMovementUntil.getValue();
}

// Only one argument matters per mode: delivery goes by the floor and ignores the level, while
// normal running goes by the level and ignores the floor.
IdleNumber ElevatorController::calcMaxBasketMoney(int idleLevel, int floorIdle)
{
    if (deliverMode())
        return calcMaxBasketMoneyInDeliveryMode(floorIdle);
    return getIdleValue(IdleTypeIds::CAPACITY, idleLevel, true);
}

IdleNumber ElevatorController::calcMaxBasketMoneyInDeliveryMode(int floorIdle)
{
    auto it = idle2Transform.find(floorIdle);
    FloorIdle* floor = it != idle2Transform.end() && it->second ? it->second->getComponent<FloorIdle>() : nullptr;
    if (!floor)
        return IdleNumber(0.0);
    // Despite its name, roundTrips acts as a number of seconds, as it multiplies a rate per
    // second. With a move value of 0.5 and 3 unlocked floors it is 2 * 5 * 2 = 20, so a floor
    // producing 10 per second may hold 200 times FloorDeliverFactor.
    const float t = static_cast<float>(1.0 / getCurrentMoveTime().getValue());
    const float roundTrips = t * static_cast<float>(numUnlockedFloors() + 2) * 2.f;
    return IdleNumber(floor->productionPerSecondWithoutBoosts().getValue() * roundTrips * FloorDeliverFactor);
}
