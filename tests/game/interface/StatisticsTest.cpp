// The statistics panel of the settings dialog over the real business "Scene_A1", counting A1's live
// stages and the scene saves of the other unlocked businesses.
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/SecureVrax.h"
#include "game/progression/ProgressionFixture.h"
#include "game/simulation/SaveData.h"
#include "platform/json/JsonRecord.h"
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

/// One business's scene save as the game writes it: its floors (level, unlocked), the elevator's
/// and the base's levels and the number of managers of each stage.
struct BusinessSave
{
    const char* sceneId;
    std::vector<std::pair<int, bool>> floors;
    int elevatorLevel, baseLevel;
    int floorManagers, elevatorManagers, baseManagers;
};

class StatisticsOverCitiesTest : public StatisticsTest
{
protected:
    void writeSceneSave(const BusinessSave& business)
    {
        SaveData data;
        for (size_t i = 0; i < business.floors.size(); ++i)
        {
            FloorIdleProps& floor = data.savedHellIdles.emplace_back();
            floor.idleName = "Floor -" + std::to_string(i + 1);
            floor.idleLevel = business.floors[i].first;
            floor.unlocked = business.floors[i].second;
        }
        data.savedElevatorIdleProps.idleLevel = business.elevatorLevel;
        data.savedBaseIdleProps.idleLevel = business.baseLevel;
        data.savedFloorIdleManagerList.resize(static_cast<size_t>(business.floorManagers));
        data.savedElevatorIdleProps.IdleManagerList.resize(static_cast<size_t>(business.elevatorManagers));
        data.savedBaseIdleProps.IdleManagerList.resize(static_cast<size_t>(business.baseManagers));
        const std::string name = std::string("Scene_") + business.sceneId + "_save.dat";
        dataDir.write(name, SecureVrax::getInstance().EncryptString(platform::JsonRecord::write(data)).value);
    }
    void setIdleCash(const char* sceneId, double perSecond)
    {
        game().getSceneInfo(sceneId, true)->IdleCash = perSecond;
    }
};

// Four cities with their own cash and idle cash, and businesses in each whose saves differ in
// levels, workers, managers and floors. Worker counts by level: a floor has 1 up to level 8, 2 to
// 48, 3 to 98, 4 to 198, 5 to 398, else 6; the base has 1 up to 18, 2 to 98, 3 to 298, 4 to 498, else 5.
TEST_F(StatisticsOverCitiesTest, EachCityShowsItsOwnFiguresAndTheCountersSumEveryUnlockedBusiness)
{
    openBusiness();
    shapeA1(); // no base manager: A1 earns no idle cash
    const std::pair<GameManager::Location, double> cash[] = {{GameManager::Location::Location1, 15'400.0},
                                                             {GameManager::Location::Location2, 820.0},
                                                             {GameManager::Location::Location3, 4'500'000.0},
                                                             {GameManager::Location::Location4, 7'300'000'000.0}};
    for (const auto& [city, amount] : cash)
        game().setCashMoney(city, IdleNumber(amount));
    setIdleCash("B1", 12.5);
    setIdleCash("A2", 340.0);
    setIdleCash("B2", 60.0);
    setIdleCash("A3", 2'500.0);
    setIdleCash("A4", 9'500'000.0);
    // Levels: sum of (floor level + 1) over unlocked floors + elevator + base + 2. Workers: the
    // unlocked floors' counts + the base's count + 1.
    const BusinessSave saves[] = {
        // 100 + 9 + 10 + 99 + 2 = 220 levels; 4 + 1 + 3 + 1 = 9 workers; 2 managers; 2 floors.
        {"B1", {{99, true}, {8, true}, {30, false}}, 10, 99, 1, 0, 1},
        // 49 + 50 + 1 + 0 + 18 + 2 = 120 levels; 2 + 3 + 1 + 1 + 1 = 8 workers; 4 managers; 3 floors.
        {"A2", {{48, true}, {49, true}, {0, true}}, 0, 18, 2, 1, 1},
        // Every floor locked: 2 levels, 1 + 1 = 2 workers, no manager, no floor.
        {"B2", {{0, false}, {0, false}}, 0, 0, 0, 0, 0},
        // 199 + 200 + 399 + 400 + 300 + 298 + 2 = 1798 levels; 4 + 5 + 5 + 6 + 3 + 1 = 24 workers;
        // 2 managers; 4 floors.
        {"A3", {{198, true}, {199, true}, {398, true}, {399, true}}, 300, 298, 0, 2, 0},
        // 6 + 1 + 499 + 2 = 508 levels; 1 + 5 + 1 = 7 workers; 1 manager; 1 floor.
        {"A4", {{5, true}}, 1, 499, 0, 0, 1},
        // D4 is not unlocked: its save counts nothing.
        {"D4", {{700, true}, {700, true}}, 700, 700, 3, 3, 3},
    };
    for (const BusinessSave& business : saves)
        writeSceneSave(business);
    reopen(0.0); // the figures come from the files
    openStatistics();

    struct Row
    {
        const char* group;
        const char* cash;
        const char* idleCash;
    };
    // New York's idle cash is B1's (A1 earns none); Chicago's is A2's 340 + B2's 60.
    const Row rows[] = {{"NewYorkCash", "15.4K", "12.5/s"},
                        {"ChicagoCash", "820", "400/s"},
                        {"HollywoodCash", "4.5M", "2.5K/s"},
                        {"LasVegasCash", "7.3B", "9.5M/s"}};
    for (const Row& row : rows)
    {
        EXPECT_EQ(text(std::string(kList) + row.group + "/NetWorthNumberText"), row.cash) << row.group;
        EXPECT_EQ(text(std::string(kList) + row.group + "/TotalIdleNumberText"), row.idleCash) << row.group;
    }
    // Levels 84 + 220 + 120 + 2 + 1798 + 508; workers 9 + 9 + 8 + 2 + 24 + 7; managers
    // 2 + 2 + 4 + 0 + 2 + 1; floors 3 + 2 + 3 + 0 + 4 + 1.
    EXPECT_EQ(counters(), (Figures{"2732", "59", "11", "13"}));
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
