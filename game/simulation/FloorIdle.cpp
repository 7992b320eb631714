/*
 * Supplies the numbers of one floor to the value hooks of IdleBase and runs the floor's unlock
 * state frame by frame. Start values are products of per-floor steps up to the floor's number,
 * while per-level factors and absolute values come from level tables. The cycle times and the
 * production rate are then derived from the resulting current values. The saved record is fetched
 * through IStageRecords whenever it is needed, and update handles pending unlocks and blockade
 * requests before it decides what to show.
 */
#include "game/simulation/FloorIdle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/IDonBonusController.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/Service.h"
#include "game/simulation/BuildingObjects.h"
#include "game/simulation/FloorIdleProps.h"
#include "game/simulation/IBlockadeController.h"
#include "game/simulation/IStageRecords.h"
#include "game/simulation/LevelBands.h"
#include "game/simulation/TitleValues.h"
#include "game/simulation/Worker.h"

#include <cmath>
#include <limits>

namespace
{
using T = IdleBase::IdleTypeIds;

/// One floor's step of a floor-factor product: a factor and, for some floors, a second one.
struct FloorStep
{
    double first;
    double second = 1.0;
};

// Multiplies the steps of floors 1 to floor, so changing one floor's step changes every deeper
// floor as well. Unlock steps for floor 3 give 1 * 100 * 30 = 3000. A floor of 0 runs no step and
// yields 1.
double product(int floor, FloorStep (*step)(int, int), int level)
{
    IdleNumber running(1.0);
    for (int i = 1; i <= floor; ++i)
    {
        FloorStep s = step(i, level);
        running = IdleNumber(running.getValue() * s.first);
        // The second factor is multiplied in on its own, after the first has gone through
        // IdleNumber. Folding both into one constant could change the last digits of a price.
        if (s.second != 1.0)
            running = IdleNumber(running.getValue() * s.second);
    }
    return running.getValue();
}

FloorStep incomeStep(int i, int)
{
    switch (i)
    {
    case 1:
        return {1};
    case 2:
    case 12:
        return {50};
    case 6:
        return {300};
    case 11:
        return {2000};
    case 16:
        return {20000};
    case 21:
    case 26:
        return {10000};
    default:
        // Floors 22 to 25 and 27 to 30 step by 750; the remaining floors, including those past 30,
        // step by 10.
        return {(i >= 22 && i <= 25) || (i >= 27 && i <= 30) ? 750.0 : 10.0};
    }
}

FloorStep costStep(int i, int level)
{
    // Shrinks the step as the level rises: at level 80 it is 0.9, so floor 2 steps by 90 instead
    // of 100. The fixed values take over at level 400 (e = 0.5) or level 100 (e = 0.875), which
    // keeps the step from falling to zero at level 800. For floor 2 the change is seamless, as 100
    // * 0.5 = 50.
    double e = 1.0 - level / 800.0;
    bool early = level < 100;     // floors 12 to 23 step at level 100
    bool before400 = level < 400; // floors 2 to 11 step at level 400
    switch (i)
    {
    case 1:
        return {1};
    case 2:
        return {before400 ? 100 * e : 50};
    case 3:
        return {before400 ? 30 * e : 15};
    case 4:
    case 5:
    case 7:
    case 8:
    case 9:
        return {before400 ? 20 * e : 10};
    case 6:
        return {before400 ? 200 * e : 100};
    case 10:
        return {before400 ? 20 * e : 10, 1.1};
    case 11:
        return {before400 ? 2000 * e : 1000};
    case 12:
        return {early ? 40 * e : 35};
    case 13:
        return {early ? 50 * e : 43.5, 1.1};
    case 14:
    case 15:
    case 18:
    case 19:
    case 20:
        return {early ? 20 * e : 17.5};
    case 16:
        return {early ? 20000 * e : 17500};
    case 17:
        return {early ? 20 * e : 17.5, 1.1};
    case 21:
        return {early ? 10000 * e : 8750};
    case 22:
        return {early ? 1000 * e : 875, 1.2};
    case 23:
        return {early ? 1000 * e : 875};
    default:
        // From floor 24 on the step no longer depends on the level.
        return {i <= 30 ? 1000.0 : 20.0};
    }
}

FloorStep unlockStep(int i, int)
{
    switch (i)
    {
    case 1:
        return {1};
    case 2:
        return {100};
    case 3:
        return {30};
    case 6:
        return {200};
    case 10:
    case 17:
        return {20, 1.1};
    case 11:
    case 29:
        return {2000};
    case 12:
        return {40};
    case 13:
        return {50, 1.1};
    case 16:
        return {20000};
    case 21:
    case 26:
        return {10000};
    case 22:
        return {1000, 1.2};
    case 23:
    case 24:
    case 25:
    case 27:
        return {1000};
    case 28:
        return {1500};
    case 30:
        return {2500};
    default:
        return {20};
    }
}

// Contains all the levels that levelFactor singles out, 24 to 799. Moving one of them means
// changing both places, or the jump and the boost level drift apart.
const std::vector<int> kBoostLevels{9, 24, 49, 99, 199, 299, 399, 499, 599, 699, 799, 899, 999};
} // namespace

// Tables.

double FloorIdle::floorFactor(int floor)
{
    return product(floor, incomeStep, 0);
}

double FloorIdle::costFloorFactor(int floor, int level)
{
    return product(floor, costStep, level);
}

double FloorIdle::unlockFloorFactor(int floor)
{
    return product(floor, unlockStep, 0);
}

double FloorIdle::levelFactor(int level)
{
    // The single levels are tested before the bands, so level 99 yields 2.16 and never reaches
    // bandValue.
    switch (level)
    {
    case 24:
    case 49:
    case 99:
        return 2.16;
    case 199:
    case 299:
    case 399:
        return 2.14;
    case 499:
    case 599:
    case 699:
    case 799:
        return 2.3;
    default:
        return bandValue({{19, 1.1}, {98, 1.08}, {398, 1.07}}, level, 1.15);
    }
}

double FloorIdle::costLevelFactor(int level)
{
    return bandValue({{49, 1.153717569}, {98, 1.147845738}, {398, 1.1}, {749, 1.199}}, level, 1.1752);
}

double FloorIdle::walkingTime(int level)
{
    return bandValue({{80, 2.0}, {263, 1.85}}, level, 1.5);
}

int FloorIdle::workerCount(int level)
{
    return static_cast<int>(bandValue({{8, 1}, {48, 2}, {98, 3}, {198, 4}, {398, 5}}, level, 6));
}

double FloorIdle::sceneCostFactor(const std::string& sceneId)
{
    switch (GameManager::getLocation(sceneId))
    {
    case GameManager::Location::Location2:
        return 1.19;
    case GameManager::Location::Location3:
        // Comes to 1.4875, a quarter more than Location2.
        return 1.19 * 1.25;
    case GameManager::Location::Location4:
        return 5.0;
    default:
        return 1.0;
    }
}

double FloorIdle::premiumPrice(double unlockCash, double idleCashPerSecond)
{
    // Prices the floor by how long idle income would need to earn its cash price. No income counts
    // as an infinite wait and so gives the top price, without dividing by zero.
    double seconds = idleCashPerSecond > 0 ? unlockCash / idleCashPerSecond : std::numeric_limits<double>::infinity();
    // Waits up to 20000 seconds cost 50 and waits from 2,700,000 seconds cost 10000; between them
    // each 270 seconds cost 1. A wait of 54000 seconds gives 200. The upper end joins smoothly,
    // but just above 20000 seconds the price jumps from 50 to about 74.
    double price = seconds >= 2'700'000 ? 10000 : seconds <= 20000 ? 50 : seconds / 270;
    return std::nearbyint(price);
}

IdleNumber FloorIdle::calcUnlockSuperCash()
{
    // The cash price is computed only while it is still zero and then kept, whereas idle income is
    // read on each call, so the premium price follows the income. Floor 2 has 10 * 100 = 1000; at
    // 0.01 per second that is 100000 seconds, or 370.
    if (unlockCosts.getValue() == 0)
        unlockCosts = IdleNumber(10 * unlockFloorFactor(floorNumber()));
    double idleCash = Service<IStageRecords>::get().CalculateIdleCash().getValue();
    return IdleNumber(premiumPrice(unlockCosts.getValue(), idleCash));
}

// Hooks.

double FloorIdle::getDonFactorForIdleValue(IdleTypeIds type)
{
    if (type != T::EARN_TIME && type != T::CAPACITY && type != T::LOAD_SPEED)
        return 1.0;
    const IDonBonusController& don = Service<IDonBonusController>::get();
    // The two boosts do not stack: with both active the premium one wins and the factor is 20, not
    // 200.
    return don.premiumFloorBoostActive() ? 20.0 : don.floorBoostActive() ? 10.0 : 1.0;
}

IdlePropsBaseClass* FloorIdle::getIdleManagerIdle()
{
    return getFloorIdleProps();
}

FloorIdleProps* FloorIdle::getFloorIdleProps()
{
    // Can be null, so update and TriggerUpgrade test the result before using it.
    return Service<IStageRecords>::get().floorIdle(thisIdle);
}

namespace
{
engine::Button* levelButton(engine::GameObject& floor)
{
    engine::GameObject* button = floor.findChild("LevelButton");
    return button ? button->getComponent<engine::Button>() : nullptr;
}
} // namespace

void FloorIdle::awake()
{
    IdleBase::awake();
    if (engine::Button* button = levelButton(gameObject()))
        _levelButtonListener = button->onClick.addListener([this] { OnLevelButtonClicked(); });
    _levelText = gameObject().findChild("LevelButton/Text");
}

void FloorIdle::onDestroy()
{
    // The handler captures this, so it must come off the button before the floor is gone.
    if (engine::Button* button = levelButton(gameObject()))
        button->onClick.removeListener(_levelButtonListener);
    IdleBase::onDestroy();
}

std::vector<IdleBase::IdleTypeIds> FloorIdle::getSupportedIdleTypeIds() const
{
    return {T::MOVE_TIME, T::CAPACITY, T::EARN_TIME, T::AMOUNT_MONEY_MOVERS};
}

// Only the level-up cost uses the level here, because its floor steps shrink with it: floor 2 at
// level 80 starts from 11 * 90 = 990. Types without a start value, such as MOVE_TIME, get 0 and
// are answered by the absolute-value hook.
IdleNumber FloorIdle::getStartValueForIdleId(IdleTypeIds type, int level)
{
    int n = floorNumber();
    switch (type)
    {
    case T::EARN_TIME:
        return IdleNumber(5 * floorFactor(n));
    case T::CAPACITY:
        return IdleNumber(20 * floorFactor(n));
    case T::LEVEL_UP_COST:
        return IdleNumber(11 * costFloorFactor(n, level));
    case T::UNLOCK_CASH:
        return IdleNumber(10 * unlockFloorFactor(n));
    default:
        return IdleNumber(0.0);
    }
}

IdleNumber FloorIdle::getAbsoluteIdleValueForIdleTypeIdAndLevel(IdleTypeIds type, int level)
{
    if (type == T::MOVE_TIME)
        return IdleNumber(walkingTime(level));
    if (type == T::UNLOCK_SUPER_CASH)
        return calcUnlockSuperCash();
    return IdleNumber(0.0);
}

IdleNumber FloorIdle::getFactorForIdleTypeIdAndLevel(IdleTypeIds type, int level)
{
    // Earn rate and capacity share one factor, so levelling alone keeps their ratio, and with it
    // the earning time, unchanged.
    if (type == T::EARN_TIME || type == T::CAPACITY)
        return IdleNumber(levelFactor(level));
    if (type == T::LEVEL_UP_COST)
        return IdleNumber(costLevelFactor(level));
    return IdleNumber(0.0);
}

std::string FloorIdle::getIdleName(IdleTypeIds type)
{
    switch (type)
    {
    case T::MOVE_TIME:
        return ScriptTexts::Localize("Add Time");
    case T::EARN_TIME:
        return ScriptTexts::Localize("Earn Time");
    case T::CAPACITY:
        return ScriptTexts::Localize("Money to add");
    case T::AMOUNT_MONEY_MOVERS:
        return ScriptTexts::Localize("Number of workers");
    default:
        return {};
    }
}

IdleNumber FloorIdle::calcManagerEffect(Effect effect, const IdleNumber& value, float effectValue)
{
    if (effect == Effect::EarnSpeedIncrease)
        return IdleNumber(value.getValue() * effectValue *
                          skillFactor(SkillItemType::FloorManagerEarnSpeed__15_0__46_5));
    // MOVE_TIME is a duration, so a faster walk divides it: 2 seconds with an effect of 3.5 and a
    // skill factor of 1 become about 0.57. The effect value must not be zero.
    if (effect == Effect::MoveSpeedIncrease)
        return IdleNumber(value.getValue() /
                          (skillFactor(SkillItemType::FloorManagerMoveSpeed__15_0__46_5) * effectValue));
    return IdleNumber(value.getValue() * effectValue);
}

const std::vector<int>& FloorIdle::GetBoostLevels() const
{
    return kBoostLevels;
}

std::string FloorIdle::getBaseTitle(bool baseNameOnly, bool translate)
{
    // The bare name is returned untranslated even when translate is set. The full title carries
    // the positive floor number, so thisIdle -3 reads "Floor 3".
    if (baseNameOnly)
        return "Floor";
    return (translate ? ScriptTexts::Localize("Floor") : std::string("Floor")) + " " + std::to_string(floorNumber());
}

std::vector<IdleBase::Effect> FloorIdle::getAllowedEffectTypes() const
{
    return {Effect::MoveSpeedIncrease, Effect::UpgradeCostDecrease, Effect::EarnSpeedIncrease};
}

// getMaxEffectValue returns the same number, so an effect has one fixed strength per title.
float FloorIdle::getMinEffectValue(Titles title, Effect effect)
{
    switch (effect)
    {
    case Effect::MoveSpeedIncrease:
        return TitleValues{3.5f, 5.5f, 7.5f}.pick(title);
    case Effect::UpgradeCostDecrease:
        return TitleValues{0.4f, 0.7f, 0.8f}.pick(title);
    case Effect::EarnSpeedIncrease:
        return TitleValues{3.f, 5.f, 7.f}.pick(title);
    default:
        return 0.f;
    }
}

// Per frame.

void FloorIdle::update()
{
    if (!_levelTextShown || _levelTextTimer.tick())
        refreshLevelText();
    // Runs before the record is read below, so a floor unlocked here already counts as unlocked in
    // this frame.
    TriggerUpgrade();
    if (_blockadeRequested)
    {
        // Cleared before the call, so one request runs beginBlockade once.
        _blockadeRequested = false;
        beginBlockade();
    }
    FloorIdleProps* record = getFloorIdleProps();
    const bool unlocked = record && record->unlocked;
    // An unlocked floor never asks about the blockade. A locked floor without one also ends here,
    // with its manager button disabled; the button is written only when its state differs.
    if (unlocked || !isBlocked())
    {
        if (engine::Button* button = managerButton())
            if (button->interactable() != unlocked)
                button->setInteractable(unlocked);
        return;
    }
    if (firstUnlock)
    {
        // Reset first, so the overlay is requested once per started blockade and not on every
        // frame.
        firstUnlock = false;
        Service<IBlockadeController>::get().Block(*this);
    }
}

void FloorIdle::refreshLevelText()
{
    _levelTextShown = true;
    BuildingObjects::setText(_levelText.get(), getLevelButtonText());
}

bool FloorIdle::isBlocked()
{
    // The scene state is kept after the first successful lookup because update asks on each frame
    // while the floor is locked. Without a scene state the floor counts as not blocked.
    if (!_sceneState)
        _sceneState = GameSceneManager::find();
    GameSceneManager* scene = _sceneState.get();
    return scene && scene->isBlockadeActive(thisIdle);
}

void FloorIdle::beginBlockade()
{
    GameSceneManager* scene = GameSceneManager::find();
    if (!scene)
        return;
    // An active blockade is only shown again, so its running values stay untouched. Only one that
    // is neither active nor finished is reset, and the save follows the reset so that it covers
    // the new values.
    if (scene->isBlockadeActive(thisIdle))
        Service<IBlockadeController>::get().Block(*this);
    else if (!scene->isBlockadeFinished(thisIdle))
    {
        firstUnlock = true;
        scene->resetBlockadeValues(thisIdle);
        Service<ISaveLoadManager>::get().Save(false, false);
    }
}

void FloorIdle::endBlockade()
{
    if (GameSceneManager* scene = GameSceneManager::find())
        scene->endBlockade();
}

void FloorIdle::TriggerUpgrade()
{
    FloorIdleProps* record = getFloorIdleProps();
    // Most frames end here; the game is saved only when the record reports a pending request.
    if (!record || !record->triggerUpgrade())
        return;
    record->unlocked = true;
    Service<ISaveLoadManager>::get().Save(false, false);
}

float FloorIdle::getEarnTime()
{
    // The division is done in double and only the quotient is narrowed. Floor 30 has a floor
    // factor of about 10^58, beyond the range of float, while the quotient is small: the start
    // values give 20 / 5 = 4 seconds on any floor.
    const double capacity = getExpectedCurrentValue(IdleTypeIds::CAPACITY).getValue();
    const double rate = getExpectedCurrentValue(IdleTypeIds::EARN_TIME).getValue();
    return static_cast<float>(capacity / rate);
}

float FloorIdle::getWalkTime()
{
    return static_cast<float>(getExpectedCurrentValue(IdleTypeIds::MOVE_TIME).getValue());
}

IdleNumber FloorIdle::getMoneyPerTrip()
{
    return getExpectedCurrentValue(IdleTypeIds::CAPACITY);
}

IdleNumber FloorIdle::productionPerSecondWithoutBoosts()
{
    const double workers = getExpectedCurrentValue(IdleTypeIds::AMOUNT_MONEY_MOVERS).getValue();
    const double capacity = getExpectedCurrentValue(IdleTypeIds::CAPACITY).getValue();
    // Assumes that each worker repeats walking and earning without a pause. One worker carrying 20
    // with a 2 second walk and 4 seconds of earning makes 20 / 6, about 3.3 per second.
    return IdleNumber(workers * capacity / (getWalkTime() + getEarnTime()));
}

bool FloorIdle::workerIsInStartPosition(engine::GameObject& worker)
{
    const Worker* w = worker.getComponent<Worker>();
    // An object without a Worker component counts as not in position.
    return w && w->workerIsInStartPosition();
}

engine::GameObject* FloorIdle::getManagerTransform()
{
    return gameObject().findChild("Manager");
}
