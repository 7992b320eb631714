#pragma once
// The map's top bar "Top": the idle cash per second, the cash and the coin of the displayed city, and
// the boss money. Texts are rewritten only when a figure can have changed: a city switch, a "CMCH"
// broadcast, a boss-money change, or a scene loaded or unloaded over the map (the skill tree rescales
// idle cash, the settings change the language).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/foundation/CoinChanger.h"
#include "game/foundation/GameManager.h"

#include <cstddef>

class MapShowNotShow;

class MapTopBar : public engine::Component
{
public:
    using City = GameManager::Location;

    /// The city maps whose shown one the bar follows; set by the scene's builder.
    engine::Ref<MapShowNotShow> maps;

    /// The city whose figures are shown (UnknownLocation before the first refresh).
    City shownCity() const { return _city; }

protected:
    /// Takes the texts under "IDLE CASH", "Money" and "BossMoney", the coin, the game state on
    /// "Scripts", and listens to "CMCH" and to boss-money changes; the first update shows the figures.
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    engine::Text* textAt(const char* path) const;
    bool figuresMayHaveChanged(City city) const;
    void refresh(City city);

    engine::Ref<GameManager> _game;
    engine::Ref<engine::Text> _idleCash, _cash, _bossMoney;
    engine::Ref<CoinChanger> _coin;
    int _cashChangedSubscription = 0;
    int _bossMoneyChangedSubscription = 0;
    /// A figure changed since the last refresh ("CMCH" or a boss-money change).
    bool _figuresChanged = true;
    City _city = City::UnknownLocation;
    std::size_t _sceneCount = 0;
};
