/*
 * Fills each table on its first request and picks rows by weight: a number between 0 and 1000 is
 * compared with the running sum of the odds. The draw is split so that rowFor is deterministic for
 * a given number and only draw uses the random source. Rows are returned by reference into the
 * table passed in, so that table must outlive the result.
 */
#include "game/rewards/MysteryBoostManager.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "game/foundation/ZylLogger.h"

#include <cstdio>

namespace
{
// A change to one row's odds needs a counterpart in another: 270 + 2 x 260 + 3 x 60 + 3 x 10 =
// 1000.
std::vector<MysteryBoost> mysteryTable()
{
    return {{1, "5m5x", 270.f, 5, 300.f},   {2, "5m10x", 260.f, 10, 300.f}, {3, "1h2x", 260.f, 2, 3600.f},
            {4, "5m50x", 60.f, 50, 300.f},  {5, "1h10x", 60.f, 10, 3600.f}, {6, "10m20x", 60.f, 20, 600.f},
            {7, "1h50x", 10.f, 50, 3600.f}, {8, "1h20x", 10.f, 20, 3600.f}, {9, "12h10x", 10.f, 10, 43200.f}};
}

// The same rule holds here: 270 + 2 x 260 + 4 x 45 + 2 x 8 + 2 x 7 = 1000.
std::vector<MysteryBoost> superMysteryTable()
{
    return {{10, "1h10x", 270.f, 10, 3600.f}, {11, "10m20x", 260.f, 20, 600.f},  {12, "5m50x", 260.f, 50, 300.f},
            {13, "1h20x", 45.f, 20, 3600.f},  {14, "12h10x", 45.f, 10, 43200.f}, {15, "5m100x", 45.f, 100, 300.f},
            {16, "1h50x", 45.f, 50, 3600.f},  {17, "7d4x", 8.f, 4, 604800.f},    {18, "1d100x", 8.f, 100, 86400.f},
            {19, "5m500x", 7.f, 500, 300.f},  {20, "5m1000x", 7.f, 1000, 300.f}};
}

constexpr double kLowestTotal = 990.999;
constexpr double kHighestTotal = 1000.001;
constexpr float kAllOdds = 1000.f;
} // namespace

MysteryBoostManager& MysteryBoostManager::getInstance()
{
    return engine::processState<MysteryBoostManager>();
}

const std::vector<MysteryBoost>& MysteryBoostManager::getAllMysteryBoosts()
{
    if (allMysteryBoosts.empty())
        allMysteryBoosts = mysteryTable();
    return allMysteryBoosts;
}

const std::vector<MysteryBoost>& MysteryBoostManager::getAllSuperMysteryBoosts()
{
    if (allSuperMysteryBoosts.empty())
        allSuperMysteryBoosts = superMysteryTable();
    return allSuperMysteryBoosts;
}

// The table must have at least one row. In the first table r = 600 passes the sums 270 and 530 and
// stops at 790, the third row; r = 270 still gives the first.
const MysteryBoost& MysteryBoostManager::rowFor(const std::vector<MysteryBoost>& table, float r)
{
    float total = 0.f;
    for (const MysteryBoost& row : table)
        total += row.probability;
    if (static_cast<double>(total) < kLowestTotal || static_cast<double>(total) > kHighestTotal)
    {
        char text[64];
        std::snprintf(text, sizeof text, "Wrong total Percentage%g", static_cast<double>(total));
        ZylLogger::Error(text);
        return table.front();
    }
    float running = 0.f;
    // The last row is left out of the comparison and takes whatever remains, so a sum slightly
    // below r still yields a row.
    for (size_t i = 0; i + 1 < table.size(); ++i)
    {
        running += table[i].probability;
        if (running >= r)
            return table[i];
    }
    return table.back();
}

const MysteryBoost& MysteryBoostManager::draw(const std::vector<MysteryBoost>& table)
{
    return rowFor(table, engine::Random::range(0.f, kAllOdds));
}
