/*
 * Supplies the numbers of the base stage: start values, growth factors by level, worker counts,
 * boost levels and manager effects. The overrides hand them to IdleBase, and the cash flow reads
 * the resulting capacity, move time and worker count from there, so a changed table entry also
 * changes how workers are loaded and how many there are. Apart from the boost list, which is built
 * once, nothing is stored here; the Don boosts and the base record are fetched from their services
 * at the call.
 */
#include "game/simulation/MoneyTransportController.h"

#include "game/foundation/IDonBonusController.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/Service.h"
#include "game/simulation/BaseIdleProps.h"
#include "game/simulation/ElevatorController.h"
#include "game/simulation/HouseController.h"
#include "game/simulation/IStageRecords.h"
#include "game/simulation/LevelBands.h"
#include "game/simulation/TitleValues.h"

namespace
{
using T = IdleBase::IdleTypeIds;

// Gives 19, 49, 99 and then 199 to 2499 in steps of 100: 27 entries in ascending order.
std::vector<int> makeBoostLevels()
{
    std::vector<int> levels{19, 49, 99};
    for (int l = 199; l <= 2499; l += 100)
        levels.push_back(l);
    return levels;
}

const std::vector<int> kBoostLevels = makeBoostLevels();
} // namespace

double MoneyTransportController::capacityAndLoadFactor(int l)
{
    // From 1100 on the jumps follow a rule instead of the table: 1199 gets 2.1566 because 1200
    // divides by 100, while 1200 itself gets 1.07785.
    if (l >= 1100)
    {
        // 2399 also fits the rule below, so it must be caught first to get its smaller factor.
        if (l == 2399)
            return 1.25;
        return (l + 1) % 100 == 0 ? 2.1566 : 1.07785;
    }
    // Neighbouring bounds make a jump of a single level: 48 gives 1.1, 49 gives 2.2 and 50 is back
    // at 1.1.
    return bandValue({{19, 1.3},     {48, 1.1},      {49, 2.2},     {198, 1.1},     {199, 1.975},   {398, 1.11},
                      {399, 1.2198}, {498, 1.116},   {501, 1.11},   {598, 1.1159},  {599, 1.34031}, {698, 1.14108},
                      {699, 1.825},  {798, 1.135},   {799, 2.2623}, {898, 1.07298}, {899, 2.14865}, {998, 1.0731},
                      {999, 2.14},   {1098, 1.0729}, {1099, 2.15}},
                     l, 1.07785);
}

double MoneyTransportController::levelUpFactor(int l)
{
    return bandValue({{9, 1.1996},
                      {18, 1.1995},
                      {119, 1.1293},
                      {199, 1.13},
                      {200, 1.074},
                      {399, 1.13},
                      {400, 1.017},
                      {600, 1.12925},
                      {614, 1.140475},
                      {648, 1.13},
                      {649, 1.4813},
                      {704, 1.14},
                      {801, 1.1378},
                      {830, 1.0984}},
                     l, 1.09793);
}

// One worker up to level 18, two from 19, three from 99, four from 299 and five from 499. The load
// speed is multiplied by this count, so moving a step also moves a jump in speed.
int MoneyTransportController::transportWorkers(int level)
{
    return static_cast<int>(bandValue({{18, 1}, {98, 2}, {298, 3}, {498, 4}}, level, 5));
}

double MoneyTransportController::sceneCostFactor(const std::string& sceneId)
{
    // The base uses the elevator's city factors.
    return ElevatorController::sceneCostFactor(sceneId);
}

double MoneyTransportController::getDonFactorForIdleValue(IdleTypeIds type)
{
    if (type != T::EARN_TIME && type != T::CAPACITY && type != T::LOAD_SPEED)
        return 1.0;
    const IDonBonusController& don = Service<IDonBonusController>::get();
    // Premium is tested first, so with both boosts active the factor is 2000, not 1000 or a
    // product of the two.
    return don.premiumBaseCarBoostActive() ? 2000.0 : don.baseCarBoostActive() ? 1000.0 : 1.0;
}

double MoneyTransportController::getEffectTimeSkillFactor()
{
    return skillFactor(SkillItemType::BaseManagerBoostTime__20_0__51_5);
}

double MoneyTransportController::getCoolDownTimeSkillFactor()
{
    return skillFactor(SkillItemType::BaseManagerCoolDownTime__15_0__28_5);
}

double MoneyTransportController::getUpgradeCostDecreaseFactor()
{
    return skillFactor(SkillItemType::BaseManagerUpgradeDecrease__20_0__51_5);
}

IdlePropsBaseClass* MoneyTransportController::getIdleManagerIdle()
{
    return Service<IStageRecords>::get().baseIdle();
}

std::vector<IdleBase::IdleTypeIds> MoneyTransportController::getSupportedIdleTypeIds() const
{
    return {T::MOVE_TIME, T::CAPACITY, T::LOAD_SPEED, T::AMOUNT_MONEY_MOVERS};
}

IdleNumber MoneyTransportController::getCorrectValueForIdleTypAndLevel(const IdleNumber& value, IdleTypeIds type,
                                                                       int level)
{
    if (type != T::LOAD_SPEED)
        return value;
    // The table value is per worker: 129.75 with two workers becomes 259.5. The worker count
    // itself leaves by the return above, so the lookup here is not multiplied a second time.
    return IdleNumber(value.getValue() * getIdleValue(T::AMOUNT_MONEY_MOVERS, level, true).getValue());
}

// The worker count has no start value or factor and falls to the 0 of the default in both
// switches; it comes from transportWorkers through getAmountMoneyWorkers instead.
IdleNumber MoneyTransportController::getStartValueForIdleId(IdleTypeIds type, int)
{
    switch (type)
    {
    case T::MOVE_TIME:
        return IdleNumber(2.0);
    case T::CAPACITY:
        return IdleNumber(1030.0);
    case T::LOAD_SPEED:
        return IdleNumber(129.75);
    case T::LEVEL_UP_COST:
        return IdleNumber(480.0);
    default:
        return IdleNumber(0.0);
    }
}

IdleNumber MoneyTransportController::getFactorForIdleTypeIdAndLevel(IdleTypeIds type, int level)
{
    switch (type)
    {
    // Capacity and load speed share one table, so a level's factor does not shift the ratio
    // between them; extra workers do.
    case T::CAPACITY:
    case T::LOAD_SPEED:
        return IdleNumber(capacityAndLoadFactor(level));
    case T::LEVEL_UP_COST:
        return IdleNumber(levelUpFactor(level));
    case T::MOVE_TIME:
        return IdleNumber(moveTimeFactor(level));
    default:
        return IdleNumber(0.0);
    }
}

std::string MoneyTransportController::getIdleName(IdleTypeIds type)
{
    switch (type)
    {
    case T::MOVE_TIME:
        return ScriptTexts::Localize("GetAwayCar time from elevator to base and back");
    case T::CAPACITY:
        return ScriptTexts::Localize("GetAwayCar capacity");
    case T::LOAD_SPEED:
        return ScriptTexts::Localize("Load speed");
    case T::AMOUNT_MONEY_MOVERS:
        return ScriptTexts::Localize("Number of GetAwayCars");
    default:
        return {};
    }
}

IdleNumber MoneyTransportController::calcManagerEffect(Effect effect, const IdleNumber& value, float effectValue)
{
    if (effect == Effect::LoadSpeedIncrease)
        return IdleNumber(value.getValue() * effectValue *
                          skillFactor(SkillItemType::BaseManagerLoadSpeed__15_0__46_5));
    // The value is a time here, so a stronger effect has to divide it: 2 s with an effect of 5 and
    // a skill factor of 1 becomes 0.4 s.
    if (effect == Effect::MoveSpeedIncrease)
        return IdleNumber(value.getValue() /
                          (skillFactor(SkillItemType::BaseManagerMoveSpeed__18_5__50_0) * effectValue));
    return IdleNumber(value.getValue() * effectValue);
}

const std::vector<int>& MoneyTransportController::GetBoostLevels() const
{
    return kBoostLevels;
}

std::string MoneyTransportController::getBaseTitle(bool baseNameOnly, bool translate)
{
    // baseNameOnly wins over translate: a caller that sets both gets the plain key.
    return translate && !baseNameOnly ? ScriptTexts::Localize("Base") : std::string("Base");
}

std::vector<IdleBase::Effect> MoneyTransportController::getAllowedEffectTypes() const
{
    return {Effect::MoveSpeedIncrease, Effect::UpgradeCostDecrease, Effect::LoadSpeedIncrease,
            Effect::CapacityIncrease};
}

// getMaxEffectValue returns this same value, so a title has one fixed strength per effect and no
// range.
float MoneyTransportController::getMinEffectValue(Titles title, Effect effect)
{
    switch (effect)
    {
    case Effect::MoveSpeedIncrease:
        return TitleValues{3.f, 5.f, 7.f}.pick(title);
    case Effect::CapacityIncrease:
    case Effect::LoadSpeedIncrease:
        return TitleValues{3.f, 5.f, 8.f}.pick(title);
    case Effect::UpgradeCostDecrease:
        return TitleValues{0.4f, 0.7f, 0.8f}.pick(title);
    default:
        return 0.f;
    }
}

engine::GameObject* MoneyTransportController::getManagerTransform()
{
    HouseController* house = HouseController::findMyHouseController(gameObject());
    return house ? house->getBaseManagerTransform() : nullptr;
}
