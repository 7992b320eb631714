// The drawn HUD of the first business: every button where its rectangle is, with its label, and no
// text over another.
#include "game/shop/ShopItemsManager.h"
#include "tests/game/interface/HudFixture.h"
#include "tests/game/interface/ScreenshotChecks.h"

namespace
{
using interfacetest::HudFixture;

// Each test brings a business into one view through HudFixture, draws it into a picture under
// dataDir and then questions that picture by scene path: how much of a rectangle is filled, which
// text stands in it, which texts collide. The picture holds the moment of takeScreenshot, so
// purchases, animations and dialogs must be finished before that call. The shown() checks come
// first, so that a missing object fails as such and not as an empty rectangle.
class HudScreenshotTest : public HudFixture
{
};

struct LabelledButton
{
    const char* path;
    const char* label;
};

TEST_F(HudScreenshotTest, TheOpeningViewShowsEveryHudButtonInItsRectangleAndNoTextOverAnother)
{
    openBusiness();
    const interfacetest::Screenshot screen = interfacetest::takeScreenshot(*engine, dataDir.path(), "hud.png");
    EXPECT_EQ(screen.overlaps(), "");
    const LabelledButton buttons[] = {{"Game_UI/Roulette", "Spin"},          {"Game_UI/DailyRewardButton", "Daily"},
                                      {"Game_UI/Settings Button", "Set"},    {"Game_UI/CardSceneButton", "Cards"},
                                      {"Game_UI/CardCraftButton", "Craft"},  {"Game_UI/QuestButton", "Quest"},
                                      {"Game_UI/SocialButton", "Social"},    {"Game_UI/TutorialExplanation", "?"},
                                      {"Game_UI/Bottom/ShopSymbol", "Shop"}, {"Game_UI/Bottom/MapSymbol", "Map"}};
    for (const LabelledButton& b : buttons)
    {
        EXPECT_GT(screen.fillAboveLabel(b.path), 0.9) << b.path << " is drawn over its rectangle";
        EXPECT_TRUE(screen.shows(b.path, b.label)) << b.path << " shows \"" << b.label << "\"";
    }
    EXPECT_GT(screen.fill("Game_UI/ChestInventory"), 0.9);
}

TEST_F(HudScreenshotTest, AChicagoBusinessShowsItsPackAndItsLockedFloorsPriceClearOfEveryFigureAndText)
{
    // The scene is loaded directly, without buying Chicago on the way.
    openScene("A2");
    ASSERT_EQ(TutorialSettings::getInstance().GetInt("ChicagoBought"), 0) << "a new game has not bought it";
    ASSERT_TRUE(shown("Game_UI/ChicagoPack"));
    const interfacetest::Screenshot screen = interfacetest::takeScreenshot(*engine, dataDir.path(), "hud_chicago.png");
    EXPECT_EQ(screen.overlaps(), "");
    EXPECT_GT(screen.fillAboveLabel("Game_UI/ChicagoPack"), 0.9);
    EXPECT_EQ(screen.textIn("Game_UI/ChicagoPack"), "Pack");
    // The locked second floor's lock lies over its figures: nothing covers its price.
    const std::string price = std::string(kFloorGrid) + "/Floor -2/FloorLockedSymbol/UnlockPanel/UnlockWithCashButton";
    EXPECT_GT(screen.fill(price), 0.9);
    // The drawn text is compared with what the text object holds, so the check stays good if the
    // price changes.
    EXPECT_EQ(screen.textIn(price), text(price + "/Text"));
}

TEST_F(HudScreenshotTest, PastTheTutorialWithSixFloorsTheGlideButtonsAndTheInviteHintShowClearOfEveryText)
{
    openBusiness();
    TutorialSettings::getInstance().SetInt("A1", 23);
    ShopItemsManager::state().blockadeRemover = true; // floor 6 without its blockade
    // Floor 1 is open from the start. buyFloor returns with the unlock animation still to run, so
    // two seconds pass before the next floor is tapped or the picture is taken.
    for (int floor = 2; floor <= 6; ++floor)
    {
        buyFloor(floor);
        gameSeconds(2.0);
    }
    ASSERT_TRUE(shown("Game_UI/SocialButton/TutorialArrow"));
    // The fifth floor's cash-boost offer is turned down first.
    gameSeconds(0.6);
    // Left open, the offer would be in the picture with its own texts, so the test stops here if
    // the tap does not land.
    ASSERT_TRUE(tap("MissOutButton").clicked());
    gameSeconds(1.0);
    ASSERT_FALSE(shown("MissOutButton"));
    const interfacetest::Screenshot screen =
        interfacetest::takeScreenshot(*engine, dataDir.path(), "hud_six_floors.png");
    EXPECT_EQ(screen.overlaps(), "");
    EXPECT_EQ(screen.textIn("Game_UI/ScrollUp"), "Up");
    EXPECT_EQ(screen.textIn("Game_UI/ScrollDown"), "Down");
    EXPECT_GT(screen.fill("Game_UI/SocialButton/TutorialArrow"), 0.6) << "the arrow, beside the invite button";
}
} // namespace
