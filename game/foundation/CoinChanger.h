#pragma once
// Shows the coin of a city on its own image, and optionally the city's header picture and the
// localized name of its money: for the fixed Location, or with setLocationFromGameManager for the
// current city of the GameManager on "Scripts" (the fixed one when there is none). Checked every
// 0.3 s of game time; the pictures change only when the city does. UnknownLocation shows the
// pictures of Location3.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/TickTimer.h"

#include <string>

namespace engine
{
class GameObject;
class Image;
class Text;
} // namespace engine

class CoinChanger : public engine::Component
{
public:
    static constexpr float kTickSeconds = 0.3f;

    /// "Location1" to "Location4", "UnknownLocation".
    static std::string locationName(GameManager::Location city);

    GameManager::Location Location = GameManager::Location::Location1;
    bool setLocationFromGameManager = false;
    engine::Ref<engine::Text> Textfield;
    engine::Ref<engine::GameObject> Header;
    engine::SpriteRef Location1Coin, Location2Coin, Location3Coin, Location4Coin;
    engine::SpriteRef Location1Header, Location2Header, Location3Header, Location4Header;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    GameManager::Location currentCity();
    void show(GameManager::Location city);
    engine::SpriteRef coinOf(GameManager::Location city) const;
    engine::SpriteRef headerOf(GameManager::Location city) const;

    engine::Ref<engine::Image> _image;
    GameManager::Location oldLocation = GameManager::Location::UnknownLocation;
    TickTimer _tickTimer{kTickSeconds};
    engine::Ref<GameManager> _gameManager;
};
