/*
 * Supplies the elevator stage's numbers: start values, growth per level, manager effects and
 * boosts. Callers pass 0-based levels, and the growth getters add one before reading the tables,
 * which are keyed by the shown level. Speed grows by addition, while capacity, load speed and
 * level-up cost grow by multiplication. Apart from the constant list of boost levels, the
 * functions keep no state of their own.
 */
#include "game/simulation/ElevatorController.h"

#include "game/foundation/GameManager.h"
#include "game/foundation/IDonBonusController.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/Service.h"
#include "game/simulation/ElevatorIdleProps.h"
#include "game/simulation/HouseController.h"
#include "game/simulation/IStageRecords.h"
#include "game/simulation/LevelBands.h"
#include "game/simulation/TitleValues.h"

namespace
{
using T = IdleBase::IdleTypeIds;

// These are 0-based levels: 9, 39, 79 and 149 are shown as 10, 40, 80 and 150, and from 249 on one
// follows every 100 levels. The shown values match the jumps in getLoadAndSpeedFactors, so the two
// must be changed together.
std::vector<int> makeBoostLevels()
{
    std::vector<int> levels{9, 39, 79, 149};
    for (int l = 249; l <= 2449; l += 100)
        levels.push_back(l);
    return levels;
}

const std::vector<int> kBoostLevels = makeBoostLevels();
} // namespace

double ElevatorController::getLoadAndSpeedFactors(int L)
{
    // Above 1150 the jump repeats by rule instead of by table: 1250 and 1350 give 2.144, while
    // 1200 is also a multiple of 100 and gets the ordinary 1.07786.
    if (L > 1150)
        return (L % 50 == 0 && L % 100 != 0) ? 2.144 : 1.07786;
    return bandValue({{9, 1.3307},   {10, 2.653},   {20, 1.3299},  {39, 1.1079},  {40, 2.212},   {79, 1.1118},
                      {80, 1.2859},  {149, 1.1038}, {150, 2.03},   {203, 1.1},    {249, 1.1076}, {250, 1.5339},
                      {349, 1.107},  {350, 2.2248}, {400, 1.107},  {450, 1.1158}, {549, 1.115},  {550, 2.268},
                      {601, 1.1165}, {615, 1.1475}, {649, 1.1165}, {650, 2.7914}, {714, 1.1441}, {800, 1.1349},
                      {849, 1.0733}, {850, 2.1345}, {949, 1.0733}, {950, 2.093},  {1049, 1.073}, {1050, 2.14},
                      {1149, 1.073}, {1150, 2.144}},
                     L, 1.07786);
}

double ElevatorController::getLevelUpFactors(int L)
{
    return bandValue({{10, 1.1996},
                      {19, 1.1995},
                      {120, 1.1293},
                      {200, 1.13},
                      {201, 1.074},
                      {400, 1.13},
                      {401, 1.017},
                      {601, 1.12925},
                      {615, 1.140475},
                      {649, 1.13},
                      {650, 1.4813},
                      {705, 1.14},
                      {802, 1.1378},
                      {831, 1.0984}},
                     L, 1.09793);
}

// The gain per level thins out as levels rise, chosen by the last digit. Ten levels add 0.08 from
// 50 to 99, 0.06 from 100 to 499, 0.04 from 500 to 799 and 0.02 from 800 on. Shown level 53 adds
// nothing, level 54 adds 0.01.
double ElevatorController::speedSummand(int L)
{
    int d = L % 10;
    if (L <= 19)
        return L % 2 == 1 ? 0.02 : 0.01;
    if (L <= 49)
        return 0.01;
    if (L <= 99)
        return (d == 3 || d == 8) ? 0 : 0.01;
    if (L <= 499)
        return (d == 0 || d == 3 || d == 5 || d == 8) ? 0 : 0.01;
    if (L <= 799)
        return (d == 1 || d == 4 || d == 6 || d == 9) ? 0.01 : 0;
    return (d == 1 || d == 6) ? 0.01 : 0;
}

double ElevatorController::sceneCostFactor(const std::string& sceneId)
{
    switch (GameManager::getLocation(sceneId))
    {
    case GameManager::Location::Location2:
        return 1.19;
    case GameManager::Location::Location3:
        return 1.74;
    case GameManager::Location::Location4:
        return 5.0;
    // The first location and any other value leave the cost unchanged.
    default:
        return 1.0;
    }
}

double ElevatorController::getDonFactorForIdleValue(IdleTypeIds type)
{
    // Speed and level-up cost are not boosted; they return before the service is asked.
    if (type != T::EARN_TIME && type != T::CAPACITY && type != T::LOAD_SPEED)
        return 1.0;
    const IDonBonusController& don = Service<IDonBonusController>::get();
    // The premium boost is tested first and replaces the normal one, so both together give 2000,
    // not 2000 x 1000.
    return don.premiumElevatorBoostActive() ? 2000.0 : don.elevatorBoostActive() ? 1000.0 : 1.0;
}

double ElevatorController::getEffectTimeSkillFactor()
{
    return skillFactor(SkillItemType::ElevatorManagerBurnTime__15_0__28_5);
}

IdlePropsBaseClass* ElevatorController::getIdleManagerIdle()
{
    return Service<IStageRecords>::get().elevatorIdle();
}

std::vector<IdleBase::IdleTypeIds> ElevatorController::getSupportedIdleTypeIds() const
{
    return {T::MOVE_TIME, T::CAPACITY, T::LOAD_SPEED};
}

// The level is ignored, as these are the values growth starts from. Capacity 600 and load speed
// 150 share one factor table, so their ratio of 4 holds as long as both are multiplied alike.
IdleNumber ElevatorController::getStartValueForIdleId(IdleTypeIds type, int)
{
    switch (type)
    {
    case T::MOVE_TIME:
        return IdleNumber(0.5);
    case T::CAPACITY:
        return IdleNumber(600.0);
    case T::LOAD_SPEED:
        return IdleNumber(150.0);
    case T::LEVEL_UP_COST:
        return IdleNumber(480.0);
    default:
        return IdleNumber(0.0);
    }
}

IdleNumber ElevatorController::getFactorForIdleTypeIdAndLevel(IdleTypeIds type, int level)
{
    // The + 1 turns the 0-based level into the shown one: level 9 reads the entry for 10, the
    // first jump. MOVE_TIME falls through to 0 because it grows by summands.
    if (type == T::CAPACITY || type == T::LOAD_SPEED)
        return IdleNumber(getLoadAndSpeedFactors(level + 1));
    if (type == T::LEVEL_UP_COST)
        return IdleNumber(getLevelUpFactors(level + 1));
    return IdleNumber(0.0);
}

IdleNumber ElevatorController::getSummandForIdleTypeIdAndLevel(IdleTypeIds type, int level)
{
    // NaN stands for "no summand" on the types that grow by a factor. A plain 0 would look like a
    // real summand, such as the one speedSummand gives at shown level 53.
    return type == T::MOVE_TIME ? IdleNumber(speedSummand(level + 1)) : IdleNumber(IdleNumber::NaN);
}

std::string ElevatorController::getIdleName(IdleTypeIds type)
{
    switch (type)
    {
    case T::MOVE_TIME:
        return ScriptTexts::Localize("Elevator speed");
    case T::CAPACITY:
        return ScriptTexts::Localize("Elevator capacity");
    case T::LOAD_SPEED:
        return ScriptTexts::Localize("Load speed");
    default:
        return {};
    }
}

IdleNumber ElevatorController::calcManagerEffect(Effect effect, const IdleNumber& value, float effectValue)
{
    // Stays 1 for effects without a matching skill, so an upgrade cost is multiplied by
    // effectValue alone.
    double skill = 1.0;
    if (effect == Effect::MoveSpeedIncrease)
        skill = skillFactor(SkillItemType::ElevatorManagerMoveSpeed__15_0__46_5);
    else if (effect == Effect::CapacityIncrease)
        skill = skillFactor(SkillItemType::ElevatorManagerCapacity__15_0__46_5);
    else if (effect == Effect::LoadSpeedIncrease)
        skill = skillFactor(SkillItemType::ElevatorManagerLoadSpeed__15_0__49_5);
    return IdleNumber(value.getValue() * effectValue * skill);
}

const std::vector<int>& ElevatorController::GetBoostLevels() const
{
    return kBoostLevels;
}

std::string ElevatorController::getBaseTitle(bool baseNameOnly, bool translate)
{
    // Only the full title is localized; asking for the base name gives the fixed English word even
    // with translate set.
    return translate && !baseNameOnly ? ScriptTexts::Localize("Elevator") : std::string("Elevator");
}

std::vector<IdleBase::Effect> ElevatorController::getAllowedEffectTypes() const
{
    return {Effect::MoveSpeedIncrease, Effect::UpgradeCostDecrease, Effect::LoadSpeedIncrease,
            Effect::CapacityIncrease};
}

// getMaxEffectValue returns this same value, so an effect has no spread within a title. An effect
// the elevator does not allow gives 0.
float ElevatorController::getMinEffectValue(Titles title, Effect effect)
{
    switch (effect)
    {
    case Effect::MoveSpeedIncrease:
    case Effect::CapacityIncrease:
    case Effect::LoadSpeedIncrease:
        return TitleValues{2.f, 4.f, 6.f}.pick(title);
    case Effect::UpgradeCostDecrease:
        return TitleValues{0.4f, 0.7f, 0.8f}.pick(title);
    default:
        return 0.f;
    }
}

float ElevatorController::calcElevatorTimeTopToBottomToTop(float numFloors2Use)
{
    // The value is floors per second, so its inverse is seconds per floor. At the start speed of
    // 0.5 a floor takes 2 s, and a trip over 3 floors and back takes 2 x 3 x 2 = 12 s. The speed
    // must not be 0, or the time becomes infinite.
    double speed = getIdleValue(T::MOVE_TIME, getIdleLevel(), true).getValue();
    return static_cast<float>(1.0 / speed) * numFloors2Use * 2.f;
}

engine::GameObject* ElevatorController::getManagerTransform()
{
    HouseController* house = HouseController::findMyHouseController(gameObject());
    // Null when the elevator belongs to no house, so callers have to test the result.
    return house ? house->getElevatorManagerTransform() : nullptr;
}
