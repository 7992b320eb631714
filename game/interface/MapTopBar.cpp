/*
 * Shows the figures of the city whose map is visible. Each update asks the map switcher for that
 * city and compares it with what was last drawn; the bus handlers merely raise a flag, so several
 * changes between two updates cost one refresh.
 */
#include "game/interface/MapTopBar.h"

#include "engine/core/Bus.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/interface/MapShowNotShow.h"

#include <string>

engine::Text* MapTopBar::textAt(const char* path) const
{
    // Answers null for a missing object or text; refresh() then skips that figure.
    engine::GameObject* object = gameObject().findChild(path);
    return object ? object->getComponent<engine::Text>() : nullptr;
}

void MapTopBar::start()
{
    _game = GameManager::find();
    _idleCash = textAt("IDLE CASH/Text");
    _cash = textAt("Money/Text");
    _bossMoney = textAt("BossMoney/Text");
    engine::GameObject* coin = gameObject().findChild("Money/CoinImage");
    _coin = coin ? coin->getComponent<CoinChanger>() : nullptr;
    engine::Bus& bus = engine::Bus::instance();
    _cashChangedSubscription = bus.subscribe<IdleNumber>(GameManager::kCashChangedEvent,
                                                         [this](const IdleNumber&) { _figuresChanged = true; });
    _bossMoneyChangedSubscription =
        bus.subscribe<int>(GameManager::kBossMoneyChangedEvent, [this](const int&) { _figuresChanged = true; });
}

void MapTopBar::onDestroy()
{
    engine::Bus::instance().unsubscribe(_cashChangedSubscription);
    engine::Bus::instance().unsubscribe(_bossMoneyChangedSubscription);
}

void MapTopBar::update()
{
    const MapShowNotShow* shown = maps.get();
    // The map numbers 1 to 4 serve directly as city values. With no map shown the texts keep their
    // last figures.
    const City city = shown ? static_cast<City>(shown->shownMap()) : City::UnknownLocation;
    if (city != City::UnknownLocation && figuresMayHaveChanged(city))
        refresh(city);
}

bool MapTopBar::figuresMayHaveChanged(City city) const
{
    // Compares for any difference, so both opening and closing a scene over the map count.
    return _figuresChanged || city != _city || engine::SceneManager::instance().sceneCount() != _sceneCount;
}

void MapTopBar::refresh(City city)
{
    GameManager* game = _game.get();
    // Returns before the flag is cleared, so the change stays pending and the next update tries
    // again.
    if (!game)
        return;
    _figuresChanged = false;
    _city = city;
    _sceneCount = engine::SceneManager::instance().sceneCount();
    if (engine::Text* text = _idleCash.get())
        text->setText(game->getIdleCashOverAllScenes(city).ToString() + ScriptTexts::Localize("perSecond"));
    if (engine::Text* text = _cash.get())
        text->setText(game->getCashMoney(city).ToString());
    if (engine::Text* text = _bossMoney.get())
        text->setText(std::to_string(GameManager::getBossMoney()));
    // The coin is told the city here and takes care of its own picture.
    if (CoinChanger* coin = _coin.get())
        coin->Location = city;
}
