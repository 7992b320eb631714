/*
 * Switches the city maps together with their markers and answers requests to show Chicago. A
 * request is kept as a preference, so it can wait for a map that has not started yet, while the
 * broadcast reaches one already running. Both ways end in the same handler, which shows the map
 * and clears the request.
 */
#include "game/interface/MapShowNotShow.h"

#include "engine/core/Bus.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"

bool MapShowNotShow::isChicagoUnlockedRaised()
{
    return engine::PlayerPrefs::GetInt(kChicagoUnlockedPref, 0) == 1;
}

void MapShowNotShow::setChicagoUnlocked(bool raised)
{
    engine::PlayerPrefs::SetInt(kChicagoUnlockedPref, raised ? 1 : 0);
    if (raised)
        engine::Bus::instance().broadcast(kChicagoUnlockedEvent, engine::Bus::Mode::DontRequireListener);
}

void MapShowNotShow::showMap(int n)
{
    if (n < 1 || n > 4)
        return;
    for (int i = 0; i < 4; ++i)
    {
        const bool visible = i == n - 1;
        // Unset entries are skipped, and objects already in the right state are left alone.
        for (engine::GameObject* object : {maps[i].get(), markers[i].get()})
            if (object && object->activeSelf() != visible)
                object->setActive(visible);
    }
}

int MapShowNotShow::shownMap() const
{
    for (int i = 0; i < 4; ++i)
        if (const engine::GameObject* map = maps[i].get(); map && map->activeSelf())
            return i + 1;
    return kNoMapShown;
}

void MapShowNotShow::start()
{
    _chicagoUnlockedSubscription =
        engine::Bus::instance().subscribe(kChicagoUnlockedEvent, [this] { followChicagoUnlocked(); });
    followChicagoUnlocked();
}

void MapShowNotShow::onDestroy()
{
    engine::Bus::instance().unsubscribe(_chicagoUnlockedSubscription);
}

void MapShowNotShow::followChicagoUnlocked()
{
    if (!isChicagoUnlockedRaised())
        return;
    showMap2();
    // Lowering does not broadcast, so this handler does not trigger itself.
    setChicagoUnlocked(false);
}
