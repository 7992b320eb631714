/*
 * Computes a stage's numbers in two layers and builds buying, boost levels and manager hiring on
 * top of them. getIdleValue takes a raw value remembered per type, prestige flag and level, then
 * multiplies in the factors that may change during play, so these take effect without dropping the
 * memo. Level prices are sums of such values, and the Max amount counts how many of them the cash
 * covers; both results are cached, and cash or skill events mark them stale. BuyLevel uses the
 * same cached price and amount before it changes the cash and the level. The level and the
 * managers live in the record from getIdleManagerIdle, which may be null, so the methods that use
 * it check for that.
 */
#include "game/simulation/IdleBase.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IDonBonusController.h"
#include "game/foundation/IGameSceneManager.h"
#include "game/foundation/INameGenerator.h"
#include "game/foundation/IPrestige.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/ISecurePlayerPrefs.h"
#include "game/foundation/ISkillTreeManager.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"
#include "game/simulation/ICardManager.h"
#include "game/simulation/IPosterBoostHandler.h"
#include "game/simulation/IStageRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// Start values of these types are also multiplied by the scene's cost factor; UNLOCK_SUPER_CASH is
// not among them.
bool isCostType(IdleBase::IdleTypeIds type)
{
    return type == IdleBase::IdleTypeIds::LEVEL_UP_COST || type == IdleBase::IdleTypeIds::UNLOCK_CASH;
}

// Times and prices stay out of the prestige multiplier: multiplying them would make a stage slower
// or dearer with each higher factor.
bool prestigeApplies(IdleBase::IdleTypeIds type)
{
    using T = IdleBase::IdleTypeIds;
    return type != T::MOVE_TIME && type != T::LEVEL_UP_COST && type != T::UNLOCK_CASH && type != T::UNLOCK_SUPER_CASH;
}

bool isValidBuyAmount(int amount)
{
    return amount == 1 || amount == 5 || amount == 10 || amount == IdleBase::kBuyAmountMax;
}

// The number of the enum value becomes part of the stored buy-amount key, so renumbering Location
// would detach amounts that are already saved.
std::string locationName(GameManager::Location city)
{
    if (city == GameManager::Location::UnknownLocation)
        return "UnknownLocation";
    return "Location" + std::to_string(static_cast<int>(city));
}

GameManager::Location currentCity()
{
    return GameManager::getLocation(GameManager::statics().activeSceneId);
}

struct ManagerKind
{
    ManagerObject::Titles title;
    float coolDownTime;
    float effectTime;
};

/// 10 % Executive, 30 % Senior, 60 % Junior.
ManagerKind drawManagerKind()
{
    // The upper bound is exclusive, so r runs from 0 to 9: 0 is Executive, 1 to 3 are Senior and 4
    // to 9 are Junior.
    int r = engine::Random::range(0, 10);
    if (r == 0)
        return {ManagerObject::Titles::Executive, 360.f, 60.f};
    if (r <= 3)
        return {ManagerObject::Titles::Senior, 1040.f, 180.f};
    return {ManagerObject::Titles::Junior, 720.f, 120.f};
}
} // namespace

// Lifecycle.

void IdleBase::awake()
{
    overrideValues.clear();
    ISkillTreeManager& skills = Service<ISkillTreeManager>::get();
    // Recalculated before the listener is added, so this refresh does not call back into the
    // stage.
    skills.calcFactorInfos();
    _skillFactorsListener = skills.addValueChangedListener([this] { OnSkillFactorsChanged(); });
    time4IdleManager *= 1.f + engine::Random::value();
    time4CustomManager *= 1.f + engine::Random::value();
    // Even with both flags down the first query computes: the cached levels start at -1, which no
    // 0-based level matches.
    dontUseCacheOnLevelUpCost = false;
    dontUseCacheOnMaxBuyAmount = false;
    _cashChangedSubscription = engine::Bus::instance().subscribe<IdleNumber>(
        GameManager::kCashChangedEvent, [this](const IdleNumber&) { OnCashMoneyChanged(); });
}

void IdleBase::start()
{
    bindManagerButton();
    readBuyAmount();
    // Overrides go in before the warm-up below, because an overridden type returns from
    // getIdleValue without touching the memo.
    if (Service<ISaveLoadManager>::get().isTestMode())
        applyStoredOverrides();
    for (IdleTypeIds type : getSupportedIdleTypeIds())
        getIdleValue(type, GetMaxLevel(), true);
}

void IdleBase::onDestroy()
{
    // The cash, skill and button callbacks all capture this, so each has to be removed here or it
    // would call into a destroyed stage.
    engine::Bus::instance().unsubscribe(_cashChangedSubscription);
    // The skill tree may already be gone at shutdown, and then there is no listener list left to
    // clean up.
    if (Service<ISkillTreeManager>::isInstalled())
        Service<ISkillTreeManager>::get().removeValueChangedListener(_skillFactorsListener);
    if (engine::Button* button = _managerButton.get())
        button->onClick.removeListener(_managerButtonListener);
}

// The slot is built after the stage's component, so it is looked up at start.
void IdleBase::bindManagerButton()
{
    engine::GameObject* slot = getManagerTransform();
    _managerButton = slot ? slot->getComponent<engine::Button>() : nullptr;
    if (engine::Button* button = _managerButton.get())
        _managerButtonListener = button->onClick.addListener([this] { OnManagerButtonClicked(); });
}

engine::SpriteRef IdleBase::getEffectPanelSprite(Effect effect)
{
    // The effect's name doubles as the icon's file name, so renaming an effect means renaming its
    // icon too.
    return engine::spriteFromPath("Icons/ManagerEffects/" + ManagerObject::effectName(effect));
}

void IdleBase::OnManagerButtonClicked()
{
    // Checked first, so that a suppressed click neither plays the sound nor opens a second dialog.
    // A missing "Sound" object only leaves the click silent.
    if (DoubleClickSuppressor::suppress())
        return;
    engine::GameObject* sound = engine::GameObject::find("Sound");
    if (engine::AudioSource* click = sound ? sound->getComponent<engine::AudioSource>() : nullptr)
        click->play();
    openDialogWithThisStage(kRecruitManagerScene);
}

// In getIdleValueInternNew only LEVEL_UP_COST is divided by skill factors, so only its two memo
// entries, with and without prestige, have to go.
void IdleBase::OnSkillFactorsChanged()
{
    // The prices divide by skill factors: the memoised ones and the cached price are stale.
    cashedIdleValues.erase(MemoKey{IdleTypeIds::LEVEL_UP_COST, true});
    cashedIdleValues.erase(MemoKey{IdleTypeIds::LEVEL_UP_COST, false});
    dontUseCacheOnLevelUpCost = true;
    dontUseCacheOnMaxBuyAmount = true;
}

// The price of a single level does not depend on cash, so the memo stays. The Max amount does, and
// through it the total price.
void IdleBase::OnCashMoneyChanged()
{
    dontUseCacheOnLevelUpCost = true;
    dontUseCacheOnMaxBuyAmount = true;
}

// Values.

IdleNumber IdleBase::getIdleValue(IdleTypeIds type, int level, bool includePrestige)
{
    // An override is returned as it stands: no manager, card, Don or tools factor is applied, and
    // it may lie below kSmallestValue.
    if (auto it = overrideValues.find(type); it != overrideValues.end())
        return it->second;
    IdleNumber raw;
    // Only the raw value is kept here. Entries other than the price stay for the life of the
    // stage, so a factor that changes during play belongs in the product below, not in
    // getIdleValueInternNew.
    auto& memo = cashedIdleValues[MemoKey{type, includePrestige}];
    if (auto it = memo.find(level); it != memo.end())
        raw = it->second;
    else
    {
        raw = getIdleValueInternNew(type, level, includePrestige);
        // UNLOCK_SUPER_CASH is worked out anew on each call.
        if (type != IdleTypeIds::UNLOCK_SUPER_CASH)
            cashedIdleValues[MemoKey{type, includePrestige}][level] = raw;
    }
    // On the double, wrapped once: every IdleNumber builds its display text.
    double value = getManagerValue(raw, type).getValue() * getCardFactor(type).getValue() *
                   getDonFactorForIdleValue(type) * getToolsFactorForIdleType(type);
    // A product of 0 comes out as 0.1, which keeps a computed value usable as a divisor.
    return IdleNumber(value < kSmallestValue ? kSmallestValue : value);
}

// Builds the memoised part: start value, scene cost factor, prestige, level operation, correction
// hook, skill divisor. A price with start 100, a level multiplier of 1.5, no other change and a
// skill divisor of 1.2 gives 100 * 1.5 / 1.2 = 125.
IdleNumber IdleBase::getIdleValueInternNew(IdleTypeIds type, int level, bool includePrestige)
{
    if (type == IdleTypeIds::AMOUNT_MONEY_MOVERS)
        return IdleNumber(getAmountMoneyWorkers(level));
    IdleNumber absolute = getAbsoluteIdleValueForIdleTypeIdAndLevel(type, level);
    // A positive absolute value replaces the whole calculation, including prestige and the skill
    // divisor; 0 or less means that the stage kind has none for this level.
    if (absolute.getValue() > 0)
        return absolute;
    IdleNumber start = getStartValueForIdleId(type, level);
    if (isCostType(type))
        start = IdleNumber(start.getValue() * getStartValueCostsFactorForScene(currentSceneId()));
    if (includePrestige && prestigeApplies(type))
        start = IdleNumber(start.getValue() * prestigeFactor());
    IdleValueComponents op = levelOperation(type, level);
    IdleNumber result = start;
    // At level 0 neither mode is set, so the start value passes through unchanged.
    if (op.opMode == OpMode::Mult)
        result = IdleNumber(start.getValue() * op.opValue.getValue());
    else if (op.opMode == OpMode::Add)
        result = IdleNumber(start.getValue() + op.opValue.getValue());
    result = getCorrectValueForIdleTypAndLevel(result, type, level);
    // Divided after the correction hook, which therefore sees the price before any skill
    // reduction.
    if (type == IdleTypeIds::LEVEL_UP_COST)
        result = IdleNumber(result.getValue() / levelUpCostSkillDivisor());
    return result;
}

// Folds the steps of levels 1 to level into one operation on the start value. Level 1 picks the
// mode and later levels only change the operand: factors 2 and 1.5 give Mult 3, and a summand of
// 0.5 at level 3 makes that Mult 3.5. Summands 5 and 7 give Add 12.
IdleBase::IdleValueComponents IdleBase::levelOperation(IdleTypeIds type, int level)
{
    if (level < 1)
        return {};
    // These entries are never dropped, so the factor and summand hooks must keep returning the
    // same result for the same type and level.
    std::map<int, IdleValueComponents>& memo = internLevelDictionary[type];
    if (auto it = memo.find(level); it != memo.end())
        return it->second;
    // Continue from the highest memoised level below, or start at level 1.
    IdleValueComponents op;
    int from = 1;
    if (auto below = memo.lower_bound(level); below != memo.begin())
    {
        // The level itself is not in the memo here, so lower_bound points beyond it and the entry
        // before is the nearest lower one. With 3 and 8 stored, a query for 6 lands on 8, steps
        // back to 3 and resumes at level 4.
        --below;
        op = below->second;
        from = below->first + 1;
    }
    for (int l = from; l <= level; ++l)
    {
        double f = getFactorForIdleTypeIdAndLevel(type, l).getValue();
        if (f != 0)
        {
            // Starting from 1 makes the first factor the whole operand; the Add branch below
            // starts from 0 for the same reason.
            if (l == 1)
                op = {OpMode::Mult, IdleNumber(1.0)};
            op.opValue = IdleNumber(op.opValue.getValue() * f);
            continue;
        }
        IdleNumber s = getSummandForIdleTypeIdAndLevel(type, l);
        // A level with neither factor nor summand leaves the operand as it was.
        if (s.isNaN())
            continue;
        if (l == 1)
            op = {OpMode::Add, IdleNumber(0.0)};
        op.opValue = IdleNumber(op.opValue.getValue() + s.getValue());
    }
    memo[level] = op;
    return op;
}

IdleNumber IdleBase::getManagerValue(const IdleNumber& value, IdleTypeIds type)
{
    IdlePropsBaseClass* props = getIdleManagerIdle();
    ManagerObject* manager = props ? props->getManager() : nullptr;
    // The two enums are compared by number, so an Effect must keep the same numeric value as the
    // IdleTypeIds entry it acts on.
    if (!manager || !manager->isActive() || static_cast<int>(manager->effectType) != static_cast<int>(type))
        return value;
    if (type != IdleTypeIds::LEVEL_UP_COST)
        return calcManagerEffect(manager->effectType, value, manager->effectValue);
    // For prices the effect value is the share taken off. A cost of 100 with a decrease factor of
    // 1.25 and an effect value of 0.25 becomes 100 / 1.25 * 0.75 = 60.
    IdleNumber cost(value.getValue() / getUpgradeCostDecreaseFactor());
    // An effect value of exactly 1 is left out, since it would bring the price to 0.
    if (manager->effectValue != 1.f)
        cost = IdleNumber(cost.getValue() * (1.0 - manager->effectValue));
    return cost;
}

IdleNumber IdleBase::getCardFactor(IdleTypeIds type)
{
    // Other types return before the card and poster services are asked.
    if (type != IdleTypeIds::EARN_TIME && type != IdleTypeIds::CAPACITY && type != IdleTypeIds::LOAD_SPEED)
        return IdleNumber(1.0);
    double card = Service<ICardManager>::get().getFactor(getIdleType()).getValue();
    return IdleNumber(card * Service<IPosterBoostHandler>::get().getOutfitBonusFactor());
}

// The tools factor speeds a stage up: the elevator's MOVE_TIME is a speed and is multiplied, the
// floors' and the base's are walking times and are divided. The base's CAPACITY without an entry of
// its own takes the LOAD_SPEED entry; its worker count and price do not (its LOAD_SPEED already
// holds the worker count). LEVEL_UP_COST is the price times its factor.
double IdleBase::getToolsFactorForIdleType(IdleTypeIds type)
{
    const std::map<IdleTypeIds, double>& tools = Service<IPosterBoostHandler>::get().getFactorsForIdleTypeIds();
    if (auto it = tools.find(type); it != tools.end())
    {
        const bool timeOfAWalk = type == IdleTypeIds::MOVE_TIME && getIdleType() != IdleType::Elevator;
        // An entry of 2 halves a floor's walking time but doubles the elevator's speed. Entries of
        // 0 or less are not inverted, which avoids a division by zero.
        return timeOfAWalk && it->second > 0 ? 1.0 / it->second : it->second;
    }
    if (getIdleType() == IdleType::Base && type == IdleTypeIds::CAPACITY)
        if (auto load = tools.find(IdleTypeIds::LOAD_SPEED); load != tools.end())
            return load->second;
    return 1.0;
}

double IdleBase::prestigeFactor()
{
    std::string sceneId = currentSceneId();
    std::vector<float> factors = Service<IPrestige>::get().getPrestigeFactorListForScene(sceneId);
    // Must come before the clamp, whose upper bound would be -1 for an empty list.
    if (factors.empty())
        return 1.0;
    int counter = Service<IGameSceneManager>::get().GetPrestigeCounter(sceneId);
    // Counters past the end keep using the last factor: with three factors, a counter of 5 reads
    // index 2.
    size_t index = static_cast<size_t>(std::clamp(counter, 0, static_cast<int>(factors.size()) - 1));
    return factors[index];
}

double IdleBase::levelUpCostSkillDivisor()
{
    GameManager::Location city = currentCity();
    if (city == GameManager::Location::UnknownLocation)
        return 1.0;
    // The skill kinds are reached by arithmetic: a city numbered 3 has offset 2 and takes the
    // third entry of each block. The cities' entries in SkillItemType must therefore stay
    // contiguous and in the order of Location.
    int cityOffset = static_cast<int>(city) - 1;
    int kindFirst = getIdleType() == IdleType::Base
                        ? static_cast<int>(SkillItemType::BaseUpgradeCostDecreaseNY__20__33_50)
                    : getIdleType() == IdleType::Elevator
                        ? static_cast<int>(SkillItemType::ElevatorUpgradeCostDecreaseNY__20__33_50)
                        : static_cast<int>(SkillItemType::FloorUpgradeCostDecreaseNY__20__33_50);
    auto kindSkill = static_cast<SkillItemType>(kindFirst + cityOffset);
    auto citySkill =
        static_cast<SkillItemType>(static_cast<int>(SkillItemType::UpgradeCostDecreaseNY__15__28_50) + cityOffset);
    // Both reductions stack by multiplication: factors 1.2 and 1.5 divide the price by 1.8.
    return skillFactor(kindSkill) * skillFactor(citySkill);
}

double IdleBase::skillFactor(SkillItemType kind)
{
    return Service<ISkillTreeManager>::get().getSkillFactor(kind).getValue();
}

std::string IdleBase::currentSceneId()
{
    return Service<IGameSceneManager>::get().GetSceneId();
}

IdleNumber IdleBase::getSummandForIdleTypeIdAndLevel(IdleTypeIds, int)
{
    // NaN rather than 0, because a summand of 0 at level 1 would still select the Add mode in
    // levelOperation.
    return IdleNumber(IdleNumber::NaN);
}

int IdleBase::getIdleLevel()
{
    IdlePropsBaseClass* props = getIdleManagerIdle();
    return props ? props->idleLevel : 0;
}

std::optional<IdleBase::IdleTypeIds> IdleBase::getIdleTypeIdFromName(const std::string& label)
{
    for (IdleTypeIds type : kAllIdleTypeIds)
    {
        std::string name = getIdleName(type);
        // Hidden types have empty labels; skipping those keeps an empty search text from matching
        // one of them.
        if (!name.empty() && name == label)
            return type;
    }
    return std::nullopt;
}

// Overrides, behind the save system's test switch.

std::string IdleBase::overrideKey(IdleTypeIds type)
{
    return kOverrideKeyPrefix + getBaseTitle(false, true) + ":" + idleTypeIdName(type);
}

void IdleBase::applyStoredOverrides()
{
    ISecurePlayerPrefs& prefs = Service<ISecurePlayerPrefs>::get();
    bool deleteThem = Service<ISaveLoadManager>::get().deleteOverrides();
    for (IdleTypeIds type : kAllIdleTypeIds)
    {
        std::string key = overrideKey(type);
        if (!prefs.HasKey(key))
            continue;
        // With the delete switch on, stored overrides are removed instead of applied.
        if (deleteThem)
        {
            prefs.DeleteKey(key);
            continue;
        }
        std::string text = prefs.GetString(key, "");
        char* end = nullptr;
        double value = std::strtod(text.c_str(), &end);
        // strtod leaves end at the start of the text when it finds no number. Trailing text is
        // accepted, so "12abc" is read as 12.
        if (end == text.c_str())
            ZylLogger::Error("Override " + key + " is not a number: " + text);
        else
            OverrideIdleValue(type, IdleNumber(value));
    }
}

void IdleBase::makeOverrideIdleValuePersistent(bool addValue)
{
    ISecurePlayerPrefs& prefs = Service<ISecurePlayerPrefs>::get();
    for (const auto& [type, value] : overrideValues)
    {
        std::string key = overrideKey(type);
        prefs.DeleteKey(key);
        // std::to_string writes six decimals, so 0.12345678 is read back as 0.123457.
        if (addValue)
            prefs.SetString(key, std::to_string(value.getValue()));
    }
}

// Buy amounts.

std::string IdleBase::buyAmountKey()
{
    // City, scene and stage title are all in the key, so each stage remembers its own amount.
    return kBuyAmountKeyPrefix + locationName(currentCity()) + "_" + currentSceneId() + "_" +
           getBaseTitle(false, false);
}

void IdleBase::readBuyAmount()
{
    int stored = engine::PlayerPrefs::GetInt(buyAmountKey(), 1);
    // Set directly rather than through setBuyAmount: nothing is written back and no listener is
    // called at start.
    buyAmount = isValidBuyAmount(stored) ? stored : 1;
}

int IdleBase::getBuyAmount(bool dontCache)
{
    // dontCache matters only in Max mode; a fixed amount is returned whatever the cash.
    return isMaxFactorBuyAmount() ? getMaxBuyAmount(dontCache) : buyAmount;
}

bool IdleBase::setBuyAmount(int i)
{
    // A refused value leaves the amount, the stored preference and the listeners untouched.
    if (!isValidBuyAmount(i))
    {
        ZylLogger::Error("setBuyAmount: " + std::to_string(i) + " is not 1, 5, 10 or -1 (Max)");
        return false;
    }
    buyAmount = i;
    engine::PlayerPrefs::SetInt(buyAmountKey(), i);
    // Raised last, so that listeners already read the new amount.
    raiseUpgradeStats();
    return true;
}

// Successive calls select 5, 10 and 1, then start over. Max is not part of this cycle and is set
// through setBuyAmount.
void IdleBase::SwitchUpdate()
{
    int amount = 1;
    if (currentSwitch == 0)
        amount = 5;
    else if (currentSwitch == 1)
        amount = 10;
    currentSwitch = amount == 1 ? 0 : currentSwitch + 1;
    setBuyAmount(amount);
}

void IdleBase::UpgradeStatsChanged()
{
    raiseUpgradeStats();
}

int IdleBase::addUpgradeStatsListener(VoidDelegate listener)
{
    // Ids only count up and are not reused, so a late removal cannot hit another listener.
    int id = _nextUpgradeStatsListener++;
    _upgradeStatsListeners[id] = std::move(listener);
    return id;
}

void IdleBase::removeUpgradeStatsListener(int id)
{
    _upgradeStatsListeners.erase(id);
}

void IdleBase::raiseUpgradeStats()
{
    // A copy, so that a listener may remove itself while it is called.
    std::map<int, VoidDelegate> listeners = _upgradeStatsListeners;
    // The lookup in the live map skips a listener that an earlier one removed during this round.
    // One added during the round is first called in the next.
    for (auto& [id, listener] : listeners)
        if (_upgradeStatsListeners.count(id) && listener)
            listener();
}

// Costs.

IdleBase::ManagerState IdleBase::managerState()
{
    IdlePropsBaseClass* props = getIdleManagerIdle();
    ManagerObject* manager = props ? props->getManager() : nullptr;
    // Activating, expiring or reassigning a manager changes this pair, which getLevelUpCost
    // compares with the one it stored.
    return {props ? props->managerIndex : -1, manager && manager->isActive()};
}

IdleNumber IdleBase::getLevelUpCost()
{
    int amount = getBuyAmount(false);
    int level = getIdleLevel();
    ManagerState state = managerState();
    // The cached total holds only while level, amount and manager state all match and no event has
    // raised the flag.
    if (!dontUseCacheOnLevelUpCost && level == getLevelUpCost_idleLevel && amount == getLevelUpCost_buyAmount &&
        state == getLevelUpCost_managerState)
        return getLevelUpCost_cacheValue;
    getLevelUpCost_cacheValue = getLevelUpCost(level, amount);
    getLevelUpCost_idleLevel = level;
    getLevelUpCost_buyAmount = amount;
    getLevelUpCost_managerState = state;
    dontUseCacheOnLevelUpCost = false;
    return getLevelUpCost_cacheValue;
}

// The price at level l pays for the step to l + 1, so buying 5 from level 4 adds up the prices of
// levels 4 to 8. The amount must be a resolved count: kBuyAmountMax would sum nothing and return
// 0.
IdleNumber IdleBase::getLevelUpCost(int actLevel, int amount)
{
    double sum = 0.0;
    for (int l = actLevel; l < actLevel + amount; ++l)
        sum += getIdleValue(IdleTypeIds::LEVEL_UP_COST, l, true).getValue();
    return IdleNumber(sum);
}

int IdleBase::getMaxBuyAmount(bool dontCache)
{
    int level = getIdleLevel();
    IdleNumber cash = GameManager::statics().cashMoney;
    // Less cash than at the last calculation still counts as a match here; the flag raised by
    // OnCashMoneyChanged is what forces a new count after spending.
    if (!dontUseCacheOnMaxBuyAmount && !dontCache && level == getMaxBuyAmount_level &&
        cash.getValue() <= getMaxBuyAmount_cashMoney.getValue())
        return getMaxBuyAmount_cachedValue;
    getMaxBuyAmount_cachedValue = getMaxBuyAmount_Main(level, cash);
    getMaxBuyAmount_level = level;
    getMaxBuyAmount_cashMoney = cash;
    dontUseCacheOnMaxBuyAmount = false;
    return getMaxBuyAmount_cachedValue;
}

// Counts the levels the cash covers, stopping at the next boost level. With prices 30, 40 and 50
// and cash of 100, the sum grows from 30 to 70 to 120 and the count ends at 2.
int IdleBase::getMaxBuyAmount_Main(int currentLevel, const IdleNumber& cashMoney)
{
    int nextBoost = getNextBoostLevel(currentLevel);
    int count = 0;
    // sum runs one level ahead of count: it already holds the price of the level being tested.
    double sum = getIdleValue(IdleTypeIds::LEVEL_UP_COST, currentLevel, true).getValue();
    while (GameManager::isEnoughMoneyToRemove(IdleNumber(sum), cashMoney) && currentLevel + count != nextBoost)
    {
        sum += getIdleValue(IdleTypeIds::LEVEL_UP_COST, currentLevel + count + 1, true).getValue();
        ++count;
    }
    if (currentLevel + count > GetMaxLevel())
        count = GetMaxLevel() - currentLevel;
    // Never 0, so that Max still has the price of one level to offer when the cash is short.
    return count == 0 ? 1 : count;
}

bool IdleBase::enoughMoneyAvailableToBuyLevel()
{
    GameManager* gm = GameManager::find();
    // Without a GameManager nothing counts as affordable.
    return gm && gm->hasEnoughCashMoneyToRemove(getLevelUpCost());
}

bool IdleBase::isLevelUpPossible()
{
    return enoughMoneyAvailableToBuyLevel() && getIdleLevel() < GetMaxLevel();
}

IdleBase::BuyResult IdleBase::BuyLevel()
{
    BuyResult result = BuyResult::NotEnoughCash;
    IdlePropsBaseClass* props = getIdleManagerIdle();
    GameManager* gm = GameManager::find();
    if (!props || !gm)
    {
        ZylLogger::Error("BuyLevel: " + getBaseTitle(false, false) + " has no record or no GameManager");
        result = BuyResult::NoRecord;
    }
    else
    {
        IdleNumber cost = getLevelUpCost();
        int level = props->idleLevel;
        if (gm->hasEnoughCashMoneyToRemove(cost))
        {
            // Read before the cash is removed, because a Max amount is counted from the cash and
            // could shrink afterwards.
            int amount = getBuyAmount(false);
            gm->removeCashMoney(cost);
            props->idleLevel = level + amount;
            // Every level reached is tested, not just the last: buying 5 from level 8 checks 9 to
            // 13, so a boost at 10 still pays.
            for (int l = level + 1; l <= level + amount; ++l)
                if (isBoostLevel(l))
                    GameManager::addBossMoney(getBossMoney4Boost());
            result = BuyResult::Bought;
        }
    }
    Service<ISaveLoadManager>::get().Save(false, false);
    return result;
}

void IdleBase::OnLevelButtonClicked()
{
    if (DoubleClickSuppressor::suppress())
        return;
    openDialogWithThisStage(kLevelScene);
}

void IdleBase::openDialogWithThisStage(const char* sceneName)
{
    SceneChangeManager* navigation = SceneChangeManager::find();
    if (!navigation)
    {
        ZylLogger::Error(std::string("IdleBase: no SceneChangeManager on \"Scripts\"; the dialog ") + sceneName +
                         " stays closed");
        return;
    }
    // The stage passes itself as an IdleBase reference, so one dialog can serve every stage kind.
    startRoutine(
        navigation->LoadSceneAndStartDialog<IdleBase, engine::Ref<IdleBase>>(sceneName, engine::Ref<IdleBase>(this)));
}

// Boost levels.

bool IdleBase::boostLevelListed(int level) const
{
    const std::vector<int>& levels = GetBoostLevels();
    // The maximum level is not a boost level even when it is listed, although getNextBoostLevel
    // stops there.
    return level < GetMaxLevel() && std::find(levels.begin(), levels.end(), level) != levels.end();
}

bool IdleBase::isBoostLevel(int level)
{
    // Besides answering, this stores the result in isBoost, so after a purchase the field
    // describes the last level tested.
    isBoost = boostLevelListed(level);
    return isBoost;
}

// A listed level returns itself; with none at or below the given level the result is 0.
int IdleBase::getLastBoostLevel(int level) const
{
    int l = level;
    while (l > 0 && !boostLevelListed(l))
        --l;
    return l;
}

int IdleBase::getNextBoostLevel(int level) const
{
    if (level >= GetMaxLevel())
        return level;
    // The search starts one above, so a stage standing on a boost level gets the following one:
    // with 10 and 25 listed and a higher maximum, level 10 gives 25.
    int l = level + 1;
    while (l < GetMaxLevel() && !boostLevelListed(l))
        ++l;
    return l;
}

std::string IdleBase::getLevelTitle()
{
    return getBaseTitle(false, true) + " " + ScriptTexts::Localize("Level") + " " +
           std::to_string(getIdleLevelStartingWith1());
}

std::string IdleBase::getLevelButtonText()
{
    return ScriptTexts::Localize("Level") + "\n" + std::to_string(getIdleLevelStartingWith1());
}

// Managers.

const std::vector<engine::SpriteRef>* IdleBase::managerSprites(Titles title) const
{
    switch (title)
    {
    case Titles::Junior:
        return &JuniorSprites;
    case Titles::Senior:
        return &SeniorSprites;
    case Titles::Executive:
        return &ExecutiveSprites;
    }
    // Reached only by a value outside the three titles.
    return nullptr;
}

ManagerObject IdleBase::createManager(const IdleNumber& buyPrice)
{
    ManagerObject manager(this);
    manager.managerName = Service<INameGenerator>::get().CreateRandomName();
    manager.priceOfManager = buyPrice;
    ManagerKind kind = drawManagerKind();
    manager.title = kind.title;
    manager.coolDownTime = kind.coolDownTime;
    manager.effectTime = kind.effectTime;
    // The sprite list for the drawn title must be filled before a manager is created, as the index
    // is drawn from its size.
    manager.spriteIndex = engine::Random::range(0, static_cast<int>(managerSprites(kind.title)->size()));
    std::vector<Effect> allowed = getAllowedEffectTypes();
    // With no allowed effects the manager keeps the effect type it was constructed with.
    if (!allowed.empty())
        manager.effectType = allowed[static_cast<size_t>(engine::Random::range(0, static_cast<int>(allowed.size())))];
    // Needs both the title and the effect, so it comes after the two draws. New managers start at
    // the minimum for that pair.
    manager.effectValue = getMinEffectValue(manager.title, manager.effectType);
    return manager;
}

int IdleBase::hireManagerAndReturnIndex(const IdleNumber& buyPrice)
{
    IdlePropsBaseClass* props = getIdleManagerIdle();
    if (!props)
    {
        ZylLogger::Error("hireManagerAndReturnIndex: " + getBaseTitle(false, false) + " has no record");
        return -1;
    }
    std::vector<ManagerObject>& list = props->GetManagerList();
    list.push_back(createManager(buyPrice));
    // An index is returned rather than a pointer, because a later push_back may move the elements
    // of the vector.
    int index = static_cast<int>(list.size()) - 1;
    if (props->managerIndex == -1)
        props->managerIndex = index;
    return index;
}

bool IdleBase::OnEffectButtonClicked()
{
    if (DoubleClickSuppressor::suppress())
        return false;
    return activateAssignedManager();
}

bool IdleBase::activateAssignedManager()
{
    IdlePropsBaseClass* props = getIdleManagerIdle();
    ManagerObject* manager = props ? props->getManager() : nullptr;
    if (!manager)
        return false;
    manager->activateManager();
    Service<IStageRecords>::get().addCounterForActivatingdManager();
    // True means that a manager was assigned and asked to activate; without one the activation
    // counter is not touched.
    return true;
}
