// The statistics panel of the settings dialog over the real business "Scene_A1", counting A1's live
// stages and the scene saves of the other unlocked businesses.
#include "game/foundation/SaveLoadManager.h"
#include "game/progression/ProgressionFixture.h"
#include "tests/game/interface/ScreenshotChecks.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace
{
constexpr const char* kGeneral =
    "SettingsCanvas/Settings/StatisticsPanel/Content/Scroll View/Viewport/Content/GeneralCash/";
constexpr const char* kList = "SettingsCanvas/Settings/StatisticsPanel/Content/Scroll View/Viewport/Content/";

class StatisticsTest : public ProgressionFixture
{
protected:
    /// A1 as the figures below assume: floors 1 to 3 at levels 0, 9 and 49, the elevator at 2, the
    /// base at 19, managers on floor 1 and the elevator.
    void shapeA1()
    {
        std::vector<FloorIdleProps>& floors = idle().HellIdles;
        const int levels[] = {0, 9, 49};
        for (size_t i = 0; i < floors.size(); ++i)
        {
            floors[i].unlocked = i < 3;
            if (i < 3)
                floors[i].idleLevel = levels[i];
        }
        idle().elevatorIdle.idleLevel = 2;
        idle().baseIdle.idleLevel = 19;
        hireManagers(true, true, false);
    }
    /// Visits B1 once (its save: one floor at level 0) and comes back to A1.
    void visitB1()
    {
        engine->scenes().loadScene("Scene_B1");
        frames(engine::SceneManager::kPrepareFrames + 2);
        gameSeconds(0.6);
        ASSERT_EQ(activeScene(), "Scene_B1");
        engine->scenes().loadScene(kScene);
        frames(engine::SceneManager::kPrepareFrames + 2);
        gameSeconds(0.6);
    }
    void openStatistics()
    {
        ASSERT_TRUE(tap("Game_UI/Settings Button").clicked());
        settleScenes();
        ASSERT_TRUE(sceneLoaded("SettingsScene"));
        gameSeconds(0.6);
        ASSERT_TRUE(tap("SettingsCanvas/Settings/Settings_UI/Scroll View/Viewport/Content/StatisticsButton").clicked());
    }
    std::vector<std::string> counters()
    {
        return {text(std::string(kGeneral) + "TotalLevelsNumberText"),
                text(std::string(kGeneral) + "TotalWorkersNumberText"),
                text(std::string(kGeneral) + "TotalManagersNumberText"),
                text(std::string(kGeneral) + "TotalFloorsNumberText")};
    }
    using Figures = std::vector<std::string>;
};

// Levels: (0+1) + (9+1) + (49+1) + elevator 2 + base 19 + 2 = 84. Workers: the floors' worker counts
// at levels 0, 9, 49 and the base's movers at 19, + 1 = 9. Managers 2, floors 3.
const std::vector<std::string> kA1Figures{"84", "9", "2", "3"};

TEST_F(StatisticsTest, TheOpenBusinessCountsItsLiveStages)
{
    openBusiness();
    shapeA1();
    openStatistics();
    EXPECT_EQ(counters(), kA1Figures);
    for (const char* city : {"NewYorkCash", "ChicagoCash", "HollywoodCash", "LasVegasCash"})
    {
        const std::string idleText = text(std::string(kList) + city + "/TotalIdleNumberText");
        EXPECT_EQ(idleText.substr(idleText.size() - 2), "/s") << city;
        EXPECT_EQ(text(std::string(kList) + city + "/NetWorthNumberText").find('/'), std::string::npos) << city;
    }

    // The button toggles the panel; a new opening counts again.
    const std::string panel = "SettingsCanvas/Settings/StatisticsPanel";
    tap("SettingsCanvas/Settings/StatisticsPanel/CloseButton");
    EXPECT_EQ(engine::GameObject::find(panel), nullptr) << "hidden";
    idle().HellIdles[0].idleLevel = 1;
    tap("SettingsCanvas/Settings/Settings_UI/Scroll View/Viewport/Content/StatisticsButton");
    EXPECT_NE(engine::GameObject::find(panel), nullptr);
    EXPECT_EQ(counters()[0], "85");
}

TEST_F(StatisticsTest, TheDrawnPanelShowsEveryFigureInItsRow)
{
    openBusiness();
    shapeA1();
    openStatistics();
    const interfacetest::Screenshot screen = interfacetest::takeScreenshot(*engine, dataDir.path(), "statistics.png");
    EXPECT_EQ(screen.overlaps(), "");
    EXPECT_GT(screen.fill("SettingsCanvas/Settings/StatisticsPanel"), 0.9) << "over the settings' entries";
    const std::pair<const char*, const char*> cities[] = {
        {"NewYorkCash", "New York Cash"}, {"ChicagoCash", "Chicago Cash"}, {"LasVegasCash", "Las Vegas Cash"}};
    for (const auto& [group, title] : cities)
    {
        const std::string row = std::string(kList) + group;
        EXPECT_EQ(screen.textIn(row + "/Title"), title);
        EXPECT_EQ(screen.textIn(row + "/NetWorthNumberText"), text(row + "/NetWorthNumberText"));
        EXPECT_EQ(screen.textIn(row + "/TotalIdleNumberText"), text(row + "/TotalIdleNumberText"));
    }
    const std::pair<const char*, const char*> counters[] = {{"TotalLevels", "Levels 84"},
                                                            {"TotalWorkers", "Workers 9"},
                                                            {"TotalManagers", "Managers 2"},
                                                            {"TotalFloors", "Floors 3"}};
    for (const auto& [counter, row] : counters)
        EXPECT_EQ(screen.textIn(std::string(kGeneral) + counter + "Label") + " " +
                      screen.textIn(std::string(kGeneral) + counter + "NumberText"),
                  row);
}

TEST_F(StatisticsTest, AnotherUnlockedBusinessCountsItsSave)
{
    openBusiness();
    visitB1();
    shapeA1();
    openStatistics();
    // B1: (0+1) + 0 + 0 + 2 = 3 levels; its floor's worker count at 0 + its base's movers at 0 + 1 = 3
    // workers; no managers; one floor.
    EXPECT_EQ(counters(), (Figures{"87", "12", "2", "4"}));
}

TEST_F(StatisticsTest, ADamagedSaveCountsNothingAndIsLogged)
{
    openBusiness();
    visitB1();
    shapeA1();
    int damaged = 0;
    for (const auto& file : std::filesystem::directory_iterator(dataDir.path()))
        if (file.path().filename().string().find("Scene_B1") != std::string::npos)
        {
            std::ofstream(file.path(), std::ios::trunc) << "{\"savedHellIdles\": 7";
            ++damaged;
        }
    ASSERT_GT(damaged, 0);
    openStatistics();
    EXPECT_EQ(counters(), kA1Figures);
    EXPECT_TRUE(log.contains("Statistics: the save of B1 cannot be read"));
    EXPECT_TRUE(log.contains("Scene_B1_save.dat cannot be read", engine::LogLevel::Error));
    EXPECT_TRUE(log.contains("Scene_B1_save.dat.prev cannot be read", engine::LogLevel::Error));
}
} // namespace
