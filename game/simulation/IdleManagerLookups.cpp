// Lookups for other parts of the game: floor figures at a level, unlock prices of floors, business
// scenes and cities, fill-level sprite indexes and the two process-wide daily-quest counters.
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "game/foundation/IDailyQuestManager.h"
#include "game/foundation/Service.h"
#include "game/simulation/ElevatorController.h"
#include "game/simulation/FloorIdle.h"
#include "game/simulation/IdleManager.h"
#include "game/simulation/MoneyTransportController.h"

#include <algorithm>
#include <array>
#include <map>

namespace
{
using T = IdleBaseTypes::IdleTypeIds;
using Location = GameManager::Location;

struct QuestCounters
{
    int activatedManagersCounter = 0;
    std::vector<int> ProductionBoostCounterForQuest;
};

// Returns the stored object itself, so changes made through the reference last beyond this scene.
QuestCounters& questCounters()
{
    return engine::processState<QuestCounters>();
}

// Cash prices of the business scenes, city by city in the letter order A, B, D, E, F; "A1" is the
// start business and never bought.
const std::map<std::string, double>& sceneUnlockCosts()
{
    // Built once, on the first call, and shared by later calls.
    static const std::map<std::string, double> prices = []
    {
        constexpr std::array<char, 5> letters{'A', 'B', 'D', 'E', 'F'};
        // Rows are cities and columns are letters: row 0, column 1 (7.6e19) becomes "B1", and row
        // 1, column 0 (7.37e36) becomes "A2". A new letter needs a new column in each row, in the
        // same position.
        constexpr double table[4][5] = {{0.0, 7.6e19, 6e24, 2.45e29, 4.91e35},
                                        {7.37e36, 4.6e20, 5.89e25, 3.24e30, 4.12e36},
                                        {1.59e38, 1.72e21, 1.47e26, 6.45e30, 7.37e36},
                                        {2.75e38, 2.3e21, 1.84e26, 7.37e30, 7.37e36}};
        std::map<std::string, double> byId;
        for (int city = 0; city < 4; ++city)
            for (size_t letter = 0; letter < letters.size(); ++letter)
                byId[std::string{letters[letter], static_cast<char>('1' + city)}] = table[city][letter];
        return byId;
    }();
    return prices;
}
} // namespace

// Floor figures.

FloorIdle* IdleManager::getFloorIdle(int thisIdle)
{
    // Floor indexes are negative and count away from zero: -1 is grid child 0, -3 is child 2. Zero
    // and above name no floor and would wrap round in the unsigned conversion below.
    if (thisIdle >= 0)
        return nullptr;
    // The grid is searched by name only while the reference is empty; later calls reuse it.
    if (!_floorGrid)
        _floorGrid = engine::GameObject::find(kFloorGridObject);
    engine::GameObject* grid = _floorGrid.get();
    const size_t index = static_cast<size_t>(-thisIdle - 1);
    // Covers a scene without a floor grid as well as an index past its last child. Callers must
    // test the result for null.
    if (!grid || index >= grid->childCount())
        return nullptr;
    return grid->child(index)->getComponent<FloorIdle>();
}

// The common path of the floor figures and unlock prices. A missing floor gives 0, which callers
// can't tell from a real figure of 0.
IdleNumber IdleManager::floorValue(int thisIdle, T type, int level)
{
    FloorIdle* floor = getFloorIdle(thisIdle);
    return floor ? floor->getIdleValue(type, level, true) : IdleNumber(0.0);
}

// The level comes from the saved record, not from the floor object in the scene; without a record
// it is 0.
int IdleManager::floorLevel(int thisIdle)
{
    const FloorIdleProps* record = floorIdleProps(thisIdle);
    return record ? record->idleLevel : 0;
}

IdleNumber IdleManager::calculateFloorMoneyToAdd4CurrentLevel(int thisIdle, int level)
{
    return floorValue(thisIdle, T::CAPACITY, level);
}

IdleNumber IdleManager::calculateFloorAddTime4CurrentLevel(int thisIdle, int level)
{
    return floorValue(thisIdle, T::MOVE_TIME, level);
}

// Divides the capacity by the EARN_TIME figure, which therefore acts as a rate: capacity 100 at 20
// per second takes 5 s.
IdleNumber IdleManager::calculateFloorEarnTime4CurrentLevel(int thisIdle, int level)
{
    return IdleNumber(floorValue(thisIdle, T::CAPACITY, level).getValue() /
                      floorValue(thisIdle, T::EARN_TIME, level).getValue());
}

IdleNumber IdleManager::calculateFloorAmountOfWorkers4CurrentLevel(int thisIdle, int level)
{
    return floorValue(thisIdle, T::AMOUNT_MONEY_MOVERS, level);
}

// This and the three overloads below fill in the floor's recorded level and leave the work to the
// version that takes one.
IdleNumber IdleManager::calculateFloorMoneyToAdd4CurrentLevel(int thisIdle)
{
    return calculateFloorMoneyToAdd4CurrentLevel(thisIdle, floorLevel(thisIdle));
}

IdleNumber IdleManager::calculateFloorAddTime4CurrentLevel(int thisIdle)
{
    return calculateFloorAddTime4CurrentLevel(thisIdle, floorLevel(thisIdle));
}

IdleNumber IdleManager::calculateFloorEarnTime4CurrentLevel(int thisIdle)
{
    return calculateFloorEarnTime4CurrentLevel(thisIdle, floorLevel(thisIdle));
}

IdleNumber IdleManager::calculateFloorAmountOfWorkers4CurrentLevel(int thisIdle)
{
    return calculateFloorAmountOfWorkers4CurrentLevel(thisIdle, floorLevel(thisIdle));
}

// Earnings per second of a whole floor: what all workers carry in one round, divided by the length
// of that round.
IdleNumber IdleManager::calcFloorEarnings(int thisIdle, int idleLevel)
{
    FloorIdle* floor = getFloorIdle(thisIdle);
    // A missing floor earns nothing and never reaches the division.
    if (!floor)
        return IdleNumber(0.0);
    const double w = floor->getIdleValue(T::AMOUNT_MONEY_MOVERS, idleLevel, false).getValue();
    const double c = floor->getIdleValue(T::CAPACITY, idleLevel, false).getValue();
    const double r = floor->getIdleValue(T::EARN_TIME, idleLevel, false).getValue();
    const double m = floor->getIdleValue(T::MOVE_TIME, idleLevel, false).getValue();
    // c / r is the time to fill one load and m the time to move it. With w = 2, c = 100, r = 20
    // and m = 5 a round lasts 5 + 5 = 10 s and brings 200, so the floor earns 20 per second.
    return IdleNumber(w * c / (c / r + m));
}

// Asks the transport controller rather than a floor; without one the answer is 0.
double IdleManager::getAmountOfBaseWorkers4Level(int level)
{
    MoneyTransportController* transport = base();
    return transport ? transport->getIdleValue(T::AMOUNT_MONEY_MOVERS, level, true).getValue() : 0.0;
}

// Prices are read at level 0. An index with no floor in the grid also gives 0, so a price of 0
// doesn't prove that the floor exists.
IdleNumber IdleManager::getUnlockCash(int thisIdle)
{
    return floorValue(thisIdle, T::UNLOCK_CASH, 0);
}

IdleNumber IdleManager::getUnlockSuperCash(int thisIdle)
{
    return floorValue(thisIdle, T::UNLOCK_SUPER_CASH, 0);
}

// Fill levels.

int IdleManager::getLiftFillLevelBackgroundsIndex(const IdleNumber& money, const IdleNumber& capacity) const
{
    // Sprite 0 stands for empty and sprites 1 to n - 1 for rising fill. Fewer than two sprites
    // leave nothing to choose and would make the step below divide by zero.
    const int n = static_cast<int>(LiftFillLevelBackgrounds.size());
    if (n < 2)
        return 0;
    const double limit = capacity.getValue();
    // Money above the capacity counts as full. A capacity of 0 brings this to 0 or less, and so to
    // the empty sprite.
    const double a = std::min(money.getValue(), limit);
    if (a <= 0.0)
        return 0;
    const double step = limit / (n - 1);
    // Starts at 1 so that even the smallest amount looks different from empty. With 5 sprites and
    // capacity 100 the step is 25: money 25 gives 1, 60 gives 3, and 100 or more gives 4.
    int index = 1;
    // The last condition keeps the index inside the list even if rounding makes the steps fall
    // short of the limit.
    while (a > index * step && index * step < limit && index + 1 < n)
        ++index;
    return index;
}

// Measures against the lift's capacity at its present level, so an upgrade can lower the sprite
// for the same money.
int IdleManager::getLiftFillLevelBackgroundsIndex4Elevator(const IdleNumber& money)
{
    ElevatorController* lift = elevator();
    if (!lift)
        return 0;
    return getLiftFillLevelBackgroundsIndex(money, lift->getIdleValue(T::CAPACITY, lift->getIdleLevel(), true));
}

int IdleManager::getFillLevelBackgroundsIndex4TransferStation(const IdleNumber& money)
{
    MoneyTransportController* transport = base();
    if (!transport)
        return 0;
    // Full means that all money movers are loaded: capacity 50 with 3 movers gives 150.
    const double capacity =
        transport->getCurrentIdleCapacity().getValue() * transport->getCurrentIdleAmountOfMoneyMovers().getValue();
    return getLiftFillLevelBackgroundsIndex(money, IdleNumber(capacity));
}

// Prices of businesses and cities.

IdleNumber IdleManager::getSceneUnlockCosts(const std::string& sceneId)
{
    const auto& prices = sceneUnlockCosts();
    auto it = prices.find(sceneId);
    // An unknown id costs 0, the same as the start business "A1"; callers can't tell the two apart
    // by price.
    return IdleNumber(it == prices.end() ? 0.0 : it->second);
}

// A city costs as much as its "A" business, so Location2 costs 7.37e36. Locations outside the
// three cases cost 0.
IdleNumber IdleManager::getLocationUnlockCosts(Location location)
{
    switch (location)
    {
    case Location::Location2:
        return getSceneUnlockCosts("A2");
    case Location::Location3:
        return getSceneUnlockCosts("A3");
    case Location::Location4:
        return getSceneUnlockCosts("A4");
    default:
        return IdleNumber(0.0);
    }
}

// Gives the city one step before the asked one. Location1 has none before it and gives
// UnknownLocation, like other values without a case.
Location IdleManager::getLocationUnlockCostsLocation(Location location)
{
    switch (location)
    {
    case Location::Location2:
        return Location::Location1;
    case Location::Location3:
        return Location::Location2;
    case Location::Location4:
        return Location::Location3;
    default:
        return Location::UnknownLocation;
    }
}

// Quest counters.

void IdleManager::addCounterForActivatingdManager()
{
    // Each matching task adds one, so two active quests of this kind raise the counter by 2 for a
    // single activation.
    for (int task : Service<IDailyQuestManager>::get().allActiveRandomQuestTasks())
        if (task == IDailyQuestManager::SPECIAL_ACTIVATE_MANAGER_BOOST)
            ++questCounters().activatedManagersCounter;
}

int IdleManager::getActivtedManagerCounter()
{
    return questCounters().activatedManagersCounter;
}

// Replaces the count instead of adding to it.
void IdleManager::setActivatedManagerCounter(int counter)
{
    questCounters().activatedManagersCounter = counter;
}

// The reference is writable, and addBoost counts through it.
std::vector<int>& IdleManager::getBoostCounterForProduction()
{
    return questCounters().ProductionBoostCounterForQuest;
}

void IdleManager::setBoostCounterForProduction(const std::vector<int>& counters)
{
    std::vector<int>& current = questCounters().ProductionBoostCounterForQuest;
    // An empty list doesn't clear the counters: the current ones stay and gain a 0, which leaves
    // at least one entry.
    if (counters.empty())
        current.push_back(0);
    else
        current = counters;
}
