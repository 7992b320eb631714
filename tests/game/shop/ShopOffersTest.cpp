// The dated offers of the shop as the player sees them on a set local date: the "shopOffer2" row of
// the special deals shows only inside its window, with the time left written when the shop opens;
// its button grants the package at every tap and lists it on the result panel.
#include "tests/game/shop/ShopFixture.h"

#include "engine/ui/Image.h"
#include "game/foundation/IChestManager.h"
#include "game/rewards/BoostManager.h"
#include "game/rewards/BoostSprites.h"
#include "game/shop/ShopOfferManager.h"
#include "support/CasePrinter.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Relative to the list's content, so it goes with inList and tapList; tapList scrolls to the part
// before the first slash, here SpecialDeals.
const std::string kRow = "SpecialDeals/Offers/shopOffer2";
// Relative to the window, so it goes with at and shownInShop.
const std::string kResults = "OfferPanel/Content/Scroll View/Viewport/Content/";

class ShopOffersTest : public ShopFixture
{
protected:
    /// Opens the shop at the local time given (the business opened first, at the default day).
    void openShopAt(int64_t localTicks)
    {
        openBusinessWithStore();
        // The date has to be set before the shop opens, since the time left is written at that
        // moment and not refreshed later.
        setNow(localTicks);
        openShop();
    }
    std::string texturePath(const std::string& path) const
    {
        engine::GameObject* object = engine::GameObject::find(at(path));
        engine::Image* image = object ? object->getComponent<engine::Image>() : nullptr;
        // A missing object, image or sprite gives a readable marker, so the comparison fails with
        // a message instead of a null access.
        return image && image->sprite() ? image->sprite()->texturePath : std::string("<none>");
    }
    static int commonChests() { return Service<IChestManager>::get().getChestInfo().countAt(ChestInfo::Common); }
    static int boosts1h10x()
    {
        const BoostInfo* b = BoostManager::getInstance().getBoostInfoFromAvailableBoostsList("1h10x");
        // A boost not yet in the list counts as 0, which lets a test take its starting count
        // before the first grant.
        return b ? b->amount : 0;
    }
};

struct WindowCase
{
    const char* name;
    int64_t localTicks;
    bool shown;
};

void PrintTo(const WindowCase& c, std::ostream* out)
{
    testsupport::printCase(out, c.name);
}

class ShopOfferWindowTest : public ShopOffersTest, public ::testing::WithParamInterface<WindowCase>
{
};

// Both ends lie outside the window: midnight of June 1st and midnight of July 1st are hidden. The
// year counts too, so the same June day in 2022 is hidden.
TEST_P(ShopOfferWindowTest, TheOfferShowsOnlyInsideItsWindow)
{
    openShopAt(GetParam().localTicks);
    EXPECT_EQ(shownInShop(std::string(ShopScene::kContentPath) + "/" + kRow), GetParam().shown);
    // A row that does not exist would also count as not shown above, so finding its title proves
    // that the row is there and merely hidden.
    engine::GameObject* title = engine::GameObject::find(inList("SpecialDeals/Offers"))->findChild("shopOffer2/Text");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->getComponent<engine::Text>()->text(), "shopOffer2") << "filled also when hidden";
}

INSTANTIATE_TEST_SUITE_P(Dates, ShopOfferWindowTest,
                         ::testing::Values(WindowCase{"Mid June", LocalDate::ticksOf(2021, 6, 15, 12), true},
                                           WindowCase{"Its first instant", LocalDate::ticksOf(2021, 6, 1), false},
                                           WindowCase{"Its end", LocalDate::ticksOf(2021, 7, 1), false},
                                           WindowCase{"A year later", LocalDate::ticksOf(2022, 6, 15), false}),
                         [](const auto& c)
                         {
                             std::string name = c.param.name;
                             // Test names in gtest may not contain spaces, so "Mid June" becomes
                             // "MidJune".
                             std::erase(name, ' ');
                             return name;
                         });

// 86399 s is the last value with seconds; from 86400 on they are dropped, so 90061 s (1 d, 1 h, 1
// min, 1 s) reads 1d:1h:01m. A negative span is cut toward zero part by part: -61 gives 0 hours,
// -1 minute and -1 second.
TEST(ShopOfferTimeLeftTest, BelowADayTheTextShowsHoursMinutesAndSecondsFromADayOnDaysHoursAndMinutes)
{
    const std::pair<long, const char*> cases[] = {
        {86399, "23h:59m:59.0s"}, {86400, "1d:0h:00m"}, {3725, "1h:02m:05.0s"},
        {90061, "1d:1h:01m"},     {0, "0h:00m:00.0s"},  {-61, "0h:-01m:-01.0s"},
    };
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ(ShopOfferManager::TimeSpanToString(seconds), expected) << seconds;
}

TEST_F(ShopOffersTest, TheTimeLeftIsWrittenWhenTheShopOpens)
{
    // One second into June 30th leaves 86400 - 1 = 86399 s until the window ends at midnight.
    openShopAt(LocalDate::ticksOf(2021, 6, 30) + engine::DeviceClock::kTicksPerSecond);
    EXPECT_EQ(text(inList(kRow + "/TimeLeft")), "23h:59m:59.0s");
    gameSeconds(2.0);
    EXPECT_EQ(text(inList(kRow + "/TimeLeft")), "23h:59m:59.0s") << "not counted down";
}

TEST_F(ShopOffersTest, EveryTapGrantsTheChestAndTwoBoostsAndListsThem)
{
    openShopAt(LocalDate::ticksOf(2021, 6, 15, 12));
    // Starting counts are taken after opening, so the checks measure what the taps add.
    const int chests = commonChests();
    const int boosts = boosts1h10x();
    tapList(kRow + "/Button");
    ASSERT_TRUE(shownInShop("OfferPanel"));
    EXPECT_EQ(commonChests(), chests + 1);
    EXPECT_EQ(boosts1h10x(), boosts + 2);
    EXPECT_EQ(text(at(kResults + "Row0/Name")), "Common Chest");
    EXPECT_EQ(texturePath(kResults + "Row0/Picture"), "ChestInventory/chest_common");
    EXPECT_EQ(text(at(kResults + "Row1/Name")), "Power Up");
    EXPECT_EQ(texturePath(kResults + "Row1/Picture"), BoostSprites::getSprite(10)->texturePath);
    // The two boosts share Row1, so the package fills two rows, not three.
    EXPECT_FALSE(shownInShop(kResults + "Row2"));
    EXPECT_EQ(savedFile("Game_save.dat")["chestInfo"]["CommonChests"], chests + 1) << "saved by the tap";

    tapShop("OfferPanel/Content/CloseOfferPanel");
    EXPECT_FALSE(shownInShop("OfferPanel"));
    tapList(kRow + "/Button");
    EXPECT_EQ(commonChests(), chests + 2) << "each tap grants again";
    EXPECT_EQ(boosts1h10x(), boosts + 4);
}
} // namespace
