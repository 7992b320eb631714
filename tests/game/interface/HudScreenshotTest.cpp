// The drawn HUD of the first business: every button where its rectangle is, with its label, and no
// text over another.
#include "tests/game/interface/HudFixture.h"
#include "tests/game/interface/ScreenshotChecks.h"

namespace
{
using interfacetest::HudFixture;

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
        EXPECT_GT(screen.fill(b.path), 0.9) << b.path << " is drawn over its rectangle";
        EXPECT_TRUE(screen.shows(b.path, b.label)) << b.path << " shows \"" << b.label << "\"";
    }
    EXPECT_GT(screen.fill("Game_UI/ChestInventory"), 0.9);
}
} // namespace
