/*
 * Decides whether the map can sell a business or a city, and carries the sale out. The status
 * calls work out the price and the paying city and pass both to one shared check; the buy calls
 * run that check again at the moment of purchase and sell on ForSale alone. Nothing about a
 * purchase is kept here: ownership and cash are asked from the game state and the event service on
 * each call.
 */
#include "game/interface/MapPurchases.h"

#include "game/foundation/IEventInfos.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/IPlayerProfileController.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/Service.h"
#include "game/interface/SceneOrderList.h"
#include "game/simulation/UnlockPrices.h"
#include "platform/sdk/Attribution.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"

bool MapPurchases::isEventId(const std::string& sceneId)
{
    return !sceneId.empty() && sceneId[0] >= 'W' && sceneId[0] <= 'Z';
}

bool MapPurchases::isOwned(const std::string& sceneId) const
{
    // Events have no record to look up. For a business the false makes this a plain lookup, where
    // sell() passes true to create the record.
    if (isEventId(sceneId))
        return Service<IEventInfos>::get().isEventEnabled(sceneId);
    GameManager* game = _game.get();
    return game && game->getSceneInfo(sceneId, false) != nullptr;
}

IdleNumber MapPurchases::businessPrice(const std::string& sceneId)
{
    return UnlockPrices::getSceneUnlockCosts(sceneId);
}

bool MapPurchases::canPay(const IdleNumber& price, City city) const
{
    GameManager* game = _game.get();
    return game && game->hasEnoughCashMoneyInLocationToRemove(price, city);
}

bool MapPurchases::isCityComplete(City city) const
{
    // The scene order holds the businesses and events of the build, not the business to come.
    for (const std::string& id : SceneOrderList::ids())
        if (GameManager::getLocation(id) == city && !isEventId(id) && !isOwned(id))
            return false;
    // A city with no business in the scene order also counts as complete; without a game state,
    // one listed business is enough to answer false.
    return true;
}

// The order of the checks shows in the answer: cash is tested before ownership, so an owned
// business the city cannot afford answers NotEnoughCash, not Owned. Ask isOwned() where ownership
// itself matters.
MapPurchases::Status MapPurchases::status(const std::string& sceneId, const IdleNumber& price, City payingCity) const
{
    if (price.getValue() <= 0.0 || !_game)
        return Status::NotOffered;
    if (!canPay(price, payingCity))
        return Status::NotEnoughCash;
    return isOwned(sceneId) ? Status::Owned : Status::ForSale;
}

MapPurchases::Status MapPurchases::businessStatus(const std::string& sceneId, City payingCity) const
{
    if (sceneId.size() != 2)
        return Status::NotOffered;
    return status(sceneId, businessPrice(sceneId), payingCity);
}

MapPurchases::Status MapPurchases::cityStatus(const std::string& firstSceneIdOfCity) const
{
    const City city = GameManager::getLocation(firstSceneIdOfCity);
    // The first city has no city before it to pay, so it is never for sale.
    if (city != City::Location2 && city != City::Location3 && city != City::Location4)
        return Status::NotOffered;
    if (!isCityComplete(cityBefore(city)))
        return Status::NotOffered;
    return status(firstSceneIdOfCity, UnlockPrices::getLocationUnlockCosts(city), cityBefore(city));
}

MapPurchases::Status MapPurchases::buyBusiness(const std::string& sceneId, City payingCity)
{
    const Status found = businessStatus(sceneId, payingCity);
    if (found == Status::ForSale)
        sell(sceneId, businessPrice(sceneId), payingCity);
    return found;
}

MapPurchases::Status MapPurchases::buyCity(const std::string& firstSceneIdOfCity)
{
    const Status found = cityStatus(firstSceneIdOfCity);
    if (found == Status::ForSale)
    {
        const City city = GameManager::getLocation(firstSceneIdOfCity);
        sell(firstSceneIdOfCity, UnlockPrices::getLocationUnlockCosts(city), cityBefore(city));
    }
    return found;
}

void MapPurchases::sell(const std::string& sceneId, const IdleNumber& price, City payingCity)
{
    // Dereferenced unchecked: both callers come here after ForSale, which status() gives only with
    // a game state.
    GameManager& game = *_game;
    game.removeCashMoneyInLocation(price, payingCity);
    game.getSceneInfo(sceneId, true);
    // Saves after the payment and the record, so that the save covers both.
    Service<ISaveLoadManager>::get().Save(true, false);
    reportUnlock(sceneId);
    Service<IPlayerProfileController>::get().setSceneIdLastUnlockedLocation(sceneId);
}

void MapPurchases::reportUnlock(const std::string& sceneId)
{
    const std::string token =
        platform::Settings::current().getString(platform::SettingKey::kAttributionTokenUnlockedLocation);
    // Without a token the attribution is skipped; the progress event below still goes out.
    if (!token.empty())
        platform::Attribution::instance().trackEvent(token);
    Service<IEventTrackingBase>::get().startGameProgressEventRequest(
        GameProgressDataForm{GameProgress::UnlockedLocation, sceneId, 1});
}
