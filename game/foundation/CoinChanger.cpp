/*
 * Keeps a coin image, an optional header picture and an optional money text in step with one city.
 * Both start and the timed update ask currentCity and pass the answer to show, which compares it
 * with oldLocation and touches the widgets only on a change.
 */
#include "game/foundation/CoinChanger.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/ScriptTexts.h"

namespace
{
using City = GameManager::Location;

bool isCity(City city)
{
    const int value = static_cast<int>(city);
    return value >= 1 && value <= 4;
}

// The pictures of a city; UnknownLocation shows those of Location3.
template <class Field> const engine::SpriteRef& pick(City city, const Field (&byCity)[4])
{
    // City values start at 1 and the array at 0, so Location2 reads entry 1.
    const int value = isCity(city) ? static_cast<int>(city) : static_cast<int>(City::Location3);
    return byCity[value - 1];
}
} // namespace

std::string CoinChanger::locationName(GameManager::Location city)
{
    return isCity(city) ? "Location" + std::to_string(static_cast<int>(city)) : "UnknownLocation";
}

void CoinChanger::awake()
{
    if (!isCity(Location))
        Location = City::UnknownLocation;
    // Start from no city, so that the first real city passed to show counts as a change.
    oldLocation = City::UnknownLocation;
    _image = getComponent<engine::Image>();
}

void CoinChanger::start()
{
    show(currentCity());
}

void CoinChanger::update()
{
    if (_tickTimer.tick())
        show(currentCity());
}

GameManager::Location CoinChanger::currentCity()
{
    if (!setLocationFromGameManager)
        return Location;
    // The lookup is repeated at each check until a manager is found, then the reference is reused.
    if (!_gameManager)
        _gameManager = GameManager::find();
    return _gameManager ? _gameManager->getCurrentLocation() : Location;
}

engine::SpriteRef CoinChanger::coinOf(City city) const
{
    const engine::SpriteRef coins[4] = {Location1Coin, Location2Coin, Location3Coin, Location4Coin};
    // pick returns a reference into the local array; returning by value copies the sprite
    // reference before the array goes away.
    return pick(city, coins);
}

engine::SpriteRef CoinChanger::headerOf(City city) const
{
    const engine::SpriteRef headers[4] = {Location1Header, Location2Header, Location3Header, Location4Header};
    return pick(city, headers);
}

void CoinChanger::show(City city)
{
    if (city == oldLocation)
        return;
    oldLocation = city;
    if (_image)
        _image->setSprite(coinOf(city));
    if (engine::Image* header = Header ? Header->getComponent<engine::Image>() : nullptr)
        header->setSprite(headerOf(city));
    if (Textfield)
        Textfield->setText(ScriptTexts::Localize(locationName(city) + "Money"));
}
