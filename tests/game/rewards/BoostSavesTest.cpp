// The boost store and the game save: a save of before loads and saves back unchanged; a boost that
// ended while the app was closed goes in the first pass of the next business scene.
#include "game/foundation/GameSaveFixture.h"
#include "game/simulation/BusinessSceneFixture.h"

#include "engine/core/Bus.h"
#include "game/rewards/BoostManager.h"

#include <vector>

namespace
{
using BoostGameSaveTest = GameSaveFixture;

TEST_F(BoostGameSaveTest, ASaveOfBeforeLoadsAndSavesBackUnchanged)
{
    const nlohmann::json available = nlohmann::json::array({{{"name", "1h2x"},
                                                             {"amount", 2},
                                                             {"factor", 2},
                                                             {"durationInSeconds", 3600.0},
                                                             {"startTimeTicksOfFirstBoost", 0},
                                                             {"totalBoostTimeInSeconds", 0.0}},
                                                            {{"name", "1hx2"},
                                                             {"amount", 1},
                                                             {"factor", 2},
                                                             {"durationInSeconds", 3600.0},
                                                             {"startTimeTicksOfFirstBoost", 0},
                                                             {"totalBoostTimeInSeconds", 0.0}}});
    const nlohmann::json runnable = nlohmann::json::array({{{"name", "12h10x"},
                                                            {"amount", 1},
                                                            {"factor", 10},
                                                            {"durationInSeconds", 43200.0},
                                                            {"startTimeTicksOfFirstBoost", 639000000000000000LL},
                                                            {"totalBoostTimeInSeconds", 43200.0}},
                                                           {{"name", "12h10x"},
                                                            {"amount", 1},
                                                            {"factor", 10},
                                                            {"durationInSeconds", 43200.0},
                                                            {"startTimeTicksOfFirstBoost", 0},
                                                            {"totalBoostTimeInSeconds", 0.0}}});
    writeEnciphered("Game_save.dat", nlohmann::json{{"savedVersion", "1.2"},
                                                    {"savedAvailableBoostsList", available},
                                                    {"savedRunnableeBoostsList", runnable}});
    startGame();
    EXPECT_EQ(BoostManager::getInstance().getBoostInfoFromAvailableBoostsList("1h2x")->amount, 2);
    saves().Save(true, false);
    const nlohmann::json saved = json("Game_save.dat");
    EXPECT_EQ(saved["savedAvailableBoostsList"], available);
    EXPECT_EQ(saved["savedRunnableeBoostsList"], runnable);
}

using BoostAwayTest = BusinessSceneFixture;

TEST_F(BoostAwayTest, ABoostThatEndedWhileTheAppWasClosedGoesInTheFirstPass)
{
    openBusiness();
    BoostManager::getInstance().addBoostToList(BoostInfo("1h10x", 2, 10, 3600.f));
    BoostManager::getInstance().startBoostInList("1h10x");
    BoostManager::getInstance().startBoostInList("1h10x");
    frames(2);
    ASSERT_TRUE(BoostManager::getInstance().getRunnableBoostsList()[0].isRunning());

    engine->quit();
    clock->advance(4000.0);
    restartEngine(false);
    prepareEngine();
    std::vector<int> broadcasts;
    engine::Bus::instance().subscribe<int>(BoostManager::kBoostInfoChangedEvent,
                                           [&](const int& ended) { broadcasts.push_back(ended); });
    openBusiness();
    ASSERT_FALSE(broadcasts.empty());
    EXPECT_EQ(broadcasts[0], 1);
    ASSERT_EQ(BoostManager::getInstance().getRunnableBoostsList().size(), 1u);
    EXPECT_TRUE(BoostManager::getInstance().getRunnableBoostsList()[0].isRunning())
        << "the waiting one started in that same pass";
    EXPECT_NEAR(BoostManager::getInstance().getRunnableBoostsList()[0].getRemainingBoostTimeInSeconds(), 3600.f, 1.f);
}
} // namespace
