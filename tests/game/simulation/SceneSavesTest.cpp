/*
 * Checks how the save file of one business scene is written, read, repaired and reset. Most tests
 * change the idle manager's records or the file itself, load again through a restart or a direct
 * call, and compare the records with what was stored. Damaged files fall back to the previous
 * generation and then to fresh records, while the game save is kept apart. The last test walks
 * through all business scenes in one running game.
 */
#include "game/foundation/GameSaveFixture.h"
#include "game/simulation/BusinessBuilding.h"

#include "engine/core/PlayerPrefs.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/IMapController.h"
#include "game/foundation/SecurePlayerPrefs.h"
#include "game/simulation/ElevatorController.h"
#include "game/simulation/FloorIdle.h"
#include "game/simulation/IdleManager.h"
#include "game/simulation/MoneyTransportController.h"
#include "game/simulation/OfflineManager.h"

namespace
{
class SceneSavesTest : public GameSaveFixture
{
protected:
    void SetUp() override
    {
        // The game has to be started before a scene can be entered. Entering A1 also leaves its
        // save file behind, which several tests edit without saving first.
        startGame();
        enter("A1");
    }
    // Found anew on each call, because a reopened scene has its own manager; a reference must not
    // be kept across a restart. It is dereferenced unchecked, so a business scene has to be open.
    IdleManager& idle() { return *IdleManager::find(); }
    nlohmann::json sceneSave() { return json("Scene_A1_save.dat"); }
    // Saves nothing itself, so a test must first save or write to the file whatever it expects to
    // find afterwards.
    void reenter()
    {
        startGame();
        enter("A1");
    }
};

TEST_F(SceneSavesTest, TheSceneSaveKeepsTheBuildingAcrossARestart)
{
    idle().HellIdles[0].idleLevel = 41;
    idle().HellIdles[1].unlocked = true;
    idle().elevatorIdle.idleLevel = 7;
    idle().elevatorIdle.IdleManagerList.emplace_back().managerName = "Tony";
    // The floors share one manager list and one buy price, held by the class and not by a single
    // floor.
    FloorIdleProps::IdleManagerList().emplace_back().managerName = "Vito";
    FloorIdleProps::buyPrice() = IdleNumber(400.0);
    GameSceneManager::setMoneyInTransferStation(IdleNumber(12.5));
    OfflineManager::find()->calculatedOfflineEarnings = 99.0;
    const int64_t savedAt = engine::DeviceClock::now();
    saves().Save(false, false);
    restartApp();
    // The hour sets the moment of saving apart from the moment of loading, so the check of the
    // last-seen time below can tell them apart.
    clock->advance(3600);
    reenter();
    ASSERT_EQ(idle().HellIdles.size(), static_cast<size_t>(BusinessBuilding::kFloorCount));
    EXPECT_EQ(idle().HellIdles[0].idleLevel, 41);
    EXPECT_TRUE(idle().HellIdles[1].unlocked);
    EXPECT_EQ(idle().elevatorIdle.idleLevel, 7);
    ASSERT_EQ(idle().elevatorIdle.IdleManagerList.size(), 1u);
    // An owner is a pointer into the running scene and has to be connected again after loading.
    // The lift's managers get the lift controller, and the floors' shared managers get the
    // component of Floor -1.
    EXPECT_EQ(idle().elevatorIdle.IdleManagerList[0].owner(),
              static_cast<IManagerOwner*>(engine::GameObject::find("Elevator")->getComponent<ElevatorController>()));
    ASSERT_EQ(FloorIdleProps::IdleManagerList().size(), 1u);
    EXPECT_EQ(FloorIdleProps::IdleManagerList()[0].managerName, "Vito");
    EXPECT_EQ(FloorIdleProps::IdleManagerList()[0].owner(),
              static_cast<IManagerOwner*>(
                  engine::GameObject::find("HellFloorgrid")->findChild("Floor -1")->getComponent<FloorIdle>()));
    EXPECT_EQ(FloorIdleProps::buyPrice().getValue(), 400.0);
    EXPECT_EQ(GameSceneManager::getMoneyInTransferStation().getValue(), 12.5);
    EXPECT_EQ(OfflineManager::find()->calculatedOfflineEarnings, 99.0);
    EXPECT_EQ(OfflineManager::find()->oldDateTime, savedAt) << "the moment the save was written";
    // Index -1 of the view is entry 0 of the list, so a view still bound to the old list would not
    // show level 41.
    EXPECT_EQ(idle().idles[-1].idleLevel, 41) << "the negative-index view follows the loaded list";
}

TEST_F(SceneSavesTest, FloorsAddedAfterTheSaveGetFreshRecords)
{
    nlohmann::json save = sceneSave();
    // Dropping records from the end keeps the first five, so entry 4, which is Floor -5, is the
    // last one with saved values.
    while (save["savedHellIdles"].size() > 5)
        save["savedHellIdles"].erase(save["savedHellIdles"].size() - 1);
    save["savedHellIdles"][4]["idleLevel"] = 9;
    save["savedHellIdles"][4]["unlocked"] = true;
    save["savedFloorIdleBuyPrice"]["value"] = 800.0;
    writeEnciphered("Scene_A1_save.dat", save);
    reenter();
    ASSERT_EQ(idle().HellIdles.size(), static_cast<size_t>(BusinessBuilding::kFloorCount));
    EXPECT_EQ(idle().HellIdles[4].idleLevel, 9);
    // The first missing record is entry 5, which must come back as Floor -6, locked and at level
    // 0.
    for (size_t i = 5; i < static_cast<size_t>(BusinessBuilding::kFloorCount); ++i)
    {
        EXPECT_EQ(idle().HellIdles[i].idleName, "Floor -" + std::to_string(i + 1));
        EXPECT_FALSE(idle().HellIdles[i].unlocked);
        EXPECT_EQ(idle().HellIdles[i].idleLevel, 0);
    }
    EXPECT_EQ(engine::GameObject::find("HellFloorgrid")->findChild("Floor -8")->getComponent<FloorIdle>()->thisIdle,
              -8);
    EXPECT_EQ(FloorIdleProps::buyPrice().getValue(), 800.0) << "the saved price wins over the fresh records'";
}

TEST_F(SceneSavesTest, APendingPrestigeRebuildsTheSceneSaveAndCountsOnce)
{
    idle().HellIdles[0].idleLevel = 30;
    saves().Save(false, false);
    // The mark waits in the secure store until the scene is loaded again.
    SecurePlayerPrefs::SetInt("IncrementPrestige", 1);
    reenter();
    EXPECT_EQ(idle().HellIdles[0].idleLevel, 0) << "fresh stage records";
    // The file already holds the fresh records although the test has not saved since; otherwise
    // the old level 30 could return with the next load.
    EXPECT_EQ(sceneSave()["savedHellIdles"][0]["idleLevel"], 0);
    EXPECT_EQ(GameSceneManager::find()->GetPrestigeCounter("A1"), 1);
    // With the mark gone, entering a second time must not count another prestige.
    EXPECT_FALSE(SecurePlayerPrefs::HasKey("IncrementPrestige"));
    saves().Save(false, false);
    reenter();
    EXPECT_EQ(GameSceneManager::find()->GetPrestigeCounter("A1"), 1) << "kept through the scene record";
}

TEST_F(SceneSavesTest, ASceneSaveWithoutFloorRecordsGetsFreshRecordsForEveryFloor)
{
    nlohmann::json save = sceneSave();
    // The list is present but empty, which is a different case from a file with some floors
    // missing.
    save["savedHellIdles"] = nlohmann::json::array();
    writeEnciphered("Scene_A1_save.dat", save);
    // Cleared by hand, so that the last check proves this load set it again.
    SaveLoadManager::_sceneLoaded() = false;
    EXPECT_EQ(saves().Load(false), SaveLoadManager::LoadResult::Loaded);
    ASSERT_EQ(idle().HellIdles.size(), static_cast<size_t>(BusinessBuilding::kFloorCount));
    // Among fresh records the first floor is open from the start, while the later ones begin
    // locked.
    EXPECT_TRUE(idle().HellIdles[0].unlocked);
    EXPECT_TRUE(SaveLoadManager::SceneLoaded());
}

TEST_F(SceneSavesTest, AnUnreadableSceneSaveIsKeptAsideAndItsPreviousGenerationRead)
{
    idle().HellIdles[0].idleLevel = 7;
    saves().Save(false, false);
    idle().HellIdles[0].idleLevel = 8;
    // The second save moves the file with level 7 to the previous generation and puts level 8 in
    // the current one, so reading 7 below shows which file was used.
    saves().Save(false, false);
    // An array that is never closed, enciphered like a real save, so it can be deciphered but
    // fails as JSON.
    writeEnciphered("Scene_A1_save.dat", std::string("[1, 2"));
    EXPECT_EQ(saves().Load(false), SaveLoadManager::LoadResult::Loaded);
    EXPECT_TRUE(log.contains("Scene_A1_save.dat cannot be read", engine::LogLevel::Error));
    EXPECT_TRUE(exists("Scene_A1_save.dat.bad"));
    EXPECT_EQ(idle().HellIdles[0].idleLevel, 7);
}

TEST_F(SceneSavesTest, WithNeitherGenerationReadableOnlyTheSceneStartsAfresh)
{
    idle().HellIdles[0].idleLevel = 7;
    saves().Save(false, false);
    writeEnciphered("Scene_A1_save.dat", std::string("[1, 2"));
    // Without the previous generation there is nothing to fall back on, and the load still has to
    // succeed with fresh records.
    std::filesystem::remove(dataDir / "Scene_A1_save.dat.prev");
    const std::string gameSave = read("Game_save.dat");
    EXPECT_EQ(saves().Load(false), SaveLoadManager::LoadResult::Loaded);
    EXPECT_TRUE(exists("Scene_A1_save.dat.bad"));
    EXPECT_EQ(idle().HellIdles[0].idleLevel, 0);
    EXPECT_TRUE(log.contains("the scene save of A1 starts from its first-start state", engine::LogLevel::Error));
    EXPECT_TRUE(log.contains("Scene_A1_save.dat cannot be read", engine::LogLevel::Error));
    EXPECT_EQ(read("Game_save.dat"), gameSave) << "the game save is left as it was";
    // The fresh state is written out at once, so the broken text is no longer the current save.
    EXPECT_EQ(json("Scene_A1_save.dat")["savedHellIdles"][0]["idleLevel"], 0);
}

TEST_F(SceneSavesTest, ASceneMarkedForResetStartsAfresh)
{
    idle().HellIdles[0].idleLevel = 12;
    saves().Save(false, false);
    // The mark names one scene, and loading that scene uses it up, so a later entry keeps its
    // progress.
    engine::PlayerPrefs::SetString("ResetScene_A1", "1");
    reenter();
    EXPECT_EQ(idle().HellIdles[0].idleLevel, 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("ResetScene_A1")) << "the mark lasts until that scene loads";
}

TEST_F(SceneSavesTest, AfterAResetOnlyTheSceneA1IsSavedUntilTheNextLoad)
{
    enter("B1");
    ASSERT_TRUE(exists("Scene_B1_save.dat"));
    // Deletes the scene files and starts a mode in which a save leaves out the open scene unless
    // it is A1.
    saves().ResetGame(500, false);
    EXPECT_FALSE(exists("Scene_B1_save.dat"));
    EXPECT_FALSE(exists("Scene_A1_save.dat"));
    saves().Save(false, false);
    EXPECT_FALSE(exists("Scene_B1_save.dat")) << "the scene B1 is not A1";
    // The game save was written and names B1, so the missing scene file is due to the mode and not
    // to a save that did not run.
    EXPECT_EQ(json("Game_save.dat")["savedActiveSceneId"], "B1");
    // Loading ends the mode, after which the same save call creates the file for B1.
    saves().Load(false);
    saves().Save(false, false);
    EXPECT_TRUE(exists("Scene_B1_save.dat")) << "once the mode has ended, a save makes the missing scene file";
}

} // namespace

namespace
{
// Has no setup of its own, since the test compares the build list before starting the game and
// then enters the scenes itself.
class BusinessScenesTest : public GameSaveFixture
{
};

TEST_F(BusinessScenesTest, EveryBusinessSceneIsInTheBuildListAfterTheStartSceneAndOpensWithItsSave)
{
    const std::vector<std::string>& ids = IMapController::businessSceneIds();
    std::vector<std::string> expected;
    for (const std::string& id : ids)
        expected.push_back("Scene_" + id);
    std::vector<std::string> build = engine::SceneManager::buildList();
    // Finding the prefix at position 0 means the name starts with it. Other scenes are dropped and
    // the order is kept, so the comparison covers both the set of businesses and their sequence.
    std::erase_if(build, [](const std::string& name) { return name.rfind("Scene_", 0) != 0; });
    EXPECT_EQ(build, expected) << "in scene-order-list order";
    startGame();
    for (const std::string& id : ids)
    {
        SCOPED_TRACE(id);
        // The scenes follow each other without a restart, so each one must also open correctly
        // after the one before it.
        enter(id);
        engine::GameObject* scripts = engine::GameObject::find("Scripts");
        // Fatal, because the component lookups below go through this pointer.
        ASSERT_NE(scripts, nullptr);
        EXPECT_NE(scripts->getComponent<GameSceneManager>(), nullptr);
        EXPECT_NE(scripts->getComponent<IdleManager>(), nullptr);
        EXPECT_NE(scripts->getComponent<OfflineManager>(), nullptr);
        EXPECT_EQ(GameSceneManager::currentSceneId(), id);
        EXPECT_TRUE(exists("Scene_" + id + "_save.dat"));
        for (const char* name : {"HellFloorgrid", "Elevator", "Sky", "GetAwayCar", "CashText", "SuperCashText",
                                 "IdleCashText", "BaseBoostSymbol"})
            EXPECT_NE(engine::GameObject::find(name), nullptr) << name;
    }
}
} // namespace
