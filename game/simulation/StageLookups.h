#pragma once
// The open building's three stages as IdleManager reaches them (the floors under "HellFloorgrid",
// "Elevator" and "Sky"), kept as checked references and looked up again only once lost, and the
// figures read from them: floor values at a level, unlock prices and fill-level sprite indexes.
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "game/foundation/IdleNumber.h"
#include "game/simulation/IdleBaseTypes.h"

#include <vector>

namespace engine
{
class GameObject;
}

class FloorIdle;
class ElevatorController;
class MoneyTransportController;

class StageLookups
{
public:
    /// Looks the three stages up afresh (the building may come after "Scripts").
    void findReferences();
    /// The FloorIdle of grid child -thisIdle-1; nullptr for thisIdle 0 or above or no such child.
    FloorIdle* getFloorIdle(int thisIdle);
    ElevatorController* elevator();
    MoneyTransportController* base();

    // Floor figures at a level, prestige included.
    IdleNumber calculateFloorMoneyToAdd4CurrentLevel(int thisIdle, int level);
    IdleNumber calculateFloorAddTime4CurrentLevel(int thisIdle, int level);
    IdleNumber calculateFloorEarnTime4CurrentLevel(int thisIdle, int level);
    IdleNumber calculateFloorAmountOfWorkers4CurrentLevel(int thisIdle, int level);
    /// workers x CAPACITY / (CAPACITY / EARN_TIME + MOVE_TIME), prestige not included, no cache.
    IdleNumber calcFloorEarnings(int thisIdle, int idleLevel);
    double getAmountOfBaseWorkers4Level(int level);
    IdleNumber getUnlockCash(int thisIdle);
    IdleNumber getUnlockSuperCash(int thisIdle);

    /// The sprite index for a fill level: 0 empty, else the smallest i >= 1 with money <= i x step.
    int getLiftFillLevelBackgroundsIndex(const IdleNumber& money, const IdleNumber& capacity) const;
    int getLiftFillLevelBackgroundsIndex4Elevator(const IdleNumber& money);
    int getFillLevelBackgroundsIndex4TransferStation(const IdleNumber& money);

    /// Sprites of growing fill levels (assigned in the scene); sprite 0 means empty.
    std::vector<engine::SpriteRef> LiftFillLevelBackgrounds;

private:
    /// A floor value from the floor's getIdleValue with prestige; 0 without the floor's component.
    IdleNumber floorValue(int thisIdle, IdleBaseTypes::IdleTypeIds type, int level);

    engine::Ref<engine::GameObject> _floorGrid;
    engine::Ref<ElevatorController> _elevator;
    engine::Ref<MoneyTransportController> _base;
};
