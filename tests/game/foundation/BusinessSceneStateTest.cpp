/*
 * Checks what the game knows about the open business and the cities around it: scene ids, picture
 * folders, the operating mode, prestige and blockade records, the money display, unlocked
 * businesses and idle cash totals. Most tests start a game, enter A1, change the state through
 * gm() or the scene's manager, and read the result from the same objects or from texts on the
 * screen. What the screen shows follows the state only as frames run, so those tests let frames
 * pass before they look. The tests of plain functions and of CurrentSceneInfosState need no
 * running game.
 */
#include "GameSaveFixture.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/CoinChanger.h"
#include "game/foundation/CurrentSceneInfosState.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/IBoostManager.h"
#include "game/foundation/IdleCashProgressController.h"
#include "game/foundation/InvalidOperation.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/SecurePlayerPrefs.h"
#include "game/foundation/Service.h"
#include "support/ScopedScene.h"

#include <optional>
#include <vector>

namespace
{
using City = GameManager::Location;
using OpMode = GameSceneManager::OpMode;

class BusinessSceneStateTest : public GameSaveFixture
{
protected:
    void openA1()
    {
        startGame();
        enter("A1");
    }
    // Dereferences find() unchecked, so it may be called only while a business scene with its
    // manager is open, that is, after openA1() or enter().
    GameSceneManager& sceneState() { return *GameSceneManager::find(); }
    std::string textOf(const std::string& name)
    {
        return engine::GameObject::find(name)->getComponent<engine::Text>()->text();
    }
};

TEST(GameSceneIdTest, TheIdIsTheCapitalAndDigitsAfterTheLastUnderscore)
{
    // Exactly one capital and then digits must follow the underscore. "Scene_A12" passes with two
    // digits and "_C4" without anything in front, while "Scene_AB3" fails for its second letter
    // and "SceneB3" for want of an underscore.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"Scene_B3", "B3"},          {"Scene_E2", "E2"},
        {"Scene_A12", "A12"},        {"ShopScene", std::nullopt},
        {"Scene_b3", std::nullopt},  {"Scene_B", std::nullopt},
        {"SceneB3", std::nullopt},   {"Scene_3", std::nullopt},
        {"Scene_AB3", std::nullopt}, {"_C4", "C4"},
        {"", std::nullopt},
    };
    for (const auto& [name, id] : cases)
        EXPECT_EQ(GameSceneManager::getSceneIdFromSceneName(name), id) << name;
}

TEST_F(BusinessSceneStateTest, TheSceneIdComesFromTheLoadedScenesOrOutsideThemFromTheGameState)
{
    startGame();
    enter("E2");
    const testsupport::ScopedScene shop("ShopScene", [](engine::Scene& s) { s.createRoot("ShopRoot"); });
    // The shop comes on top of E2. Its name yields no id, so it must not displace the business as
    // the current scene, and the save path has to keep following E2 too.
    engine->scenes().loadScene("ShopScene", engine::LoadSceneMode::Additive);
    frames(2);
    EXPECT_EQ(GameSceneManager::currentSceneId(), "E2");
    EXPECT_EQ(saves().getJsonScenePath(), (dataDir.path() / "Scene_E2_save.json").string());

    startGame(); // no GameSceneManager on "Scripts", as on the map
    GameManager::statics().activeSceneId = "D3";
    EXPECT_EQ(GameSceneManager::currentSceneId(), "D3");
    EXPECT_TRUE(GameSceneManager::isSceneAvailable("F4"));
    EXPECT_FALSE(GameSceneManager::isSceneAvailable("C1"));
}

// One row of the folder table. An empty value leaves SpriteLocations_Door as it is, and an empty
// sceneId means the open scene.
struct PathCase
{
    std::string tag, value, subDir, sceneId, expected;
};

TEST_F(BusinessSceneStateTest, SceneElementFoldersShareCityOneUnlessTheSceneSetsAFolder)
{
    openA1();
    // By default the city digit becomes 1, so D3 reads from SceneElements_D1. A value such as
    // "B2/Doors" names both scene and folder and is used as it stands, even for F4; a subDir then
    // replaces its second part, giving B2/Icons. "Gates" names only a folder, so E3 still goes to
    // E1.
    const std::vector<PathCase> cases{
        {"FloorWorker", "", "", "D3", "SceneElements_D1/FloorWorker"},
        {"Door", "", "", "F4", "SceneElements_F1/Doors"},
        {"Door", "B2/Doors", "", "F4", "SceneElements_B2/Doors"},
        {"Door", "B2", "Icons", "F4", "SceneElements_B2/Icons"},
        {"Door", "B2/Doors", "Icons", "F4", "SceneElements_B2/Icons"},
        {"Door", "Gates", "", "E3", "SceneElements_E1/Gates"},
        {"MoneyCollector", "", "", "B4", "SceneElements_B1"},
        {"MoneyCollector", "", "Coins", "B4", "SceneElements_B1/Coins"},
        {"", "", "Icons", "", "SceneElements_A1/Icons"},
        {"NoSuchTag", "", "", "", "SceneElements_A1"},
    };
    for (const PathCase& c : cases)
    {
        GameSceneManager& state = sceneState();
        if (!c.value.empty())
            state.SpriteLocations_Door = c.value;
        EXPECT_EQ(state.GetSceneElementPath(c.tag, c.subDir, c.sceneId), c.expected) << c.tag << " " << c.value;
        // The field belongs to the live manager, so one row's value would leak into the next.
        // "Doors" is what the rows without a value expect.
        state.SpriteLocations_Door = "Doors";
    }
}

TEST_F(BusinessSceneStateTest, TheOperatingModeIsReadOnceFromTheCar)
{
    openA1();
    // The building's car stands right of "Sky": the normal mode, kept once known.
    EXPECT_EQ(sceneState().getOpMode(), OpMode::Normal);
    EXPECT_TRUE(sceneState().isNormalMode());
    // The mode has to be asked for before the car is moved, as the first answer is the one kept.
    // After the move, 500 to the left of its parent, the position alone reads as Deliver while the
    // manager still says Normal.
    engine::GameObject* car = engine::GameObject::find("GetAwayCar");
    ASSERT_NE(car, nullptr);
    car->transform().setPosition(car->parent()->transform().position() - engine::Vec3{500.f, 0.f, 0.f});
    EXPECT_EQ(IGetAwayCar::opModeFromPosition(car->transform()), OpMode::Deliver);
    EXPECT_EQ(sceneState().getOpMode(), OpMode::Normal) << "kept once known";
    EXPECT_FALSE(sceneState().isDeliverMode());
}

TEST_F(BusinessSceneStateTest, APendingPrestigeCountsOnceAndAStoredStageZeroReadsAsOne)
{
    openA1();
    SceneInfo record;
    record.PrestigeCounter = 2;
    record.BlockadeStage = 0;
    record.BlockadeThisIdle = -6;
    record.BlockadeStartTimeTicks = 123;
    // The pending prestige waits in the preferences and is used up by the next init: 2 + 1 = 3,
    // and the key is gone. Reading the written record back must therefore give 3 again and not 4.
    SecurePlayerPrefs::SetInt("IncrementPrestige", 1);
    sceneState().initFromSceneInfo(record);
    EXPECT_EQ(sceneState().GetPrestigeCounter(""), 3);
    EXPECT_EQ(sceneState().blockadeStage, 1);
    EXPECT_FALSE(SecurePlayerPrefs::HasKey("IncrementPrestige"));
    SceneInfo written;
    sceneState().setSceneInfos(written);
    EXPECT_EQ(written.SceneId, "A1");
    EXPECT_EQ(written.PrestigeCounter, 3);
    // A negative count is a legal value here and has to pass through unchanged, unlike the stage,
    // where 0 becomes 1.
    EXPECT_EQ(written.BlockadeThisIdle, -6);
    EXPECT_EQ(written.BlockadeStartTimeTicks, 123);
    sceneState().initFromSceneInfo(written);
    EXPECT_EQ(sceneState().GetPrestigeCounter(""), 3);
}

TEST_F(BusinessSceneStateTest, CashAtTheLargestDoubleStopsTheSimulation)
{
    openA1();
    EXPECT_TRUE(GameSceneManager::gameStarted());
    gm().addCashMoney(IdleNumber(GameManager::kMaxCash));
    // The limit is noticed as a frame runs, not inside addCashMoney. The balance must end exactly
    // on the maximum, although the game began with 10.
    frames(1);
    EXPECT_FALSE(GameSceneManager::gameStarted());
    EXPECT_EQ(cash(City::Location1), GameManager::kMaxCash);
}

TEST_F(BusinessSceneStateTest, TheHudShowsCashAndBossMoneyRefreshedEveryThreeTenthsOfASecond)
{
    openA1();
    EXPECT_EQ(textOf("CashText"), "10");
    EXPECT_EQ(textOf("SuperCashText"), "20");
    EXPECT_FALSE(engine::GameObject::find("CASH")->getComponent<engine::Button>()->interactable());
    std::vector<double> changes;
    std::string shown = textOf("CashText");
    // Cash grows in every frame, so a display without a limit would change almost every time. The
    // 180 frames last about 3 s, room for some ten refreshes; asking for 8 leaves a margin at both
    // ends.
    for (int frame = 0; frame < 180; ++frame)
    {
        gm().addCashMoney(IdleNumber(1.0));
        frames(1);
        if (textOf("CashText") != shown)
        {
            shown = textOf("CashText");
            changes.push_back(engine::Time::time());
        }
    }
    ASSERT_GE(changes.size(), 8u) << "about every 0.3 s over 3 s";
    // The tiny tolerance absorbs rounding in the added-up frame times.
    for (size_t i = 1; i < changes.size(); ++i)
        EXPECT_GE(changes[i] - changes[i - 1], 0.3 - 1e-9) << "not every frame";
    // Only the beginning of the text is compared, so whatever follows the 0 is left open.
    EXPECT_EQ(textOf("IdleCashText").rfind("0", 0), 0u) << "the idle cash per second, 0 until it is calculated";
}

TEST_F(BusinessSceneStateTest, ThePowerUpMarkShowsWhileABoostOrInstantCashIsOwned)
{
    openA1();
    // Looked up from its parent, because the mark is hidden at first and the test needs it in both
    // states.
    engine::GameObject* mark = engine::GameObject::find("Game_UI/Bottom/BaseBoostSymbol")->findChild("ExclamationMark");
    ASSERT_NE(mark, nullptr);
    frames(1);
    EXPECT_FALSE(mark->activeSelf());
    Service<IBoostManager>::get().setBoostInfos({BoostInfo("Boost2x", 1, 2, 3600.f)}, {});
    frames(1);
    EXPECT_TRUE(mark->activeSelf());
}

// Scenes snapshot.

TEST(CurrentSceneInfosStateTest, ItKeepsTheRecordsOfListedScenesItself)
{
    // The lists differ on purpose: A4 is in the order list without a record, Z9 has a record
    // without being listed. An id counts as present only when it is in both.
    GameManager::SceneInfoList records(3);
    records[0].SceneId = "A1";
    records[1].SceneId = "B1";
    records[2].SceneId = "Z9";
    CurrentSceneInfosState state({{"A1", "Pizza"}, {"B1", "Bar"}, {"A4", "Casino"}}, records,
                                 {"New York", "Chicago", "Hollywood"}, City::Location2);
    EXPECT_EQ(state.GetSceneOrderList(), (std::vector<std::string>{"A1", "B1", "A4"}));
    EXPECT_EQ(state.getSceneName("B1"), "Bar");
    EXPECT_EQ(state.getSceneName("C1"), std::nullopt);
    EXPECT_TRUE(state.hasSceneId("A1"));
    EXPECT_FALSE(state.hasSceneId("A4")) << "listed but locked";
    EXPECT_FALSE(state.hasSceneId("Z9")) << "not listed";
    // The pointer leads to the caller's own entry and not to a copy, so the 4 written through it
    // shows up in records[0].
    state.GetSceneInfo("A1")->PrestigeCounter = 4;
    EXPECT_EQ(records[0].PrestigeCounter, 4) << "changes reach the game state";
    EXPECT_EQ(state.getCurrentLocation(), City::Location2);
    // The digits pick the city by position, counted from 1: D2 is the second name, E3 the third.
    // A4 has no fourth name to take, and A10 must not be read as city 1.
    EXPECT_EQ(state.getLocationName("D2"), "Chicago");
    EXPECT_EQ(state.getLocationName("E3"), "Hollywood");
    EXPECT_EQ(state.getLocationName("A4"), std::nullopt);
    EXPECT_EQ(state.getLocationName("A10"), std::nullopt);
}

// Both inputs are checked for repeats: first the order list with no records at all, then two
// records of the same id under a list that is fine.
TEST(CurrentSceneInfosStateTest, ARepeatedIdIsRefused)
{
    GameManager::SceneInfoList records;
    EXPECT_THROW(CurrentSceneInfosState({{"A1", "x"}, {"A1", "y"}}, records, {}, City::Location1), InvalidOperation);
    records.resize(2);
    records[0].SceneId = records[1].SceneId = "A1";
    EXPECT_THROW(CurrentSceneInfosState({{"A1", "x"}}, records, {}, City::Location1), InvalidOperation);
}

// City totals.

TEST_F(BusinessSceneStateTest, CityTotalsAddTheStoredIdleCashAndTheOpenScenesLiveValue)
{
    openA1();
    // Passing true makes getSceneInfo supply a record where there is none, which is what unlocks a
    // business. City 2 adds up 1 + 2 + 4 = 7, while the 8 of A3 belongs to city 3. The 50 stored
    // for A1 is ignored because A1 is open and earns 0 at the moment.
    for (const auto& [id, idleCash] :
         std::vector<std::pair<std::string, double>>{{"A1", 50.0}, {"A2", 1.0}, {"B2", 2.0}, {"F2", 4.0}, {"A3", 8.0}})
        gm().getSceneInfo(id, true)->IdleCash = IdleNumber(idleCash);
    IdleCashProgressController* progress = IdleCashProgressController::GetInstance();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress, IdleCashProgressController::GetInstance());
    EXPECT_EQ(progress->getTotalIdleCashForLocation(City::Location2), 7.0) << "locked scenes count 0";
    EXPECT_EQ(progress->getTotalIdleCashForLocation(City::Location1), 0.0)
        << "the open scene counts with its live idle cash, not its stored one";
    EXPECT_EQ(IdleCashProgressController::getLocationEndingForLocation(City::UnknownLocation), "1");
    EXPECT_TRUE(log.contains("Didnt found location string ending for location = UnknownLocation"));
}

TEST_F(BusinessSceneStateTest, TheFurthestUnlockedBusinessIsTheOneBeforeTheFirstLocked)
{
    openA1();
    IdleCashProgressController& progress = *IdleCashProgressController::GetInstance();
    // Called only to unlock. The businesses of a city run A, B, D, E, F, so after A1, B1 and D1
    // the first locked one is E1 and the answer D1.
    for (const char* id : {"A1", "B1", "D1"})
        gm().getSceneInfo(id, true);
    EXPECT_EQ(progress.getLastUnlockedLocationInCity(1), "D1");
    gm().getSceneInfo("E1", true);
    EXPECT_EQ(progress.getLastUnlockedLocationInCity(1), "E1");
    gm().getSceneInfo("F1", true);
    // An empty answer means that nothing in the city is locked. The search over the whole game
    // then goes on to city 2: with A2 locked it stays at F1, and once A2 is unlocked B2 is the
    // first locked one.
    EXPECT_EQ(progress.getLastUnlockedLocationInCity(1), "");
    EXPECT_EQ(progress.getLastUnlockedLocationInGame(), "F1") << "city 2 has A2 locked";
    gm().getSceneInfo("A2", true);
    EXPECT_EQ(progress.getLastUnlockedLocationInGame(), "A2");
}

// Coin display.

TEST_F(BusinessSceneStateTest, ACoinFollowingTheGameManagerSwitchesWithinATick)
{
    openA1();
    engine::Scene& scene = *engine::GameObject::find("Game_UI")->scene();
    engine::GameObject& coinObject = scene.createRoot("Coin");
    engine::Image& image = coinObject.addComponent<engine::Image>();
    engine::Text& label = scene.createRoot("CoinLabel").addComponent<engine::Text>();
    CoinChanger& coin = coinObject.addComponent<CoinChanger>();
    // The switch, the label and both pictures are set before the first frame runs, so the
    // component finds them when it starts.
    coin.setLocationFromGameManager = true;
    coin.Textfield = &label;
    coin.Location1Coin = engine::spriteFromPath("Coins/NewYork");
    coin.Location2Coin = engine::spriteFromPath("Coins/Chicago");
    frames(2);
    EXPECT_EQ(image.sprite(), coin.Location1Coin);
    EXPECT_EQ(label.text(), ScriptTexts::Localize("Location1Money"));
    gameSeconds(1.0);
    gm().setActiveSceneId("B2");
    double waited = 0.0;
    // Measures how long the coin takes to notice the new city. The limit of 1 s ends the loop if
    // it never does; the check below allows one 0.3 s tick and two frames.
    while (image.sprite() != coin.Location2Coin && waited < 1.0)
    {
        frames(1);
        waited += engine::Engine::kDefaultFrameTime;
    }
    EXPECT_EQ(image.sprite(), coin.Location2Coin);
    EXPECT_LE(waited, 0.3 + 2 * engine::Engine::kDefaultFrameTime);
    // Clearing the picture makes any further write visible: if the coin set its sprite on every
    // tick, the second that follows would bring Chicago's back.
    image.setSprite(nullptr);
    gameSeconds(1.0);
    EXPECT_EQ(image.sprite(), nullptr) << "nothing is done while the city stays the same";
}

} // namespace
