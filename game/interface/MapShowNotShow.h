#pragma once
// The four city maps of the world map and their markers: showMap1() to showMap4() show map n and
// marker n and hide the others. A raised "ChicagoUnlocked" preference (the tutorial scene's
// second-city button raises it) shows Chicago and is lowered again: found when the map starts, or
// told by the bus event of the same name while the map runs.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <array>

namespace engine
{
class GameObject;
}

class MapShowNotShow : public engine::Component
{
public:
    static constexpr const char* kChicagoUnlockedPref = "ChicagoUnlocked";
    /// Broadcast (without a payload, no listener needed) when the preference is raised.
    static constexpr const char* kChicagoUnlockedEvent = "ChicagoUnlocked";
    /// What shownMap answers while no map is shown (the game's "no city").
    static constexpr int kNoMapShown = 5;

    /// The one accessor of the plain preference "ChicagoUnlocked" (1 raised, 0 lowered).
    static bool isChicagoUnlockedRaised();
    static void setChicagoUnlocked(bool raised);

    std::array<engine::Ref<engine::GameObject>, 4> maps;
    std::array<engine::Ref<engine::GameObject>, 4> markers;

    void showMap1() { showMap(1); }
    void showMap2() { showMap(2); }
    void showMap3() { showMap(3); }
    void showMap4() { showMap(4); }
    /// Map `n` of 1 to 4; any other n changes nothing.
    void showMap(int n);
    /// The n of the first shown map, 5 (no city) when none is shown.
    int shownMap() const;

protected:
    void start() override;
    void onDestroy() override;

private:
    /// Shows Chicago and lowers the preference when it is raised.
    void followChicagoUnlocked();

    int _chicagoUnlockedSubscription = 0;
};
