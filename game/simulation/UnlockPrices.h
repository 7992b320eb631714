#pragma once
// The cash prices of the business scenes and of the cities, and which city's cash pays for a city.
#include "game/foundation/GameManager.h"
#include "game/foundation/IdleNumber.h"

#include <string>

class UnlockPrices
{
public:
    /// The cash price of a business scene (exact id; unknown ids cost 0).
    static IdleNumber getSceneUnlockCosts(const std::string& sceneId);
    /// The price of a city: its first business ("A2", "A3", "A4"); the first city costs 0.
    static IdleNumber getLocationUnlockCosts(GameManager::Location location);
    /// The city whose cash pays for unlocking the given city.
    static GameManager::Location getLocationUnlockCostsLocation(GameManager::Location location);
};
