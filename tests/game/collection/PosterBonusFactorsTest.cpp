// The poster bonus factors of the active elements, and what they do to the business: stage values,
// the floors' production, the epic Don's chance and offline earnings.
#include "PosterFixture.h"

#include "engine/core/DeviceClock.h"
#include "engine/core/PlayerPrefs.h"
#include "game/foundation/IDonBonusController.h"
#include "game/simulation/WelcomeBackPanelController.h"

#include <gtest/gtest.h>

namespace
{
using T = IdleBaseTypes::IdleTypeIds;
using Id = POSTERELEMENTID;
using Tools = std::vector<std::pair<T, double>>;

// The constructor opens the business scene, so the floors, the elevator, the base and the poster
// collection are live before a test activates an element.
class PosterBonusFactorsTest : public PosterFixture
{
protected:
    PosterBonusFactorsTest() { openBusiness(); }

    static PosterBoostHandler& handler() { return PosterBoostHandler::getInstance(); }
    // Copies the table into a list, so that a comparison covers the order of the entries too and
    // the values stay put when another element is activated.
    static Tools tools()
    {
        const auto& table = handler().getFactorsForIdleTypeIds();
        return Tools(table.begin(), table.end());
    }
    static std::vector<std::string> texts(K kind)
    {
        return handler().getBoostFactorForPosterBoostTypeInPercentAsString(kind);
    }
    /// Activates, in the car slot, a new element whose cards hold these sums (the one before is swapped out).
    void carWith(int outfit, int luck, int tools, int wealth)
    {
        // Crafting refuses an id that is owned already, so each call uses up the next one. The
        // type is passed separately from the id, and being CAR each time is what makes the new
        // element push the former one out of the slot.
        craftAndActivate(static_cast<Id>(_nextCar++), PosterElementType::CAR, statCards(outfit, luck, tools, wealth));
    }

    int _nextCar = 0;
};

void expectTools(const Tools& actual, const Tools& expected)
{
    // This check has to be fatal: it leaves the helper before the loop could index past the end of
    // a shorter list. It ends only the helper, so the calling test goes on with its next check.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(actual[i].first, expected[i].first);
        EXPECT_NEAR(actual[i].second, expected[i].second, 1e-12) << static_cast<int>(expected[i].first);
    }
}

TEST_F(PosterBonusFactorsTest, WithoutActiveElementsEveryFactorIsNeutral)
{
    EXPECT_EQ(handler().getOutfitBonusFactor(), 1.0);
    EXPECT_EQ(PosterBoostHandler::getLuckBonus(), 1.0);
    EXPECT_EQ(PosterBoostHandler::getWealthBonus(), 1.0);
    // The chance is 1 here, not the 0 that int((1.0 - 1) x 100) would give, so it stays above zero
    // without any luck cards.
    EXPECT_EQ(IDonBonusController::epicDonBonusChanceAsDecimal(), 1);
    // The table is not empty without elements: it holds two neutral entries, which is why TOOLS
    // has two "+0" texts below and the other kinds have one.
    expectTools(tools(), {{T::MOVE_TIME, 1.0}, {T::LOAD_SPEED, 1.0}});
    for (K kind : {K::LUCK, K::OUTFIT, K::WEALTH})
        EXPECT_EQ(texts(kind), std::vector<std::string>{"+0"});
    EXPECT_EQ(texts(K::TOOLS), (std::vector<std::string>{"+0", "+0"}));
    EXPECT_TRUE(texts(K::Random).empty());
}

// A sum of 0 gives 1.0, not the formula's min. Outfit 8 gives 1.19 and outfit 100 gives 2.225,
// which is 0.01125 a point, so min is 1.1 and max 2.0. The sum is not capped at 80: 100 goes
// beyond max.
TEST_F(PosterBonusFactorsTest, EachSumGivesItsFactorsAndASwappedElementTakesItsBonusAlong)
{
    struct Case
    {
        int outfit, luck, tools, wealth;
        double outfitFactor, luckFactor, wealthFactor;
        int donChance;
        // In the table's own order, which differs from the unlock order: at sum 80 CAPACITY stands
        // before LOAD_SPEED here, while the texts show the +60 of LOAD_SPEED before the +90 of
        // CAPACITY.
        Tools table;
        /// In unlock order; not compared when empty.
        std::vector<std::string> toolsTexts;
    };
    // Factors: min + sum / 80 x (max - min); Don chance int((luck - 1) x 100). Each row swaps the
    // element of the row before out of the car slot.
    const Case cases[] = {
        {0, 10, 0, 0, 1.0, 1.02125, 1.0, 2, {{T::MOVE_TIME, 1.0}, {T::LOAD_SPEED, 1.0}}, {"+0", "+0"}},
        {0, 40, 0, 0, 1.0, 1.055, 1.0, 5, {{T::MOVE_TIME, 1.0}, {T::LOAD_SPEED, 1.0}}, {"+0", "+0"}},
        {0, 80, 0, 0, 1.0, 1.1, 1.0, 10, {{T::MOVE_TIME, 1.0}, {T::LOAD_SPEED, 1.0}}, {"+0", "+0"}},
        {8, 0, 0, 40, 1.19, 1.0, 1.8, 1, {{T::MOVE_TIME, 1.0}, {T::LOAD_SPEED, 1.0}}, {"+0", "+0"}},
        {0, 0, 20, 0, 1.0, 1.0, 1.0, 1, {{T::MOVE_TIME, 1.15}}, {"+15"}},
        {0, 0, 21, 0, 1.0, 1.0, 1.0, 1, {{T::MOVE_TIME, 1.1525}, {T::LOAD_SPEED, 1.37875}}, {}},
        {0, 0, 41, 0, 1.0, 1.0, 1.0, 1, {{T::MOVE_TIME, 1.2025}, {T::CAPACITY, 1.9}, {T::LOAD_SPEED, 1.45375}}, {}},
        {0,
         0,
         80,
         0,
         1.0,
         1.0,
         1.0,
         1,
         {{T::MOVE_TIME, 1.3}, {T::CAPACITY, 1.9}, {T::LOAD_SPEED, 1.6}, {T::LEVEL_UP_COST, 0.3}},
         {"+30", "+60", "+90", "-70"}},
        {0, 0, 30, 0, 1.0, 1.0, 1.0, 1, {{T::MOVE_TIME, 1.175}, {T::LOAD_SPEED, 1.4125}}, {"+17.5", "+41.25"}},
        {0,
         0,
         100,
         0,
         1.0,
         1.0,
         1.0,
         1,
         {{T::MOVE_TIME, 1.35}, {T::CAPACITY, 1.9}, {T::LOAD_SPEED, 1.675}, {T::LEVEL_UP_COST, 0.35}},
         {"+35", "+67.5", "+90", "-65"}},
        {100, 0, 0, 0, 2.225, 1.0, 1.0, 1, {{T::MOVE_TIME, 1.0}, {T::LOAD_SPEED, 1.0}}, {"+0", "+0"}},
        {0, 0, 0, 0, 1.0, 1.0, 1.0, 1, {{T::MOVE_TIME, 1.0}, {T::LOAD_SPEED, 1.0}}, {"+0", "+0"}}};
    // The rows share one scene and their order matters. The last row is all zeros and follows
    // outfit 100, so a bonus that outlived its element would still show 2.225 there.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "outfit " << c.outfit << ", luck " << c.luck << ", tools " << c.tools
                                        << ", wealth " << c.wealth);
        carWith(c.outfit, c.luck, c.tools, c.wealth);
        EXPECT_NEAR(handler().getOutfitBonusFactor(), c.outfitFactor, 1e-12);
        EXPECT_NEAR(PosterBoostHandler::getLuckBonus(), c.luckFactor, 1e-12);
        EXPECT_NEAR(PosterBoostHandler::getWealthBonus(), c.wealthFactor, 1e-12);
        // The fraction is cut, not rounded: luck 40 gives 1.055, and 5.5 becomes 5.
        EXPECT_EQ(IDonBonusController::epicDonBonusChanceAsDecimal(), c.donChance);
        // Entries join as the sum grows: MOVE_TIME alone at 20, LOAD_SPEED at 21, CAPACITY by 41
        // and LEVEL_UP_COST by 80. CAPACITY is 1.9 at each sum listed, and LEVEL_UP_COST lies
        // below 1, so 0.3 reads as -70.
        expectTools(tools(), c.table);
        if (!c.toolsTexts.empty())
        {
            EXPECT_EQ(texts(K::TOOLS), c.toolsTexts);
        }
    }
}

TEST_F(PosterBonusFactorsTest, ThePercentTextsOfOutfitLuckAndWealth)
{
    carWith(8, 10, 0, 40);
    EXPECT_EQ(texts(K::OUTFIT), std::vector<std::string>{"+19"});
    EXPECT_EQ(texts(K::LUCK), std::vector<std::string>{"+2.12"}); // 2.125 halves to even
    EXPECT_EQ(texts(K::WEALTH), std::vector<std::string>{"+80"});
    // The converter adds no sign, unlike the texts above. It keeps at most two decimals and drops
    // trailing zeros, so 1.125 becomes 12.5.
    const std::pair<double, const char*> converted[] = {{1.55, "55"}, {1.125, "12.5"}, {1.3363, "33.63"}, {1.0, "0"}};
    for (auto [factor, text] : converted)
        EXPECT_EQ(PosterBoostHandler::convertBonusToPercentString(factor), text) << factor;
}

TEST_F(PosterBonusFactorsTest, ToolsThirtySpeedUpTheStagesOfTheBusiness)
{
    FloorIdle& first = floor(1);
    const double before = idle().cash().CalculateFloorIdleCashWithoutBoosts(-1).getValue(); // cached at 2 s a walk
    carWith(0, 0, 30, 0); // MOVE_TIME 1.175, LOAD_SPEED 1.4125
    // Floor 1 at level 0: walks 2 / 1.175 s (not 2 x 1.175 = 2.35 s).
    EXPECT_NEAR(first.getIdleValue(T::MOVE_TIME, 0, true).getValue(), 1.70213, 1e-5);
    // The shorter walk counts and the loading keeps its 20 / 5 = 4 s: 20 / (1.70213 + 4) =
    // 3.50746, against 20 / (2 + 4) = 3.33 before. The earlier read filled the cache, so this also
    // shows that activating an element renews the cached value.
    EXPECT_NEAR(idle().cash().CalculateFloorIdleCashWithoutBoosts(-1).getValue(), 3.50746, 1e-5);
    EXPECT_GT(idle().cash().CalculateFloorIdleCashWithoutBoosts(-1).getValue(), before);
    // The elevator's MOVE_TIME is a speed: 0.5 x 1.175.
    EXPECT_NEAR(elevator().getIdleValue(T::MOVE_TIME, 0, true).getValue(), 0.5875, 1e-9);
    // The base at level 0: 2 / 1.175 s a walk, capacity 1030 x 1.4125, one worker, load speed
    // 129.75 x 1 worker x 1.4125, and its price 480 untouched in A1.
    MoneyTransportController& transport = base();
    EXPECT_NEAR(transport.getIdleValue(T::MOVE_TIME, 0, true).getValue(), 1.70213, 1e-5);
    // At sum 30 the table has no CAPACITY entry; it is the LOAD_SPEED factor that enlarges the
    // base's load.
    EXPECT_NEAR(transport.getIdleValue(T::CAPACITY, 0, true).getValue(), 1454.875, 1e-9);
    EXPECT_NEAR(transport.getIdleValue(T::AMOUNT_MONEY_MOVERS, 0, true).getValue(), 1.0, 1e-12);
    EXPECT_NEAR(transport.getIdleValue(T::LOAD_SPEED, 0, true).getValue(), 183.271875, 1e-9);
    EXPECT_NEAR(transport.getIdleValue(T::LEVEL_UP_COST, 0, true).getValue(), 480.0, 1e-9);
}

TEST_F(PosterBonusFactorsTest, WealthFortyMultipliesOfflineEarningsBy1Point8)
{
    carWith(0, 0, 0, 40);
    hireManagers();
    // 121 s away at 1.5/s: 181.5, times 1.8.
    struct FixedIdleCash : IIdleManager
    {
        // A constant income keeps the floors out of the sum, so the factor 1.8 can only come from
        // the offline handling.
        IdleNumber CalculateIdleCash() override { return IdleNumber(1.5); }
    } fixed;
    // With the threshold this high, 121 s away opens no dialog and the earnings go straight to the
    // cash that is read below.
    engine::PlayerPrefs::SetInt(OfflineManager::kMinTimeToShowDialogKey, 1'000'000);
    Service<IIdleManager>::install(fixed);
    offline().oldDateTime = engine::DeviceClock::now() - engine::DeviceClock::ticksFromSeconds(121.0);
    const double before = cash();
    offline().HandleOfflineTime();
    Service<IIdleManager>::install(idle());
    EXPECT_NEAR(cash() - before, 326.7, 1e-9);
}

TEST_F(PosterBonusFactorsTest, APreparedFilesWealthFortyElementMakesTheWelcomeBackPayout1Point8TimesAsLarge)
{
    hireManagers();
    const std::string file =
        R"({"allOwnedPosterElementsToSave": [{"_posterElementId": 15, "_posterElementType": 3, "_elementCards": [)"
        R"({"cardtype": 16, "posterBonus": {"boostType": 2, "value": 0}, "_rarityType": 1},)"
        R"({"cardtype": 6, "posterBonus": {"boostType": 1, "value": 0}, "_rarityType": 1},)"
        R"({"cardtype": 0, "posterBonus": {"boostType": 4, "value": 0}, "_rarityType": 1},)"
        R"({"cardtype": 11, "posterBonus": {"boostType": 3, "value": 40}, "_rarityType": 1}], "_isActive": true}],)"
        R"( "allOwnedPosterCardsToSave": [], "ownedPosterCardsetsToSave": [], "ownedPosterUpgradeItemsToSave": [],)"
        R"( "cardPacksOpenedToSave": 0, "upgradeType": 0})";
    // The element comes in from the file already flagged active, so its bonus has to be rebuilt on
    // loading, without any call to activate it, and be in place before the 600 s are paid.
    reopenWithFile(600.0, file);
    frames(2);
    ASSERT_TRUE(sceneLoaded(OfflineManager::kWelcomeBackScene));
    // A1 at level 0 with its three managers: floor 1 makes 1 worker x 20 / (2 s walk + 20 / 5) = 3.33/s,
    // the elevator 600 / (4 / 0.5 + 2 x 600 / 150) = 37.5/s, the base 1030 / ((2.5 x 2 + 1030 / 129.75) x 2)
    // = 39.8/s; the smallest over 5 is 2/3 per second, 400 in 600 s, and wealth 40 makes it x 1.8.
    const double earnings = 720.0;
    EXPECT_NEAR(offline().calculatedOfflineEarnings, earnings, 1e-6);
    ASSERT_TRUE(tap(std::string("WelcomeBackCanvas/SafeAreaPanel/WelcomeBackPanel/") +
                    WelcomeBackPanelController::kButtonX1Object)
                    .clicked());
    frames(engine::SceneManager::kPrepareFrames + 3);
    // Exactly one transfer, of the amount shown: the x1 button pays the earnings as they are, and
    // wealth is not applied a second time on payout.
    ASSERT_EQ(coins.transfers.size(), 1u);
    EXPECT_NEAR(coins.transfers[0].amount, earnings, 1e-6);
}
} // namespace
