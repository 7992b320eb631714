/*
 * Keeps the scene's shared values in one processState record reached through values(), so the
 * getters and setters work on the same data; the money is handed out as a copy.
 */
#include "game/simulation/SceneFlowState.h"

#include "game/foundation/ProcessState.h"

SceneFlowState::Values& SceneFlowState::values()
{
    return processState<Values>();
}

bool SceneFlowState::gameStarted()
{
    return values().gameStarted;
}

void SceneFlowState::setGameStarted(bool started)
{
    values().gameStarted = started;
}

IdleNumber SceneFlowState::getMoneyInTransferStation()
{
    return values().moneyInTransferStation;
}

void SceneFlowState::setMoneyInTransferStation(const IdleNumber& money)
{
    values().moneyInTransferStation = money;
}
