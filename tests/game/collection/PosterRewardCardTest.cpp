// The reward screen's card of a crafted poster element, filled from the real collection.
#include "PosterScreensFixture.h"

#include "game/foundation/CongratulationsInfo.h"
#include "game/foundation/ScriptTexts.h"
#include "game/interface/CongratulationPanelController.h"

#include <gtest/gtest.h>

namespace
{
// Crafts elements through the real collection, opens the congratulation scene and reads the card's
// texts and sprites from the panel. This covers the way from the stored element and its record to
// the widgets.
class PosterRewardCardTest : public PosterScreensFixture
{
};

TEST_F(PosterRewardCardTest, TheNewestElementIsShownWithItsRecordAndItsCardValues)
{
    // Car01 comes first and has other values, so a panel that showed the oldest element would fail
    // the name, type and stat checks.
    craft(POSTERELEMENTID::Car01, PosterElementType::CAR, statCards(1, 1, 1, 1));
    craft(POSTERELEMENTID::Home03, PosterElementType::HOUSE, statCards(3, 4, 5, 6));
    // The request carries a reward name and an amount but no element id, so the panel has to find
    // the newest element itself.
    SceneChangeManager::find()->LoadCongratulationScene(CongratulationsInfo("PosterElement", IdleNumber(1.0)));
    // The scene needs several frames to be prepared and shown; its objects are looked up only
    // after that.
    frames(engine::SceneManager::kPrepareFrames + 3);
    const std::string panel =
        std::string(CongratulationPanelController::kCanvasObject) + "/" + CongratulationPanelController::kPanelObject;
    const std::string card = panel + "/PosterElementCard(Clone)/";
    EXPECT_EQ(text(card + "NameText"), ScriptTexts::Localize("PosterHome03"));
    EXPECT_EQ(spriteOf(card + "ElementType"), "Posters/Types/HOUSE");
    std::vector<std::string> stats;
    for (const char* stat : {"Stat01", "Stat02", "Stat03", "Stat04"})
        stats.push_back(text(card + "Statbox/" + stat + "/Text"));
    // The stat rows follow the order outfit, luck, tools, wealth, and the four different values
    // would reveal a swap.
    EXPECT_EQ(stats, (std::vector<std::string>{"+ 3", "+ 4", "+ 5", "+ 6"}));
    EXPECT_FALSE(shown(panel + "/" + CongratulationPanelController::kRewardImageObject));
}
} // namespace
