#include "game/simulation/FloorWorkers.h"

#include "game/foundation/GameSceneManager.h"
#include "game/simulation/FloorIdle.h"
#include "game/simulation/Worker.h"

int FloorWorkers::workerCount() const
{
    int n = 0;
    for (const auto& child : gameObject().children())
        if (!child->isDestroyed() && child->getComponent<Worker>())
            ++n;
    return n;
}

void FloorWorkers::update()
{
    FloorIdle* floor = getComponent<FloorIdle>();
    if (!GameSceneManager::gameStarted() || !floor || !cloneWorker)
        return;
    const auto wanted = static_cast<int>(floor->getExpectedCurrentValue(FloorIdle::IdleTypeIds::AMOUNT_MONEY_MOVERS));
    if (_knownWorkers >= wanted)
        return;
    _knownWorkers = workerCount();
    if (_knownWorkers >= wanted)
        return;
    for (const auto& child : gameObject().children())
        if (!child->isDestroyed() && floor->workerIsInStartPosition(*child))
        {
            cloneWorker(*child);
            return;
        }
}
