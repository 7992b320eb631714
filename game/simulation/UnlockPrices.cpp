/*
 * Keeps one price table keyed by scene id, a letter followed by the city number. City prices come
 * from the same table through the city's "A" scene.
 */
#include "game/simulation/UnlockPrices.h"

#include <array>
#include <map>

namespace
{
using Location = GameManager::Location;

// Cash prices of the business scenes, city by city in the letter order A, B, D, E, F; "A1" is the
// start business and never bought.
const std::map<std::string, double>& sceneUnlockCosts()
{
    // Built on the first call and kept for the rest of the run.
    static const std::map<std::string, double> prices = []
    {
        constexpr std::array<char, 5> letters{'A', 'B', 'D', 'E', 'F'};
        // One row per city, with columns in the order of letters; both orders must stay in step.
        constexpr double table[4][5] = {{0.0, 7.6e19, 6e24, 2.45e29, 4.91e35},
                                        {7.37e36, 4.6e20, 5.89e25, 3.24e30, 4.12e36},
                                        {1.59e38, 1.72e21, 1.47e26, 6.45e30, 7.37e36},
                                        {2.75e38, 2.3e21, 1.84e26, 7.37e30, 7.37e36}};
        std::map<std::string, double> byId;
        // City index 1 with letter index 2 gives "D2" and table[1][2], which is 5.89e25.
        for (int city = 0; city < 4; ++city)
            for (size_t letter = 0; letter < letters.size(); ++letter)
                byId[std::string{letters[letter], static_cast<char>('1' + city)}] = table[city][letter];
        return byId;
    }();
    return prices;
}
} // namespace

IdleNumber UnlockPrices::getSceneUnlockCosts(const std::string& sceneId)
{
    const auto& prices = sceneUnlockCosts();
    auto it = prices.find(sceneId);
    // A price of 0 does not tell an unknown id from "A1".
    return IdleNumber(it == prices.end() ? 0.0 : it->second);
}

IdleNumber UnlockPrices::getLocationUnlockCosts(Location location)
{
    switch (location)
    {
    case Location::Location2:
        return getSceneUnlockCosts("A2");
    case Location::Location3:
        return getSceneUnlockCosts("A3");
    case Location::Location4:
        return getSceneUnlockCosts("A4");
    default:
        return IdleNumber(0.0);
    }
}

Location UnlockPrices::getLocationUnlockCostsLocation(Location location)
{
    // Each later city is paid for with the cash of the city before it.
    switch (location)
    {
    case Location::Location2:
        return Location::Location1;
    case Location::Location3:
        return Location::Location2;
    case Location::Location4:
        return Location::Location3;
    // Location1 ends up here as well, since no city comes before it.
    default:
        return Location::UnknownLocation;
    }
}
