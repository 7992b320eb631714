// The revolver game's rules on the SpinController of "Scene_A1"'s "Scripts", with scripted draws:
// the draw's ranges round by round, the death bullet that takes over a drawn reward's share, the
// labels and short texts of the rewards, what a cash-out grants, and that a spin ends only once.
#include "game/rewards/RevolverFixture.h"

#include "game/foundation/IBoostManager.h"
#include "game/foundation/IChestManager.h"
#include "game/foundation/IInstantCashManager.h"
#include "game/foundation/IPosterCardSets.h"
#include "game/rewards/SpinRewardController.h"

#include <algorithm>

namespace
{
using Range = SpinController::DrawRange;

// One expected row of the cylinder. Rows are matched by position, so their order in a table
// matters, while chamber is the entry's own index and need not equal that position: in the first
// cylinder, chamber 0 stands in the second row. The draw range from first to last includes both
// ends.
struct Entry
{
    RewardType type;
    RewardClass rewardClass;
    int factor;
    int chamber;
    int first;
    int last;
};

// Drives the SpinController directly, without opening the screen. A test buys and starts a spin
// with startSpin(), picks a draw with drawFor() or by hand, and passes it to shot(), which takes
// the same steps as a round on the screen. The draws travel through the fixture's queue.
class RevolverRulesTest : public RevolverFixture
{
protected:
    RevolverRulesTest()
    {
        // This class never calls openRevolver(), which is where the fixture installs its own draw
        // source, so the source is set here.
        spins().setDrawSource(
            [this]
            {
                // front() needs a queued value. shot() meets this by pushing its draw just before
                // it asks for the reward.
                const int next = draws.front();
                draws.pop_front();
                return next;
            });
    }

    void startSpin()
    {
        // The spin has to be added first: with a count of zero startSpinning() starts nothing.
        spins().addNewSpins(1);
        spins().startSpinning();
        ASSERT_TRUE(spins().spinIsRunning());
    }
    // Needs an active spin, since the pointer is used unchecked. It gives a reference into that
    // spin, so each call sees the entries as the latest shot left them.
    const std::vector<SpinReward>& cylinder() { return spins().getActiveRevolverSpin()->getRewardsInRevolver(); }
    /// A draw inside the range of the entry of the chamber.
    int drawFor(int chamber)
    {
        // Ranges and cylinder entries are parallel lists: the range at i belongs to the entry at
        // i. They are computed anew for each call because every shot shifts them. In round 1,
        // chamber 2 is the chest on 601-750, so the draw returned is 750.
        const std::vector<Range> ranges = SpinController::getDrawRanges(cylinder());
        for (size_t i = 0; i < ranges.size(); ++i)
            if (cylinder()[i].getIndexInChamber() == chamber)
                return ranges[i].last;
        ADD_FAILURE() << "no entry in chamber " << chamber;
        return 0;
    }
    /// One shot with the draw, as the screen takes it: draw, remove the entry, next round.
    SpinReward shot(int draw)
    {
        draws.push_back(draw);
        const std::optional<SpinReward> reward = spins().getRewardFromSpinning();
        EXPECT_TRUE(reward.has_value());
        // The drawn entry must leave before the next round begins, because its chamber is the free
        // one that the new death bullet takes. Without this step setSpinToNextState() logs an
        // error and stays in the same round.
        spins().removeRewardFromRevolverCylinder(*reward);
        // A death bullet ends the spin, so no further round is set up.
        if (!reward->isDeathBullet())
            spins().setSpinToNextState();
        return *reward;
    }
    void expectCylinder(const std::vector<Entry>& expected)
    {
        const std::vector<Range> ranges = SpinController::getDrawRanges(cylinder());
        // Stops here on a different size, since the loop below indexes the cylinder and the ranges
        // by the expected rows.
        ASSERT_EQ(cylinder().size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
        {
            SCOPED_TRACE(i);
            const SpinReward& r = cylinder()[i];
            EXPECT_EQ(r.getRewardType(), expected[i].type);
            EXPECT_EQ(r.getRewardClass(), expected[i].rewardClass);
            EXPECT_EQ(r.getRewardFactor(), expected[i].factor);
            EXPECT_EQ(r.getIndexInChamber(), expected[i].chamber);
            EXPECT_EQ(ranges[i].first, expected[i].first);
            EXPECT_EQ(ranges[i].last, expected[i].last);
        }
    }
};

TEST_F(RevolverRulesTest, TheFirstRoundsRangesAndTheRoundAfterTheInstantCash)
{
    startSpin();
    // Shares 0.30, 0.30, 0.15, 0.15, 0.09, 0.01 of 1000: the first range also holds 0.
    expectCylinder({{RewardType::PowerUp, RewardClass::Easy, 2, 1, 0, 300},
                    {RewardType::InstantCash, RewardClass::Easy, 3600, 0, 301, 600},
                    {RewardType::Chest, RewardClass::Medium, 0, 2, 601, 750},
                    {RewardType::CardSet, RewardClass::Medium, 0, 3, 751, 900},
                    {RewardType::PowerUp, RewardClass::Hard, 5, 4, 901, 990},
                    {RewardType::PowerUp, RewardClass::SuperHard, 10, 5, 991, 1000}});

    // 450 lies in 301-600, the instant cash of chamber 0. With its 0.30 gone, the chest moves down
    // from 601-750 to 301-450, and the new death bullet goes to the end of the list.
    const SpinReward cash = shot(450);
    EXPECT_EQ(cash.getRewardType(), RewardType::InstantCash);
    // Round 2: the factors of the second column; the death bullet in chamber 0 takes the 0.30.
    expectCylinder({{RewardType::PowerUp, RewardClass::Easy, 4, 1, 0, 300},
                    {RewardType::Chest, RewardClass::Medium, 1, 2, 301, 450},
                    {RewardType::CardSet, RewardClass::Medium, 1, 3, 451, 600},
                    {RewardType::PowerUp, RewardClass::Hard, 20, 4, 601, 690},
                    {RewardType::PowerUp, RewardClass::SuperHard, 50, 5, 691, 700},
                    {RewardType::DeathBullet, RewardClass::Death, 0, 0, 701, 1000}});
    EXPECT_EQ(spins().getActiveRevolverSpin()->getCurrentSpinState(), 2);
    // The bullet index names the chamber just emptied, which is 0 here.
    EXPECT_EQ(spins().getIndexOfCurrentlyUsedBullet(), 0);
}

TEST_F(RevolverRulesTest, InAnyOrderEveryRoundEndsAt1000AndTheSeventhShotIsADeathBullet)
{
    // Upwards, downwards and mixed, so that the sum of the shares is checked whichever entry
    // leaves first.
    const std::vector<std::vector<int>> orders{{0, 1, 2, 3, 4, 5}, {5, 4, 3, 2, 1, 0}, {2, 0, 4, 1, 5, 3}};
    for (const std::vector<int>& order : orders)
    {
        SCOPED_TRACE(order.front() * 10 + order.back());
        startSpin();
        for (int chamber : order)
        {
            // Checked before each shot: the death bullet brings back exactly the share that was
            // removed, so the last range still ends at 1000.
            EXPECT_EQ(SpinController::getDrawRanges(cylinder()).back().last, 1000);
            EXPECT_EQ(shot(drawFor(chamber)).getIndexInChamber(), chamber);
        }
        // After six rewarded shots each chamber has been replaced once, so the seventh round holds
        // six death bullets.
        EXPECT_EQ(SpinController::getDrawRanges(cylinder()).back().last, 1000);
        EXPECT_TRUE(
            std::all_of(cylinder().begin(), cylinder().end(), [](const SpinReward& r) { return r.isDeathBullet(); }));
        // Read while the spin is still running: a spin stays in the count until it ends, and only
        // then is one taken off.
        const int spinsBefore = spinsAvailable();
        // The draws are 0, 500 and 200 for the three orders. Any value up to 1000 would do, as
        // there is nothing but death bullets left to hit.
        EXPECT_TRUE(shot(order.front() * 100).isDeathBullet());
        EXPECT_FALSE(spins().spinIsRunning());
        EXPECT_EQ(spinsAvailable(), spinsBefore - 1);
    }
}

TEST_F(RevolverRulesTest, TheLabelsOfTheFirstCylinderAndTheShortTexts)
{
    startSpin();
    // Chamber 1 goes first, so the labels come out in this shooting order and not in chamber
    // order.
    for (int chamber : {1, 0, 2, 3, 4, 5})
        shot(drawFor(chamber));
    std::vector<std::string> labels;
    std::vector<int> rounds;
    for (const SavedSpinReward& saved : spins().getActiveRevolverSpin()->getEarnedRewardsToSave())
    {
        labels.push_back(saved.rewardEarned);
        rounds.push_back(saved.round);
    }
    // The digit follows the reward class, not the round or the factor: Easy is 1, Medium 2, Hard 3
    // and SuperHard 4. The boost in chamber 4 is Hard and is therefore PowerUp3, although it is
    // shot in round 5.
    EXPECT_EQ(labels,
              (std::vector<std::string>{"PowerUp1", "InstantCash1", "Chest2", "CardSet2", "PowerUp3", "PowerUp4"}));
    EXPECT_EQ(rounds, (std::vector<int>{1, 2, 3, 4, 5, 6}));

    struct Bonus
    {
        RewardType type;
        int factor;
        const char* text;
    };
    // For instant cash the factor is in seconds: 43200 / 3600 gives 12h, and from 86400 on the
    // text counts days, so 518400 / 86400 gives 6d. A chest's factor selects its rarity, not a
    // number of chests, so factor 3 still reads "1".
    const Bonus bonuses[] = {{RewardType::InstantCash, 3600, "1h"},
                             {RewardType::InstantCash, 43200, "12h"},
                             {RewardType::InstantCash, 86400, "1d"},
                             {RewardType::InstantCash, 518400, "6d"},
                             {RewardType::Chest, 3, "1"},
                             {RewardType::PowerUp, 20, "x20"},
                             {RewardType::CardSet, 2, "x2"}};
    for (const Bonus& b : bonuses)
        EXPECT_EQ(SpinReward::getBonusText(SpinReward(b.type, RewardClass::Easy, b.factor, 0.1f, 0)), b.text)
            << b.factor;
}

TEST_F(RevolverRulesTest, ASpinEndsOnceAndTheCountNeverGoesBelowZero)
{
    startSpin();
    // Only the first call ends the spin. The repeats, with either outcome, must neither lower the
    // count again nor send a second record.
    spins().endSpinMode(true);
    spins().endSpinMode(true);
    spins().endSpinMode(false);
    EXPECT_EQ(spinsAvailable(), 0);
    EXPECT_EQ(tracking.records.size(), 1u);
    EXPECT_FALSE(spins().getRewardFromSpinning().has_value()) << "an ended spin draws nothing";
    EXPECT_TRUE(spins().getActiveRevolverSpin()->getCurrentlyEarnedRewards().empty());

    // A negative amount is held at zero rather than leaving a debt that the next purchase would
    // have to pay off.
    spins().addNewSpins(-5);
    EXPECT_EQ(spinsAvailable(), 0);
    spins().startSpinning();
    EXPECT_FALSE(spins().spinIsRunning()) << "no bought spin, no spin";

    // A next round without a drawn chamber: no free chamber, logged, nothing changes.
    startSpin();
    spins().setSpinToNextState();
    EXPECT_TRUE(
        log.contains("Found incorrect number of possible Indexes for revolver reward index!", engine::LogLevel::Error));
    EXPECT_EQ(spins().getActiveRevolverSpin()->getCurrentSpinState(), 1);
    EXPECT_EQ(cylinder().size(), 6u);
}

TEST_F(RevolverRulesTest, TheRecordReportsTheRoundsPlayedAndTheOutcome)
{
    // A cash-out after three rewarded rounds: in round 4, three rounds played, success.
    startSpin();
    // Chambers 1, 2 and 3 give the boost, the chest and the card set in rounds 1 to 3. The round 4
    // then open has no shot and is not counted.
    for (int chamber : {1, 2, 3})
        shot(drawFor(chamber));
    spins().endSpinMode(true);
    // A death bullet in round 3: three rounds played, no success.
    startSpin();
    shot(drawFor(0));
    shot(drawFor(1));
    // Chamber 0 gave its instant cash in round 1 and now holds a death bullet. That shot counts as
    // a round played but adds no reward, hence three rounds and two rewards.
    EXPECT_TRUE(shot(drawFor(0)).isDeathBullet());

    ASSERT_EQ(tracking.records.size(), 2u);
    EXPECT_EQ(tracking.records[0].roundsPlayed, 3);
    EXPECT_TRUE(tracking.records[0].success);
    ASSERT_EQ(tracking.records[0].rewards.size(), 3u);
    EXPECT_EQ(tracking.records[0].rewards[2].round, 3);
    EXPECT_EQ(tracking.records[0].rewards[2].rewardEarned, "CardSet2");
    EXPECT_EQ(tracking.records[1].roundsPlayed, 3);
    EXPECT_FALSE(tracking.records[1].success);
    EXPECT_EQ(tracking.records[1].rewards.size(), 2u);
    EXPECT_EQ(gameSave()["spinsAvailable"], 0) << "the end of a spin is saved at once";
}

TEST_F(RevolverRulesTest, EachEarnedRewardIsGrantedUnderItsName)
{
    struct Boost
    {
        RewardClass rewardClass;
        int factor;
        const char* name;
        float seconds;
    };
    // The boost's name is its class's duration, its factor and "x".
    const Boost boosts[] = {{RewardClass::Easy, 2, "1h2x", 3600.f},
                            {RewardClass::Hard, 5, "10m5x", 600.f},
                            {RewardClass::SuperHard, 10, "5m10x", 300.f},
                            {RewardClass::Easy, 4, "1h4x", 3600.f},
                            {RewardClass::Medium, 20, "30m20x", 1800.f}};
    for (const Boost& b : boosts)
    {
        SpinRewardController::grant(SpinReward(RewardType::PowerUp, b.rewardClass, b.factor, 0.1f, 1));
        const auto& owned = Service<IBoostManager>::get().availableBoostsList();
        auto found = std::find_if(owned.begin(), owned.end(), [&](const BoostInfo& i) { return i.name == b.name; });
        // Stops before the iterator is used if the boost was not granted.
        ASSERT_NE(found, owned.end()) << b.name;
        EXPECT_EQ(found->factor, b.factor);
        EXPECT_FLOAT_EQ(found->durationInSeconds, b.seconds);
        // Each row has its own name, so no two grants stack and each amount is 1.
        EXPECT_EQ(found->amount, 1);
    }

    struct Cash
    {
        int seconds;
        const char* name;
    };
    // The names use the same units as the short texts: 259200 / 86400 gives 3d.
    const Cash items[] = {{3600, "1h Instant Cash"}, {43200, "12h Instant Cash"}, {259200, "3d Instant Cash"}};
    for (const Cash& c : items)
    {
        SpinRewardController::grant(SpinReward(RewardType::InstantCash, RewardClass::Easy, c.seconds, 0.1f, 0));
        const std::vector<InstantCash> owned = Service<IInstantCashManager>::get().availableItemsList();
        auto found = std::find_if(owned.begin(), owned.end(), [&](const InstantCash& i) { return i.name == c.name; });
        ASSERT_NE(found, owned.end()) << c.name;
        EXPECT_EQ(found->amount, 1);
        EXPECT_FLOAT_EQ(found->durationInSeconds, static_cast<float>(c.seconds));
    }

    // A copy taken before the grants. The checks compare differences, so they do not depend on
    // what the business starts with.
    const ChestInfo chestsBefore = Service<IChestManager>::get().getChestInfo();
    const int legendarySets = Service<IPosterCardSets>::get().grantedCardSets(CardSetRarity::LEGENDARY);
    // Chest factor 2 is one epic chest, and card set factor 3 is one legendary set. The death
    // bullet after them must grant nothing, which the unchanged sum of the other chest rarities
    // confirms.
    SpinRewardController::grant(SpinReward(RewardType::Chest, RewardClass::Medium, 2, 0.1f, 2));
    SpinRewardController::grant(SpinReward(RewardType::CardSet, RewardClass::Medium, 3, 0.1f, 3));
    SpinRewardController::grant(SpinReward::deathBullet(4, 0.1f));
    const ChestInfo chests = Service<IChestManager>::get().getChestInfo();
    EXPECT_EQ(chests.EpicChests, chestsBefore.EpicChests + 1);
    EXPECT_EQ(chests.CommonChests + chests.RareChests + chests.LegendaryChests,
              chestsBefore.CommonChests + chestsBefore.RareChests + chestsBefore.LegendaryChests);
    EXPECT_EQ(Service<IPosterCardSets>::get().grantedCardSets(CardSetRarity::LEGENDARY), legendarySets + 1);
}
} // namespace
