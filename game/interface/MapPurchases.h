#pragma once
// What the map sells: a business, paid with the cash of the city the player looks at, and a city
// (its first business), paid with the cash of the city before it once that city's businesses are all
// owned. A sale pays, records the business, saves the game, reports the unlock and names it the
// player's last unlocked business; an owned business is never sold again.
#include "engine/core/Ref.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IdleNumber.h"

#include <string>

class MapPurchases
{
public:
    using City = GameManager::Location;
    enum class Status
    {
        ForSale,
        Owned,
        NotEnoughCash,
        /// No price (an id of no business, a city without a lock), or the city before is not complete.
        NotOffered
    };

    explicit MapPurchases(engine::Ref<GameManager> game = nullptr) : _game(std::move(game)) {}

    /// Ids of the events: a first letter of W to Z.
    static bool isEventId(const std::string& sceneId);
    /// An event is owned while it runs; a business once the game keeps its record.
    bool isOwned(const std::string& sceneId) const;
    static IdleNumber businessPrice(const std::string& sceneId);
    bool canPay(const IdleNumber& price, City city) const;
    /// Every business of the city owned (the business to come and the events do not count).
    bool isCityComplete(City city) const;

    Status businessStatus(const std::string& sceneId, City payingCity) const;
    /// The city of `firstSceneIdOfCity` (Chicago to Las Vegas), paid by the city before it.
    Status cityStatus(const std::string& firstSceneIdOfCity) const;
    /// Each sells when its status is ForSale and answers the status it found.
    Status buyBusiness(const std::string& sceneId, City payingCity);
    Status buyCity(const std::string& firstSceneIdOfCity);

private:
    static City cityBefore(City city) { return static_cast<City>(static_cast<int>(city) - 1); }
    Status status(const std::string& sceneId, const IdleNumber& price, City payingCity) const;
    void sell(const std::string& sceneId, const IdleNumber& price, City payingCity);
    static void reportUnlock(const std::string& sceneId);

    engine::Ref<GameManager> _game;
};
