// The mystery-boost tables and their draw, and the grant buttons on the boosts page of the inventory.
#include "game/simulation/BusinessSceneFixture.h"

#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "game/rewards/BoostInventoryScene.h"
#include "game/rewards/BoostManager.h"
#include "game/rewards/MysteryBoostManager.h"
#include "platform/settings/Settings.h"

#include <fstream>

namespace
{
using MysteryBoostTest = testsupport::EngineFixture;

// Checks the draw at its borders. A sum counts as reached when it equals the draw: 270 still gives
// the first row, 270.5 the second. Likewise 990 gives the eighth row of the mystery table and
// 990.5 the ninth, which runs up to 1000.
TEST_F(MysteryBoostTest, ADrawFallsOnTheFirstRowWhoseRunningSumReachesIt)
{
    // Running sums of the mystery table: 270, 530, 790, 850, 910, 970, 980, 990 (row 9: the rest).
    // Of the super table: 270, 530, 790, 835, 880, 925, 970, 978, 986, 993 (row 20: the rest).
    MysteryBoostManager& tables = MysteryBoostManager::getInstance();
    struct Case
    {
        bool super;
        float r;
        const char* name;
    };
    for (const Case& c : {Case{false, 0.f, "5m5x"}, Case{false, 270.f, "5m5x"}, Case{false, 270.5f, "5m10x"},
                          Case{false, 990.f, "1h20x"}, Case{false, 990.5f, "12h10x"}, Case{false, 1000.f, "12h10x"},
                          Case{true, 0.f, "1h10x"}, Case{true, 993.f, "5m500x"}, Case{true, 994.f, "5m1000x"},
                          Case{true, 1000.f, "5m1000x"}})
    {
        // The same lookup serves both tables; only the rows differ.
        const auto& table = c.super ? tables.getAllSuperMysteryBoosts() : tables.getAllMysteryBoosts();
        EXPECT_EQ(MysteryBoostManager::rowFor(table, c.r).name, c.name) << c.r << (c.super ? " super" : "");
    }
    EXPECT_EQ(tables.getAllMysteryBoosts().size(), 9u);
    EXPECT_EQ(tables.getAllSuperMysteryBoosts().size(), 11u);
    // Index 7 is the eighth row, and 7 x 86,400 s = 604,800 s.
    EXPECT_EQ(tables.getAllSuperMysteryBoosts()[7].durationInSeconds, 604800.f); // "7d4x"
    // The lookups above ran on both tables, so silence here means that each one adds up to 1000.
    EXPECT_FALSE(log.contains("Wrong total Percentage"));
}

TEST_F(MysteryBoostTest, ATableNotSummingToAThousandLogsAndGivesItsFirstRow)
{
    // The shares add up to 500 + 400 = 900. The draw of 999 lies beyond both running sums, so no
    // row would be reached, and the first row is the fallback.
    const std::vector<MysteryBoost> table{{1, "first", 500.f, 2, 60.f}, {2, "second", 400.f, 4, 60.f}};
    EXPECT_EQ(MysteryBoostManager::rowFor(table, 999.f).name, "first");
    // The total is logged directly after the text, without a space.
    EXPECT_TRUE(log.contains("Wrong total Percentage900", engine::LogLevel::Error));
}

class MysteryBoostButtonsTest : public BusinessSceneFixture
{
protected:
    void openWithButtons(bool on)
    {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before load() reads it.
        std::ofstream(dataDir.path() / platform::Settings::kFileName)
            << (on ? R"({"mysteryBoostButtons": true})" : "{}");
        auto settings = std::make_shared<platform::Settings>();
        settings->load(engine::Resources::assetsDir(), dataDir.path());
        // Made current before the business scene opens, so the scenes opened from here on find
        // this setting.
        platform::Settings::setCurrent(settings);
        openBusiness();
        ASSERT_TRUE(tap("Game_UI/Bottom/BaseBoostSymbol").clicked());
        frames(engine::SceneManager::kPrepareFrames + 3);
        // Lets enough time pass for the next tap to count as a new one.
        gameSeconds(0.6);
    }
    // The current settings are static and would otherwise carry over into later tests.
    ~MysteryBoostButtonsTest() override { platform::Settings::setCurrent(nullptr); }

    const std::string kMystery =
        std::string(BoostInventoryScene::kWindowPath) + "/" + BoostInventoryScene::kBoostsPagePath + "/MysteryBoosts";
};

// The draw is random, so no particular boost is expected; the picture is compared with whatever
// boost was granted.
TEST_F(MysteryBoostButtonsTest, TheButtonsGrantOneDrawnBoostAndShowItsPicture)
{
    openWithButtons(true);
    ASSERT_TRUE(tap(kMystery + "/MysteryBoostButton").clicked());
    const std::vector<BoostInfo>& owned = BoostManager::getInstance().getAvailableBoostsList();
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0].amount, 1);
    engine::GameObject* picture = engine::GameObject::find(kMystery + "/MysteryBoostPanel/BoostImage");
    ASSERT_NE(picture, nullptr) << "the result panel shows";
    ASSERT_NE(picture->getComponent<engine::Image>()->sprite(), nullptr);
    // The factor picks the picture: a factor of 10 must show "Sprites/Boosts/x10Boost".
    EXPECT_EQ(picture->getComponent<engine::Image>()->sprite()->texturePath,
              "Sprites/Boosts/x" + std::to_string(owned[0].factor) + "Boost");

    gameSeconds(0.6);
    ASSERT_TRUE(tap(kMystery + "/MysteryBoostPanel/CloseButton").clicked());
    // A closed panel is no longer found by its path.
    EXPECT_EQ(engine::GameObject::find(kMystery + "/MysteryBoostPanel"), nullptr);
    gameSeconds(0.6);
    ASSERT_TRUE(tap(kMystery + "/SuperMysteryBoostButton").clicked());
    // Units are summed rather than stacks counted, because the second draw may join the first
    // boost's stack or start its own. Either way there are 2 units.
    int units = 0;
    for (const BoostInfo& stack : BoostManager::getInstance().getAvailableBoostsList())
        units += stack.amount;
    EXPECT_EQ(units, 2);
}

// The settings file is an empty object here, so this covers the default for a missing key.
TEST_F(MysteryBoostButtonsTest, WithoutTheSettingTheButtonsDoNotShow)
{
    openWithButtons(false);
    EXPECT_EQ(engine::GameObject::find(kMystery + "/MysteryBoostButton"), nullptr);
    EXPECT_EQ(engine::GameObject::find(kMystery + "/SuperMysteryBoostButton"), nullptr);
}
} // namespace
