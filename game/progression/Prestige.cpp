/*
 * Serves each business's prestige factors and prices from constant tables. The constructor copies
 * the rows into two maps keyed by scene id, and the getters hand out copies of the lists, so
 * callers cannot alter the tables. The provider at file level connects the single instance to
 * Service<IPrestige>. An id without a row yields empty lists, which callers have to expect.
 */
#include "game/progression/Prestige.h"

#include "engine/core/ProcessState.h"
#include "game/foundation/Service.h"

#include <algorithm>

namespace
{
// Both lists are indexed by the current counter: factors[c] applies at counter c, and costs[c] is
// the price of going from c to c + 1. For "D1" at counter 1 the factor is 12, and 3.32e66 buys the
// step to 33.
struct SceneTables
{
    const char* sceneId;
    std::vector<float> factors;
    std::vector<double> costs;
};

// Cities 1 to 3 have six factors and five prices ("E2" and "F2" five factors), city 4 seven and six.
// "C3" has tables although no business scene carries that id.
const std::vector<SceneTables>& tables()
{
    // Filled on the first call, so it does not depend on the order in which files are initialized.
    static const std::vector<SceneTables> rows{
        {"A1", {1, 4, 20, 30, 45, 60}, {2.33e22, 5.76e46, 9.13e62, 7.02e74, 1.1e80}},
        {"B1", {3, 8, 28, 42, 63, 90}, {1.42e26, 6.89e58, 1.32e73, 4.2e81, 2.7e88}},
        {"D1", {6, 12, 33, 52, 76, 80}, {5.8e36, 3.32e66, 4.62e78, 3.21e85, 8e93}},
        {"E1", {10, 17, 38, 57, 84, 120}, {2.4e41, 1.66e71, 9.54e82, 4.55e88, 1.11e96}},
        {"F1", {12, 24, 48, 70, 100, 140}, {9.8e53, 8.81e76, 3.24e83, 3.14e93, 1.5e100}},
        {"A2", {1, 4, 20, 30, 45, 60}, {2.79e22, 6.91e46, 1.09e63, 8.42e74, 1.32e80}},
        {"B2", {3, 8, 28, 42, 63, 90}, {1.7e26, 6.91e58, 1.58e73, 5.04e81, 9.6e91}},
        {"D2", {6, 12, 33, 52, 84, 120}, {6.96e36, 3.98e66, 5.54e78, 3.85e85, 3.24e86}},
        {"E2", {10, 17, 38, 85, 190}, {2.88e41, 1.99e71, 1.14e83, 5.47e88, 1.32e96}},
        {"F2", {12, 24, 48, 100, 140}, {1.17e54, 1.05e77, 3.88e83, 3.76e93, 1.8e100}},
        {"A3", {1, 4, 20, 30, 45, 60}, {6.96e22, 8.64e46, 1.36e63, 1.05e75, 1.8e80}},
        {"B3", {3, 8, 28, 42, 63, 80}, {4.26e26, 1.03e59, 1.98e73, 6.3e81, 1.65e84}},
        {"C3", {6, 12, 33, 52, 76, 90}, {1.74e37, 4.98e66, 4.693e79, 4.81e85, 1.53e90}},
        {"D3", {6, 17, 38, 57, 84, 105}, {7.2e41, 2.49e71, 1.43e83, 6.84e88, 3.3e96}},
        {"E3", {10, 17, 48, 70, 100, 110}, {2.94e51, 1.32e77, 4.86e83, 4.71e93, 4.8e97}},
        {"F3", {12, 24, 48, 70, 100, 140}, {1.17e54, 1.05e77, 3.88e83, 3.76e93, 1.8e100}},
        {"A4", {1, 4, 20, 30, 45, 60, 115}, {6.99e23, 1.72e48, 2.73e64, 2.1e76, 3.6e81, 1.8e101}},
        {"B4", {3, 8, 28, 42, 63, 80, 120}, {4.26e27, 2.06e60, 3.96e74, 1.26e83, 3.3e88, 8.3e102}},
        {"D4", {6, 12, 33, 52, 76, 90, 124}, {1.74e35, 9.96e67, 1.38e80, 9.63e86, 3.06e91, 6.6e103}},
        {"E4", {10, 17, 38, 57, 84, 105, 127}, {2.94e42, 4.98e72, 2.86e81, 1.36e90, 6.6e97, 3.9e104}},
        {"F4", {12, 24, 48, 70, 100, 110, 130}, {2.94e55, 2.64e78, 9.72e84, 9.42e94, 9.6e98, 1.5e105}},
    };
    return rows;
}

template <class Value>
std::vector<Value> listOf(const std::map<std::string, std::vector<Value>>& dictionary, const std::string& sceneId)
{
    // Uses find because operator[] would insert an empty entry for an unknown id and cannot be
    // called on a const map.
    auto it = dictionary.find(sceneId);
    return it == dictionary.end() ? std::vector<Value>{} : it->second;
}

// The instance passed in is ignored and replaced by the shared one, which is fetched when the
// provider is called, not when it is registered.
const Service<IPrestige>::Provider g_provider([](IPrestige&) -> IPrestige& { return Prestige::getInstance(); });
} // namespace

Prestige::Prestige()
{
    for (const SceneTables& row : tables())
    {
        // Assignment by key means that a second row with the same id would replace the first.
        prestigeFactorDictionary[row.sceneId] = row.factors;
        prestigeCostsDictionary[row.sceneId] = row.costs;
    }
}

Prestige& Prestige::getInstance()
{
    return engine::processState<Prestige>();
}

std::vector<float> Prestige::getPrestigeFactorListForScene(const std::string& sceneName) const
{
    return listOf(prestigeFactorDictionary, sceneName);
}

std::vector<double> Prestige::getPrestigeCostsListForScene(const std::string& sceneName) const
{
    return listOf(prestigeCostsDictionary, sceneName);
}

std::optional<float> Prestige::factorAt(const std::vector<float>& factors, int counter)
{
    // Must come before the clamp: with no factors the upper bound would be -1, below the lower
    // bound 0, which std::clamp does not allow.
    if (factors.empty())
        return std::nullopt;
    // With the six factors of "A1", counter 9 becomes index 5 and gives 60, while counter -1
    // becomes index 0 and gives 1.
    return factors[static_cast<size_t>(std::clamp(counter, 0, static_cast<int>(factors.size()) - 1))];
}
