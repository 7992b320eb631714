/*
 * Corrects a loaded game save in place, member by member, and counts what had to be changed. The
 * public entry point creates one RecordValidator and hands it down to the overloads for boosts and
 * scene records, so their findings add up in the same count. Lists are trimmed and filtered before
 * their entries are checked, which means later steps work on the entries that remain. The moment
 * of the check is passed in as now, so all time stamps of one save are measured against the same
 * instant.
 */
#include "game/foundation/GameSaveCheck.h"

#include "game/foundation/GameSaveData.h"
#include "game/foundation/RecordValidator.h"
#include "game/foundation/SaveFileType.h"

#include <limits>
#include <set>

namespace
{
// Builds the name under which a list entry is reported: at("savedSceneInfos", 2) gives
// "savedSceneInfos[2]", to which the callers append the member, such as ".IdleCash".
std::string at(const std::string& list, size_t i)
{
    return list + "[" + std::to_string(i) + "]";
}

/// A stack of the available boosts holds at least one boost; an empty or negative one is dropped.
void dropEmptyStacks(RecordValidator& check, const std::string& member, std::vector<BoostInfo>& boosts)
{
    // Both boost lists pass through here, but a running boost may have amount 0, so the filter
    // applies to the available list alone and selects it by its member name.
    if (member != "savedAvailableBoostsList")
        return;
    std::erase_if(boosts,
                  [&](const BoostInfo& stack)
                  {
                      if (stack.amount >= 1)
                          return false;
                      // Reported before the predicate returns true, while the stack's name and
                      // amount can still be read.
                      check.changed(member + " stack",
                                    "\"" + stack.name + "\" of amount " + std::to_string(stack.amount), "without it");
                      return true;
                  });
}

void validateBoosts(RecordValidator& check, const std::string& member, std::vector<BoostInfo>& boosts, int64_t now)
{
    check.list(member, boosts, GameSaveCheck::kMostCount);
    dropEmptyStacks(check, member, boosts);
    // Entries are numbered after the empty stacks have gone, so index 0 in a message is the first
    // stack that was kept, not necessarily the first one in the file.
    for (size_t i = 0; i < boosts.size(); ++i)
        GameSaveCheck::validate(check, at(member, i), boosts[i], now);
}

/// A scene id listed twice keeps its first record.
void dropDuplicateScenes(RecordValidator& check, std::vector<SceneInfo>& scenes)
{
    std::set<std::string> seen;
    std::vector<SceneInfo> kept;
    // insert reports false for an id seen before, so the later record is not moved. For the ids
    // A1, B1, A1 the result is the first A1 and B1, in their old order.
    for (SceneInfo& scene : scenes)
        if (seen.insert(scene.SceneId).second)
            kept.push_back(std::move(scene));
    // Moving records out leaves the length of the old list as it was, so both counts are still
    // right here; the comparison has to come before the assignment below.
    if (kept.size() != scenes.size())
        check.changed("savedSceneInfos", std::to_string(scenes.size()) + " records",
                      std::to_string(kept.size()) + " (a scene id listed twice keeps its first record)");
    scenes = std::move(kept);
}
} // namespace

// Shared by the two boost lists and the X2Boost of a scene record. Amount 0 is accepted because an
// idle X2Boost or a running boost can hold it; the rule of at least one applies to available
// stacks and is enforced in dropEmptyStacks.
void GameSaveCheck::validate(RecordValidator& check, const std::string& member, BoostInfo& boost, int64_t now)
{
    check.range(member + ".amount", boost.amount, 0, kMostCount);
    check.range(member + ".factor", boost.factor, 0, kMostCount);
    check.amount(member + ".durationInSeconds", boost.durationInSeconds);
    check.amount(member + ".totalBoostTimeInSeconds", boost.totalBoostTimeInSeconds);
    check.optionalMoment(member + ".startTimeTicksOfFirstBoost", boost.startTimeTicksOfFirstBoost, now);
}

void GameSaveCheck::validate(RecordValidator& check, const std::string& member, SceneInfo& scene, int64_t now)
{
    check.money(member + ".IdleCash", scene.IdleCash);
    check.level(member + ".PrestigeCounter", scene.PrestigeCounter, kMostPrestige);
    check.level(member + ".NumUnlockedFloors", scene.NumUnlockedFloors, kMostFloors);
    validate(check, member + ".X2Boost", scene.X2Boost, now);
    check.optionalMoment(member + ".BlockadeStartTimeTicks", scene.BlockadeStartTimeTicks, now);
    check.optionalMoment(member + ".BlockadeVideoTimeTicks", scene.BlockadeVideoTimeTicks, now);
    // Unlike the two stamps above, this one is not limited by the current moment, so a value later
    // than now passes the upper bound.
    check.optionalMoment(member + ".BlockadeVideoWaitTimeTicks", scene.BlockadeVideoWaitTimeTicks,
                         std::numeric_limits<int64_t>::max());
    check.level(member + ".BlockadeVideosWatched", scene.BlockadeVideosWatched, kMostCount);
    // Floors are numbered downward from -1, so the blockaded floor is 0 (none) or -kMostFloors..-1.
    check.range(member + ".BlockadeThisIdle", scene.BlockadeThisIdle, -kMostFloors, 0);
    // Stage 0 stays as it is in the record; GameSceneManager reads it as 1 when it takes the
    // record over.
    check.level(member + ".BlockadeStage", scene.BlockadeStage, kLastBlockadeStage);
}

// Returns the number of changes, so 0 means the save was left as read. The caller supplies now in
// device-clock ticks.
int GameSaveCheck::validate(GameSaveData& data, int64_t now, bool quiet)
{
    RecordValidator check("Game_save", quiet);
    check.money("savedCashMoney", data.savedCashMoney);
    check.money("savedCashMoneyChicago", data.savedCashMoneyChicago);
    check.money("savedCashMoneyHollywood", data.savedCashMoneyHollywood);
    check.money("savedCashMoneyLasVegas", data.savedCashMoneyLasVegas);
    check.money("savedSuperCacheMoney", data.savedSuperCacheMoney);
    check.level("savedBossMoney", data.savedBossMoney, std::numeric_limits<int32_t>::max());
    validateBoosts(check, "savedAvailableBoostsList", data.savedAvailableBoostsList, now);
    validateBoosts(check, "savedRunnableeBoostsList", data.savedRunnableeBoostsList, now);
    check.list("savedAvailableItemsList", data.savedAvailableItemsList, kMostCount);
    for (size_t i = 0; i < data.savedAvailableItemsList.size(); ++i)
    {
        InstantCash& item = data.savedAvailableItemsList[i];
        check.level(at("savedAvailableItemsList", i) + ".amount", item.amount, kMostCount);
        check.amount(at("savedAvailableItemsList", i) + ".durationInSeconds", item.durationInSeconds);
    }
    // A true result means the quest counter did not have its four entries, and it is entered as
    // one change in the count.
    if (data.chestInfo.fitQuestCounter())
        check.changed("chestInfo.QuestCounterForOpeningDifferentChests", "not four entries", "four entries");
    check.level("chestInfo.CommonChests", data.chestInfo.CommonChests, kMostCount);
    check.level("chestInfo.RareChests", data.chestInfo.RareChests, kMostCount);
    check.level("chestInfo.EpicChests", data.chestInfo.EpicChests, kMostCount);
    check.level("chestInfo.LegendaryChests", data.chestInfo.LegendaryChests, kMostCount);
    // Duplicates go first so that they take up none of the 24 places that the limit below allows.
    dropDuplicateScenes(check, data.savedSceneInfos);
    check.list("savedSceneInfos", data.savedSceneInfos, kMostScenes);
    for (size_t i = 0; i < data.savedSceneInfos.size(); ++i)
        validate(check, at("savedSceneInfos", i), data.savedSceneInfos[i], now);
    check.optionalMoment("startWaitTimeForwardBoost", data.startWaitTimeForwardBoost,
                         std::numeric_limits<int64_t>::max());
    const std::string firstScene(SaveFileTypes::name(SaveFileTypes::kFirstSceneType));
    // An empty id is legal and stays, since it means that no business scene is known yet. An id
    // that is not the name of a scene file type is replaced by the first scene.
    if (!data.savedActiveSceneId.empty() &&
        !SaveFileTypes::isSceneType(SaveFileTypes::fromName(data.savedActiveSceneId)))
    {
        check.changed("savedActiveSceneId", "\"" + data.savedActiveSceneId + "\"", "\"" + firstScene + "\"");
        data.savedActiveSceneId = firstScene;
    }
    // The accepted versions are named one by one, so a new entry in kVersions has to be added here
    // too; the fallback follows by itself, as it is the last entry.
    check.oneOf<std::string>("savedVersion", data.savedVersion, {kVersions[0], kVersions[1], kVersions[2]},
                             std::end(kVersions)[-1]);
    check.moment("savedTimeTicks", data.savedTimeTicks, now, kEarliestTicks);
    check.level("spinsAvailable", data.spinsAvailable, kMostCount);
    check.optionalMoment("timeSinceLastFreeSpin", data.timeSinceLastFreeSpin, now);
    SceneSettlement& settlement = data.savedSceneSettlement;
    // Half of the 64-bit range as the upper limit leaves room for later ids to count on without
    // overflow.
    check.range("savedSceneSettlement.SettlementId", settlement.SettlementId, int64_t{0},
                std::numeric_limits<int64_t>::max() / 2);
    check.money("savedSceneSettlement.CalculatedOfflineEarnings", settlement.CalculatedOfflineEarnings);
    // Id 0 stands for no settlement, whose date is therefore not checked. The test follows the
    // range check so that it sees the id as that check leaves it.
    if (settlement.SettlementId > 0)
        check.moment("savedSceneSettlement.DateTimeTicks", settlement.DateTimeTicks, now, kEarliestTicks);
    return check.changes();
}
