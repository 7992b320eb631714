/*
 * Compares a cached worker count with a cached target every frame and, when short, asks the
 * cloneWorker callback for one more worker.
 */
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

void FloorWorkers::start()
{
    _floor = getComponent<FloorIdle>();
}

int FloorWorkers::wantedWorkers(FloorIdle& floor)
{
    const int level = floor.getIdleLevel();
    if (level != _wantedLevel || floor.overridesRevision() != _wantedOverrides)
    {
        _wanted = static_cast<int>(floor.getExpectedCurrentValue(FloorIdle::IdleTypeIds::AMOUNT_MONEY_MOVERS));
        _wantedLevel = level;
        _wantedOverrides = floor.overridesRevision();
    }
    return _wanted;
}

void FloorWorkers::update()
{
    FloorIdle* floor = _floor.get();
    if (!GameSceneManager::gameStarted() || !floor || !cloneWorker)
        return;
    const int wanted = wantedWorkers(*floor);
    // Costs no child scan while the last count suffices; a raised target falls through to a fresh
    // count.
    if (_knownWorkers >= wanted)
        return;
    _knownWorkers = workerCount();
    if (_knownWorkers >= wanted)
        return;
    // Clones at most one worker per frame and leaves _knownWorkers alone. With 2 workers and 4
    // wanted, the next frame recounts before cloning again; if nobody stands at the start
    // position, it simply retries.
    for (const auto& child : gameObject().children())
        if (!child->isDestroyed() && floor->workerIsInStartPosition(*child))
        {
            cloneWorker(*child);
            return;
        }
}
