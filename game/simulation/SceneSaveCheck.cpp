/*
 * Walks through a loaded SaveData and repairs it in place, handing its members with their path
 * names to one RecordValidator, which counts the changes. The order matters: a list of managers is
 * cut to length before the stage record that points into it is checked, so an index is compared
 * with the length that remains. The helpers cover the manager, stage and money-list shapes that
 * several parts of the save share.
 */
#include "game/simulation/SceneSaveCheck.h"

#include "game/foundation/GameSaveCheck.h"
#include "game/foundation/RecordValidator.h"
#include "game/simulation/ElevatorController.h"
#include "game/simulation/FloorIdle.h"
#include "game/simulation/MoneyTransportController.h"
#include "game/simulation/SaveData.h"

#include <cmath>

namespace
{
// Names an entry for the log: "savedHellIdles" and 2 give "savedHellIdles[2]".
std::string at(const std::string& list, size_t i)
{
    return list + "[" + std::to_string(i) + "]";
}

void validateManagers(RecordValidator& check, const std::string& member, std::vector<ManagerObject>& managers,
                      int64_t now)
{
    // Cut first, so that the loop does not spend checks on entries that are dropped.
    check.list(member, managers, SceneSaveCheck::kMostManagers);
    for (size_t i = 0; i < managers.size(); ++i)
    {
        ManagerObject& manager = managers[i];
        const std::string name = at(member, i);
        check.optionalMoment(name + ".activationTimeTicks", manager.activationTimeTicks, now);
        check.amount(name + ".coolDownTime", manager.coolDownTime);
        check.amount(name + ".effectTime", manager.effectTime);
        check.amount(name + ".effectValue", manager.effectValue);
        check.money(name + ".priceOfManager", manager.priceOfManager);
        using Titles = ManagerObject::Titles;
        using Effect = ManagerObject::Effect;
        // A title or effect added to the enums has to be listed here too, or a save that holds it
        // will not pass the check.
        check.oneOf(name + ".title", manager.title, {Titles::Junior, Titles::Senior, Titles::Executive},
                    Titles::Junior);
        check.oneOf(name + ".effectType", manager.effectType,
                    {Effect::MoveSpeedIncrease, Effect::EarnSpeedIncrease, Effect::CapacityIncrease,
                     Effect::LoadSpeedIncrease, Effect::UpgradeCostDecrease},
                    Effect::MoveSpeedIncrease);
    }
}

/// The level and the assigned manager of one stage record.
void validateStage(RecordValidator& check, const std::string& member, IdlePropsBaseClass& stage, int32_t highest,
                   size_t managers)
{
    check.level(member + ".idleLevel", stage.idleLevel, highest);
    // The caller passes the size of the list this index points into; floors use the shared list,
    // not one of their own.
    check.index(member + ".managerIndex", stage.managerIndex, managers);
}

void validateMoneyList(RecordValidator& check, const std::string& member, std::vector<IdleNumber>& amounts)
{
    check.list(member, amounts, SceneSaveCheck::kMostManagers);
    for (size_t i = 0; i < amounts.size(); ++i)
        check.money(at(member, i), amounts[i]);
}
} // namespace

int SceneSaveCheck::validate(SaveData& data, const std::string& sceneId, size_t floors, int64_t now)
{
    RecordValidator check("Scene_" + sceneId + "_save");
    BaseIdleProps& base = data.savedBaseIdleProps;
    validateManagers(check, "savedBaseIdleProps.IdleManagerList", base.IdleManagerList, now);
    // The size is read after validateManagers has cut the list; read earlier, it would let an
    // index past the end through.
    validateStage(check, "savedBaseIdleProps", base, MoneyTransportController::kMaxLevel, base.IdleManagerList.size());
    check.money("savedBaseIdleProps._baseMoney", base._baseMoney);
    validateMoneyList(check, "savedBaseIdleProps._getAwayCarMoneyList", base._getAwayCarMoneyList);
    validateMoneyList(check, "savedBaseIdleProps._transportWorkerMoneyList", base._transportWorkerMoneyList);
    check.money("savedBaseIdleProps._skyScraperEntranceMoney", base._skyScraperEntranceMoney);
    check.money("savedBaseIdleProps.buyPrice", base.buyPrice);
    GameSaveCheck::validate(check, "savedBoostInfo", data.savedBoostInfo, now);
    check.money("savedCalculatedOfflineEarnings", data.savedCalculatedOfflineEarnings);
    check.moment("savedDateTimeTicks", data.savedDateTimeTicks, now, GameSaveCheck::kEarliestTicks);
    check.optionalMoment("savedStartTimeTicksOfFastForwardBoost", data.savedStartTimeTicksOfFastForwardBoost, now);
    ElevatorIdleProps& lift = data.savedElevatorIdleProps;
    validateManagers(check, "savedElevatorIdleProps.IdleManagerList", lift.IdleManagerList, now);
    validateStage(check, "savedElevatorIdleProps", lift, ElevatorController::kMaxLevel, lift.IdleManagerList.size());
    // Catches infinities as well as NaN; a finite value of any size is kept.
    if (!std::isfinite(lift._liftProgress))
    {
        // The replacement is made by hand here, so it is reported separately to be counted and
        // logged like the others.
        check.changed("savedElevatorIdleProps._liftProgress", "not a number", "idle");
        lift._liftProgress = ElevatorIdleProps::kIdleProgress;
    }
    check.money("savedElevatorIdleProps.buyPrice", lift.buyPrice);
    check.money("savedElevatorIdleProps.totalMoneyInLift", lift.totalMoneyInLift);
    check.money("savedFloorIdleBuyPrice", data.savedFloorIdleBuyPrice);
    validateManagers(check, "savedFloorIdleManagerList", data.savedFloorIdleManagerList, now);
    // The shared manager list above has to be checked before this, and records beyond the
    // building's floors go before the loop looks at the rest.
    check.list("savedHellIdles", data.savedHellIdles, floors);
    for (size_t i = 0; i < data.savedHellIdles.size(); ++i)
    {
        FloorIdleProps& floor = data.savedHellIdles[i];
        validateStage(check, at("savedHellIdles", i), floor, FloorIdle::kMaxLevel,
                      data.savedFloorIdleManagerList.size());
        check.money(at("savedHellIdles", i) + ".basketMoney", floor.basketMoney);
    }
    check.money("savedTransferStationMoney", data.savedTransferStationMoney);
    // Half the int64 maximum leaves room for later ids to count up without overflowing.
    check.range("savedSettlementId", data.savedSettlementId, int64_t{0}, std::numeric_limits<int64_t>::max() / 2);
    return check.changes();
}
