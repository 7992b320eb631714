#pragma once
// What a Don offers and why: the scene's production bottleneck, the reward drawn around it (never
// the last one offered again) and whether the Don is epic. The figure only shows the choice.
#include "game/progression/DonRewards.h"

#include <optional>
#include <string>

class DonRewardChoice
{
public:
    /// The offered reward's name, read by the Don dialog.
    static constexpr const char* kBonusPref = "Bonus";
    /// The offered reward's index (0 when missing, so a first Don never offers cash).
    static constexpr const char* kLastBonusPref = "LastMaoiBonus";
    /// Money waiting above this many times a carrier's capacity makes that carrier the bottleneck.
    static constexpr double kBacklogFactor = 100.0;
    /// Floors earning less than this share of the weaker other stage are the bottleneck.
    static constexpr double kFloorShareLimit = 0.65;
    /// The epic roll draws 0 to kEpicDraws; the top draws (the epic chance and the club's) are epic.
    static constexpr int kEpicDraws = 1000;
    static constexpr int kClubChance = 100;

    /// The figures of the scene that decide the bottleneck.
    struct Production
    {
        double entranceMoney = 0.0;
        double transportCapacity = 0.0;
        double bucketMoney = 0.0;
        double elevatorCapacity = 0.0;
        double floors = 0.0;
        double elevator = 0.0;
        double base = 0.0;
    };

    /// 6 (base car), 5 (elevator), 7 (floors) or 0 (no bottleneck).
    static int calculateProductionDifferences(const Production& p);
    /// The figures of the open business scene (0 for a part it lacks).
    static Production readProduction();
    /// The bottleneck when it is a stage boost (5 or more), else a uniform draw of 0 to 5; drawn
    /// again from 0 to 5 while it equals `last`.
    static int drawReward(int bottleneck, int last);
    /// Draws 0 to 1000: epic from 1000 - the epic chance - the club chance on.
    static bool isDonEpic();
    /// 100 with an active club membership, else 0.
    static int getDonBonusCorvasoClubChance();

    /// A new figure's offer: the epic flag the scheduler stored ("EpicDon"), the scene's bottleneck
    /// and the draw against the last offer; stores the reward under "Bonus" and "LastMaoiBonus".
    static DonRewardChoice choose();

    const DonReward& reward() const { return DonRewards::all()[static_cast<size_t>(index)]; }
    /// The figure's reward sprite in the city (1 to 4); none for cash elsewhere.
    std::optional<std::string> figureSprite(int city) const;

    int lowestProduction = 0;
    int index = 0;
    bool epic = false;
};
