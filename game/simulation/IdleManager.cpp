#include "game/simulation/IdleManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/SceneInfo.h"
#include "game/foundation/Service.h"

IdleManager* IdleManager::find()
{
    engine::GameObject* scripts = engine::GameObject::find("Scripts");
    return scripts ? scripts->getComponent<IdleManager>() : nullptr;
}

void IdleManager::awake()
{
    Service<IIdleManager>::install(*this);
    Service<IStageRecords>::install(_stageRecords);
    resetNegativeIndexList4Idles();
}

void IdleManager::onDestroy()
{
    Service<IStageRecords>::uninstall(_stageRecords);
    Service<IIdleManager>::uninstall(*this);
}

// Scene records.

void IdleManager::setSceneInfos(SceneInfo& record)
{
    if (GameSceneManager* scene = gameObject().getComponent<GameSceneManager>())
        scene->setSceneInfos(record);
    record.NumUnlockedFloors = calcNumUnlockerdFloors();
    record.IdleCash = CalculateIdleCash();
    record.X2Boost = boostInfo;
}

void IdleManager::initFromSceneInfo(SceneInfo& record)
{
    if (GameSceneManager* scene = gameObject().getComponent<GameSceneManager>())
        scene->initFromSceneInfo(record);
}

int IdleManager::calcNumUnlockerdFloors() const
{
    int unlocked = 0;
    for (const FloorIdleProps& floor : HellIdles)
        unlocked += floor.unlocked ? 1 : 0;
    return unlocked;
}

// The idle-cash calculation (stage productions, boosts) is not built yet; until it is, the
// building reports no idle cash rather than an invented figure.
IdleNumber IdleManager::CalculateIdleCash()
{
    currentIdleCash = IdleNumber(0.0);
    return *currentIdleCash;
}

// Stage records.

FloorIdleProps* IdleManager::floorIdleProps(int thisIdle)
{
    const int index = -thisIdle - 1;
    if (thisIdle >= 0 || index >= static_cast<int>(HellIdles.size()))
        return nullptr;
    return &HellIdles[static_cast<size_t>(index)];
}

void IdleManager::OnFloorManagerIndexDeleted(int sellManagerIndex)
{
    for (FloorIdleProps& floor : HellIdles)
        floor.OnManagerIndexDeleted(sellManagerIndex);
}

void IdleManager::resetNegativeIndexList4Idles()
{
    idles = NegativeIndexList<FloorIdleProps>(HellIdles);
    engine::Log::info("IdleManager resetNegativeIndexList4Idles:  /  #HellIdles = " + std::to_string(HellIdles.size()));
}
