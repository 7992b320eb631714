#pragma once
// The two fixed tables of mystery boosts (nine rows, and eleven for the super mystery boost), each
// summing to 1000 parts per thousand, and the draw from a table. One instance per running game.
#include "game/rewards/MysteryBoost.h"

#include <vector>

class MysteryBoostManager
{
public:
    static MysteryBoostManager& getInstance();

    const std::vector<MysteryBoost>& getAllMysteryBoosts();
    const std::vector<MysteryBoost>& getAllSuperMysteryBoosts();

    /// The row that r (in [0, 1000]) falls on: the first of rows 1 to n - 1 whose running sum of
    /// odds reaches r, else the last row. A table whose odds do not sum to 1000 (within 0.001 above,
    /// 9.001 below) logs "Wrong total Percentage" with its total and gives its first row.
    static const MysteryBoost& rowFor(const std::vector<MysteryBoost>& table, float r);
    /// One draw of r uniformly from [0, 1000].
    static const MysteryBoost& draw(const std::vector<MysteryBoost>& table);

private:
    std::vector<MysteryBoost> allMysteryBoosts;
    std::vector<MysteryBoost> allSuperMysteryBoosts;
};
