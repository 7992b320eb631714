// The player's actions on the tree: the unlock, raising a card for points, buying points, the paid
// resets that give the points back, and the stored idle cash a Red card's factor rescales. Every
// action that pays or changes a level writes the tree and the game save before it returns.
#include "engine/core/FileCommit.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/Service.h"
#include "game/progression/SkillTreeManager.h"

#include <map>

namespace
{
using SkillColors = SkilltreeInfo::SkillColors;
using Status = SkillTreeResult::Status;

constexpr GameManager::Location kUnlockCity = GameManager::Location::Location1;

/// The businesses whose stored idle cash a Red card's factor scales.
std::vector<std::string> businessesScaledBy(const SkilltreeInfo& record)
{
    static const std::vector<std::string> all{"A1", "A2", "A3", "B1", "B2", "B3", "D1", "D2", "D3", "E1",
                                              "E2", "E3", "F1", "F2", "F3", "A4", "B4", "D4", "E4", "F4"};
    if (record.SkillColor != SkillColors::Red)
        return {};
    if (record.SkillItem == SkillItemType::AllScenesInAllLocations__20__56_50)
        return all;
    if (record.SceneID.empty())
        return {};
    return {record.SceneID};
}

/// The colour after `color` in an all-lanes reset (Orange, Blue, Red, Purple), Unknown after the last.
SkillColors nextLane(SkillColors color)
{
    switch (color)
    {
    case SkillColors::Orange:
        return SkillColors::Blue;
    case SkillColors::Blue:
        return SkillColors::Red;
    case SkillColors::Red:
        return SkillColors::Purple;
    default:
        return SkillColors::Unknown;
    }
}

SkillTreeResult refused(Status status, const IdleNumber& needed, const IdleNumber& available)
{
    return {status, needed, available};
}
} // namespace

// The lanes.

bool SkillTreeManager::isSkillOpen(const std::string& name) const
{
    // A lane is one run of records of its colour; the first of a run is open, a later one once
    // every record before it in the run has a level.
    SkillColors previous = SkillColors::Red;
    bool earlierAtZero = false;
    for (const auto& [held, record] : _skills)
    {
        const bool sameRun = record.SkillColor == previous;
        if (held == name)
            return record.level > 0 || !(sameRun && earlierAtZero);
        earlierAtZero = (sameRun && earlierAtZero) || record.level == 0;
        previous = record.SkillColor;
    }
    return false;
}

void SkillTreeManager::alignWithCards(std::vector<std::pair<std::string, SkilltreeInfo>>& shown)
{
    skillsCrossCheckBegins();
    SkillsDict aligned;
    for (auto& [name, card] : shown)
    {
        if (card.Factor.size() < SkilltreeInfo::NumLevels || card.SkillPointsNeeded.size() < SkilltreeInfo::NumLevels)
            fillLists(card);
        SkilltreeInfo record = card;
        if (const SkilltreeInfo* held = findSkill(name))
        {
            // The same card keeps its record; a record of another kind or business gives way to the
            // card, keeping its level.
            card.level = held->level;
            if (held->SkillItem == card.SkillItem && held->SceneID == card.SceneID)
            {
                card.copyCalculatedListsFrom(*held);
                record = *held;
            }
            else
                record.level = card.level;
        }
        fillLists(record);
        aligned.emplace_back(name, std::move(record));
    }
    // Records of cards the screen no longer has go before the factors are recomputed.
    _skills = std::move(aligned);
    setDirty(true);
    skillsCrossCheckEnds();
    SaveSkilltree();
}

// Paying actions.

// One commit also when no tap holds one open: the end of a paid reset comes frames after its tap.
void SkillTreeManager::commit()
{
    engine::FileCommit action;
    SaveSkilltree();
    Service<ISaveLoadManager>::get().Save(true, false);
}

SkillTreeResult SkillTreeManager::unlockTree()
{
    GameManager* game = GameManager::find();
    const IdleNumber price = getUnlockCosts();
    if (!game)
        return refused(Status::Unavailable, price, IdleNumber(0.0));
    const IdleNumber cash = game->getCashMoney(kUnlockCity);
    if (cash.getValue() < price.getValue())
        return refused(Status::NotEnoughCash, price, cash);
    game->removeCashMoneyInLocation(price, kUnlockCity);
    setLocked(false);
    commit();
    return {};
}

SkillTreeResult SkillTreeManager::upgradeSkill(const std::string& name)
{
    SkilltreeInfo* record = findSkill(name);
    if (!record)
        return refused(Status::Unavailable, IdleNumber(0.0), IdleNumber(0.0));
    if (record->level == 0 && !isSkillOpen(name))
        return refused(Status::CardLocked, IdleNumber(0.0), IdleNumber(0.0));
    if (record->level >= SkilltreeInfo::NumLevels)
        return refused(Status::MaxLevelReached, IdleNumber(0.0), IdleNumber(0.0));
    const int need = record->getSkillPointsNeeded();
    const int have = getSkillpoints(record->SkillColor);
    if (have < need)
        return refused(Status::NotEnoughSkillpoints, IdleNumber(need - have), IdleNumber(have));
    setSkillpoints(record->SkillColor, have - need);
    changeLevel(name, false);
    commit();
    return {};
}

SkillTreeResult SkillTreeManager::buySkillpointsWithCash(SkillColors color, int howMany)
{
    GameManager* game = GameManager::find();
    const IdleNumber price = getCashMoneyNeededToBuy(howMany, color);
    const GameManager::Location city = SkilltreeInfo(SkillItemType::NoScene, color, "").getLocation();
    if (!game || howMany <= 0 || city == GameManager::Location::UnknownLocation)
        return refused(Status::Unavailable, price, IdleNumber(0.0));
    if (!game->hasEnoughCashMoneyInLocationToRemove(price, city))
        return refused(Status::NotEnoughCash, price, game->getCashMoney(city));
    game->removeCashMoneyInLocation(price, city);
    setSkillpoints(color, getSkillpoints(color) + howMany);
    commit();
    return {};
}

SkillTreeResult SkillTreeManager::buySkillpointsWithBossMoney(SkillColors color, int howMany)
{
    const IdleNumber price = getBossMoneyNeededToBuy(howMany, color);
    if (howMany <= 0)
        return refused(Status::Unavailable, price, IdleNumber(GameManager::getBossMoney()));
    if (!GameManager::hasEnoughBossMoneyToRemove(price))
        return refused(Status::NotEnoughBossMoney, price, IdleNumber(GameManager::getBossMoney()));
    GameManager::removeBossMoney(price, BossMoneyPurchase::Skillpoints, true);
    setSkillpoints(color, getSkillpoints(color) + howMany);
    commit();
    return {};
}

// Levels and the idle cash they scale.

void SkillTreeManager::changeLevel(const std::string& name, bool decrement)
{
    SkilltreeInfo* record = findSkill(name);
    if (!record)
        return;
    const int before = record->level;
    incrementLevel(name, decrement);
    if (record->level != before)
        rescaleIdleCash(*record, before);
}

void SkillTreeManager::rescaleIdleCash(const SkilltreeInfo& record, int oldLevel)
{
    const std::vector<std::string> ids = businessesScaledBy(record);
    GameManager* game = GameManager::find();
    if (!game || ids.empty())
        return;
    const double oldFactor = record.getFactor(oldLevel);
    const double newFactor = record.getFactor();
    std::map<std::string, double> rescaled;
    for (const std::string& id : ids)
        rescaled[id] = game->getIdleCashForSceneId(id).getValue() / oldFactor * newFactor;
    game->updateIdleCashValuesForSceneIds(rescaled);
}

// Resets.

int SkillTreeManager::getSkillpointsInLane(SkillColors color) const
{
    int sum = 0;
    for (const auto& [name, record] : _skills)
        if (record.SkillColor == color)
            sum += record.getSkillPointsSpent();
    return sum;
}

SkillTreeResult SkillTreeManager::startReset(SkillColors color, bool allLanes)
{
    finishReset();
    const IdleNumber price(allLanes ? kAllLanesResetPrice : kLaneResetPrice);
    if (!GameManager::hasEnoughBossMoneyToRemove(price))
        return refused(Status::NotEnoughBossMoney, price, IdleNumber(GameManager::getBossMoney()));
    GameManager::removeBossMoney(price, BossMoneyPurchase::Skillpoints, true);
    _resetAllLanes = allLanes;
    _resetColor = allLanes ? kFirstLaneOfAllLanesReset : color;
    return {};
}

bool SkillTreeManager::lowerLastLevels()
{
    // The last record of every run of raised records of the colour goes down one level.
    std::vector<std::string> lastOfRuns;
    const std::string* runEnd = nullptr;
    for (const auto& [name, record] : _skills)
    {
        if (record.SkillColor == _resetColor && record.level >= 1)
        {
            runEnd = &name;
            continue;
        }
        if (runEnd)
            lastOfRuns.push_back(*runEnd);
        runEnd = nullptr;
    }
    if (runEnd)
        lastOfRuns.push_back(*runEnd);
    for (const std::string& name : lastOfRuns)
    {
        const SkilltreeInfo& record = *findSkill(name);
        setSkillpoints(_resetColor, getSkillpoints(_resetColor) + record.getSkillPointsNeeded(record.level - 1));
        changeLevel(name, true);
    }
    return !lastOfRuns.empty();
}

bool SkillTreeManager::stepReset()
{
    if (!resetRunning())
        return false;
    if (lowerLastLevels())
        return true;
    _resetColor = _resetAllLanes ? nextLane(_resetColor) : SkillColors::Unknown;
    if (!resetRunning())
        commit();
    return false;
}

void SkillTreeManager::finishReset()
{
    if (!resetRunning())
        return;
    while (resetRunning())
        stepReset();
}
