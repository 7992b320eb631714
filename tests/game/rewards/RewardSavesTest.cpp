// The rewards' members of the game save: a save from before the rewards existed reads and writes
// back unchanged through a business scene, a scene without a business and back; a damaged
// opened-chests list is brought to four entries.
#include "RewardsFixture.h"

#include "game/foundation/GameManager.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/rewards/ChestManager.h"
#include "game/rewards/InstantCashManager.h"

#include <gtest/gtest.h>

namespace
{
// Checks that the rewards' part of the game save survives loading, scene changes and saving. A
// test writes a save file, opens the business so that it is read, moves between scenes through
// SceneChangeManager, and compares the file's JSON or the managers' state. The save must be
// written before openBusiness, because that is when it is loaded.
constexpr const char* kNoBusiness = "RewardsTestNoBusiness";

class RewardSavesTest : public RewardsFixture
{
protected:
    /// A scene with the game's scripts and no business.
    const testsupport::ScopedScene noBusiness{kNoBusiness, [](engine::Scene& scene)
                                              {
                                                  engine::GameObject& scripts = scene.createRoot("Scripts");
                                                  scripts.addComponent<GameManager>();
                                                  // changeScene finds this component in the open
                                                  // scene, so without it a test could not leave again.
                                                  scripts.addComponent<SceneChangeManager>();
                                                  scripts.addComponent<SaveLoadManager>();
                                              }};
    // A boost not yet started: both time members are zero. Durations are in seconds, so "12h10x"
    // takes 12 * 3600 = 43200.
    static nlohmann::json boost(const char* name, int amount, int factor, double seconds)
    {
        return {{"name", name},
                {"amount", amount},
                {"factor", factor},
                {"durationInSeconds", seconds},
                {"startTimeTicksOfFirstBoost", 0},
                {"totalBoostTimeInSeconds", 0.0}};
    }
    static nlohmann::json item(const char* name, int amount, double seconds)
    {
        return {{"name", name}, {"amount", amount}, {"durationInSeconds", seconds}};
    }
    static nlohmann::json chests(std::vector<int> list)
    {
        // The four counts differ, so a mix-up between chest kinds shows in the comparison.
        return {{"CommonChests", 3},
                {"RareChests", 2},
                {"EpicChests", 1},
                {"LegendaryChests", 0},
                {"QuestCounterForOpeningDifferentChests", list}};
    }
    void changeScene(const std::string& name)
    {
        SceneChangeManager::find()->LoadScene(name);
        // The change takes several frames; checks made straight after LoadScene could still meet
        // the old scene.
        frames(engine::SceneManager::kPrepareFrames + 3);
    }
};

TEST_F(RewardSavesTest, AnOlderSaveWritesItsRewardsBackMemberForMember)
{
    const nlohmann::json written{
        {"savedVersion", "1.2"},
        {"savedAvailableBoostsList", {boost("1h2x", 2, 2, 3600.0), boost("12h10x", 1, 10, 43200.0)}},
        {"savedAvailableItemsList", {item("1d", 2, 86400.0), item("4h Instant Cash", 1, 14400.0)}},
        {"savedRunnableeBoostsList", nlohmann::json::array()},
        {"chestInfo", chests({1, 0, 0, 0})}};
    writeGameSave(written);
    openBusiness();
    EXPECT_EQ(ChestManager::find()->chestsOf(ChestInfo::Common), 3);
    // Counts the entries, not the items: amounts 2 and 1 make three items in two entries.
    EXPECT_EQ(InstantCashManager::getInstance().getAvailableItemsList().size(), 2u);
    changeScene(kNoBusiness);
    // Makes sure that the next save has no ChestManager to ask, so the counts must come from what
    // was kept after loading.
    ASSERT_EQ(ChestManager::find(), nullptr);
    Service<ISaveLoadManager>::get().Save(true, false);
    EXPECT_EQ(gameSave()["chestInfo"], written["chestInfo"]) << "with no business open the counts are kept";
    changeScene("Scene_A1");
    ASSERT_NE(ChestManager::find(), nullptr);
    Service<ISaveLoadManager>::get().Save(true, false);
    const nlohmann::json saved = gameSave();
    // Compared member by member, since the save also holds members the test did not write.
    for (const char* member :
         {"savedAvailableBoostsList", "savedAvailableItemsList", "savedRunnableeBoostsList", "chestInfo"})
        EXPECT_EQ(saved[member], written[member]) << member;
    EXPECT_FALSE(log.contains("SaveLoadManager", engine::LogLevel::Error));
    EXPECT_FALSE(log.contains("InstantCashManager", engine::LogLevel::Error));
}

TEST_F(RewardSavesTest, AnOpenedChestsListOfTwoEntriesLoadsPaddedToFour)
{
    // The two given entries must stay in front, with zeros added behind them: {5, 5} becomes {5,
    // 5, 0, 0}.
    writeGameSave({{"savedVersion", "1.2"}, {"chestInfo", chests({5, 5})}});
    openBusiness();
    EXPECT_EQ(ChestManager::find()->getChestInfo().QuestCounterForOpeningDifferentChests,
              (std::vector<int32_t>{5, 5, 0, 0}));
    EXPECT_EQ(log.linesWith("Game_save: chestInfo.QuestCounterForOpeningDifferentChests was not four entries"), 1u)
        << "one warning, by the read";
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
    // The repair is limited to the list; the rare count of 2 from chests() is still read.
    EXPECT_EQ(ChestManager::find()->chestsOf(ChestInfo::Rare), 2);
}

TEST_F(RewardSavesTest, GrantsWithNoBusinessOpenAreSavedAndReachTheNextBusiness)
{
    openBusiness();
    changeScene(kNoBusiness);
    Service<IChestManager>::get().addLegendaryChest();
    // The grant reaches the file without a call to Save.
    EXPECT_EQ(gameSave()["chestInfo"]["LegendaryChests"], 1);
    changeScene("Scene_A1");
    // Still 1, so the grant is not applied a second time when the business loads.
    EXPECT_EQ(ChestManager::find()->chestsOf(ChestInfo::Legendary), 1);
}

} // namespace
