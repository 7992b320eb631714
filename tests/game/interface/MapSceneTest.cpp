// The map as the player moves through it: reached from a business's bottom bar, the city of the
// active business, the buttons of a new game, the top bar, the dialog's closing, the skill tree's
// way through the world map, the tutorial's cop lock and second city.
#include "MapFixture.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/CoinChanger.h"
#include "game/foundation/IMapController.h"
#include "game/foundation/ISecurePlayerPrefs.h"
#include "game/foundation/IStartDialog.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/TutorialSettings.h"
#include "game/interface/MapShowNotShow.h"
#include "game/interface/SceneOrderList.h"
#include "game/progression/SkillTreeManager.h"
#include "game/progression/SkillTreePanelController.h"
#include "support/CasePrinter.h"
#include "support/ui/ScreenCheck.h"
#include "support/ui/UiTestBed.h"

#include <filesystem>

namespace
{
using City = GameManager::Location;

// Adds nothing to MapFixture: it gives these tests a suite name of their own and is the base of
// MapTopBarTest. The helpers used without a declaration here, such as openBusiness, openMap and
// tapAndWait, are inherited.
class MapSceneTest : public MapFixture
{
};

TEST_F(MapSceneTest, TheMapSymbolSavesAndLeavesTheBusinessForTheMapOfItsCity)
{
    openBusiness();
    // Both files are taken away first, so that finding them after openMap proves that leaving the
    // business wrote them. std::filesystem::remove returns false for a file that does not exist,
    // so it makes no difference whether openBusiness has saved yet.
    std::filesystem::remove(dataDir.path() / "Game_save.dat");
    std::filesystem::remove(dataDir.path() / "Scene_A1_save.dat");
    openMap();
    EXPECT_TRUE(std::filesystem::exists(dataDir.path() / "Game_save.dat"));
    EXPECT_TRUE(std::filesystem::exists(dataDir.path() / "Scene_A1_save.dat"));
    EXPECT_EQ(Service<ISecurePlayerPrefs>::get().GetString("LastScene", ""), "Scene_A1");
    EXPECT_EQ(engine->scenes().sceneCount(), 1u) << "the map alone";
    EXPECT_TRUE(shown(std::string(kMap) + "Location1"));
    for (int city = 2; city <= 4; ++city)
        EXPECT_FALSE(shown(std::string(kMap) + "Location" + std::to_string(city))) << city;
    EXPECT_EQ(map().getActivatedLocation(), City::Location1);
}

TEST_F(MapSceneTest, FromAChicagoBusinessTheMapOpensOnChicagoAndABusinessButtonLoadsItBackWithTheBar)
{
    openBusiness();
    unlock({"B1", "D1", "E1", "F1", "A2", "B2"});
    SceneChangeManager::find()->LoadScene("Scene_B2");
    frames(3);
    gameSeconds(0.6);
    openMap();
    EXPECT_EQ(map().getActivatedLocation(), City::Location2);
    EXPECT_TRUE(shown("Canvas/Top/Image/ButtonChicago/Map2active"));
    EXPECT_FALSE(shown("Canvas/Top/Image/ButtonNewYork/Map1active"));

    ASSERT_TRUE(input->tap(button("A2")).clicked());
    // The loading panel can be seen only between the tap and the end of the load, so the wait is
    // kept short here. The longer one below is counted from kPrepareFrames and so keeps pace with
    // the scene manager if that number changes.
    frames(2);
    EXPECT_TRUE(shown("Canvas/LoadingPanel/A2")) << "the loading picture of the business";
    EXPECT_TRUE(shown("Canvas/LoadingPanel/LoadingBar"));
    EXPECT_NE(text("Canvas/LoadingPanel/LoadingBar/LoadingBarText"), "0 %") << "the bar follows the load";
    frames(engine::SceneManager::kPrepareFrames + 2);
    EXPECT_TRUE(sceneLoaded("Scene_A2"));
    EXPECT_FALSE(sceneLoaded(MapController::kSceneName));
}

TEST_F(MapSceneTest, TheLoadLabelRoundsHalvesToTheEvenPercent)
{
    // The halves are tried from both sides. 0.125 is 12.5 percent and goes down to 12, where
    // rounding halves up would give 13; 0.135 is 13.5 and goes up to 14, where rounding halves
    // down would give 13.
    const std::vector<std::pair<float, std::string>> cases{{0.f, "0 %"},     {0.125f, "12 %"}, {0.135f, "14 %"},
                                                           {0.455f, "46 %"}, {0.9f, "90 %"},   {1.f, "100 %"}};
    for (const auto& [progress, label] : cases)
        EXPECT_EQ(MapController::progressLabel(progress), label) << progress;
}

TEST_F(MapSceneTest, TheSceneOrderListIsTheBuildsBusinessesInOrderAsOneListForTheGame)
{
    const std::vector<std::string>& list = SceneOrderList::ids();
    // The addresses are compared, not the contents: a list built anew on each call would hold the
    // same ids and still fail. The next check asks the same of the map controller's service, which
    // has to hand out this list itself and not a copy.
    EXPECT_EQ(&list, &SceneOrderList::ids()) << "the same list object on every call";
    EXPECT_EQ(&Service<IMapController>::get().GetSceneOrderList(), &list) << "the save system reads this list";
    // Four cities of five businesses, A, B, D, E and F, give 20. An id's index is (city - 1) * 5
    // plus its place in that row: F1 is 4, A2 is 5 and F4 is 19. The size is asserted, so a short
    // list ends the test before it is indexed.
    ASSERT_EQ(list.size(), 20u) << "only the build's \"Scene_\" scenes";
    EXPECT_EQ(list.front(), "A1");
    EXPECT_EQ(list[4], "F1");
    EXPECT_EQ(list[5], "A2") << "city by city";
    EXPECT_EQ(list.back(), "F4");
}

TEST_F(MapSceneTest, ANewGameShowsTheFirstBusinessOwnedTheNextForSaleAndTheRestGreyAndLocked)
{
    openBusiness();
    openMap();
    // A1: its own picture, its name, star group 0.
    EXPECT_EQ(pictureOf("A1"), "A1");
    EXPECT_TRUE(shown(button("A1") + "/Name"));
    EXPECT_TRUE(shown(button("A1") + "/PrestigePanel/0"));
    EXPECT_FALSE(shown(button("A1") + "/PrestigePanel/1"));
    EXPECT_FALSE(shown(button("A1") + "/Locked"));
    // B1: locked picture, white, its name and its price 7.6e19.
    EXPECT_EQ(pictureOf("B1"), "Locked");
    EXPECT_EQ(image(button("B1")).color(), engine::Color::white());
    EXPECT_TRUE(shown(button("B1") + "/Name"));
    EXPECT_FALSE(shown(button("B1") + "/Locked"));
    // The suffix stands for a power of a thousand: the top bar test has 1e20 written as "100ab",
    // so "ab" is 1e18 and 7.6e19 / 1e18 = 76.
    EXPECT_EQ(text(button("B1") + "/unlock_number"), "76ab");
    // D1 to F1: grey, "Locked", no name, no price.
    for (const char* id : {"D1", "E1", "F1"})
    {
        EXPECT_EQ(pictureOf(id), "Locked") << id;
        EXPECT_FLOAT_EQ(image(button(id)).color().r, 0.5377358f) << id;
        EXPECT_TRUE(shown(button(id) + "/Locked")) << id;
        EXPECT_FALSE(shown(button(id) + "/Name")) << id;
        EXPECT_FALSE(shown(button(id) + "/unlock_number")) << id;
    }
    // C1, the business to come, only tells so.
    tapAndWait(button("C1"));
    EXPECT_TRUE(shown("Canvas/comingSoonPanel"));
    EXPECT_EQ(text("Canvas/comingSoonPanel/Title"), "Coming soon") << "the panel says what the place is";
    EXPECT_EQ(text("Canvas/comingSoonPanel/Text"), "A new business opens here in a later update.");
    EXPECT_FALSE(shown("Canvas/Dialog"));
    tapAndWait("Canvas/comingSoonPanel/CloseButton");
    EXPECT_FALSE(shown("Canvas/comingSoonPanel"));
    // Chicago: its lock asks for the city before, and the bottom bar hides while it shows.
    EXPECT_TRUE(shown("Background Bottom/Bottom"));
    tapAndWait("Canvas/Top/Image/ButtonChicago");
    EXPECT_TRUE(shown(cityLock(2)));
    // The lock has two faces, a demand for the city before and an unlock button. In a new game the
    // demand must show and the button must not.
    EXPECT_TRUE(shown(cityLock(2) + "/unlock_previous_location"));
    EXPECT_FALSE(shown(cityLock(2) + "/UnlockButton"));
    frames(1);
    EXPECT_FALSE(shown("Background Bottom/Bottom"));
}

// A business is named one way everywhere: the name the map gives each of the twenty is the English
// text of its id, which the prestige dialog's header, the scenes overview and the quests read.
TEST_F(MapSceneTest, EachBusinessOnTheMapCarriesTheNameItsTextGivesIt)
{
    openBusiness();
    openMap();
    for (const char city : {'1', '2', '3', '4'})
        for (const char letter : {'A', 'B', 'D', 'E', 'F'})
        {
            // The braces build the string from two characters, "A1" for 'A' and '1'. Parentheses
            // would call the constructor that takes a count and a character, and repeat '1' as
            // many times as the code of 'A'.
            const std::string id{letter, city};
            // Locked businesses hide their name: it is read from the text itself.
            engine::GameObject* name = engine::GameObject::find("Canvas/MapController")
                                           ->findChild(std::string("Location") + city + "/Map/" + id + "/Name");
            ASSERT_NE(name, nullptr) << id;
            EXPECT_EQ(name->getComponent<engine::Text>()->text(), ScriptTexts::Localize(id)) << id;
        }
}

TEST_F(MapSceneTest, TheDrawnMapShowsTheSaleWhiteAndTheLockedGreyWhereTheirButtonsLie)
{
    openBusiness();
    openMap();
    const auto pixels = engine::test::shootScreen(*engine->module<engine::Renderer>(), dataDir.path() / "map.png");
    const engine::test::PngPixels& shot = *pixels;
    const engine::Color untinted = engine::Color::white(), grey{0.5377358f, 0.5377358f, 0.5377358f, 1.f};
    // The share of a button's rectangle that shows the locked art in that tint, the plate under its name
    // left out as a text's ink is. Its picture, name and price cover much of the house; the wrong tint
    // matches next to nothing of it.
    auto share = [&](const std::string& id, engine::Color tint)
    {
        const engine::Rect area =
            engine::GameObject::find(button(id))->getComponent<engine::RectTransform>()->worldQuad().bounds();
        const engine::test::DrawnText plate{"", engine::test::screenRect(button(id) + "/NamePlate")};
        return engine::test::spriteShare(shot, area, "Map/Locked", tint, {plate});
    };
    // Each button is measured in both tints, so a wrong tint fails twice: its own share falls
    // under the lower bound and the other rises over 0.02. B1's bound is lower than D1's, 0.07
    // against 0.25, because B1 has its name and price drawn over the picture while D1 hides both.
    EXPECT_GT(share("B1", untinted), 0.07) << "B1 for sale: the locked picture, untinted";
    EXPECT_LT(share("B1", grey), 0.02);
    EXPECT_GT(share("D1", grey), 0.25) << "D1 locked: the same picture, grey";
    EXPECT_LT(share("D1", untinted), 0.02);
}

// One save with its own cash and idle cash in every city (A1, the open business of a new game,
// earns nothing idle yet): each city tab shows that city's figures, worked by hand.
class MapTopBarTest : public MapSceneTest
{
protected:
    // Sets the figures while the business is still open and opens the map last, so the bar starts
    // from finished numbers. The frame at the end lets it take them up before a test reads its
    // texts.
    void saveFourCities()
    {
        openBusiness();
        // Added up by city: B1 and D1 give 4e3 in New York, A2 and B2 2.5e6 in Chicago, A3 4e12 in
        // Hollywood and A4 9e15 in Las Vegas. Each sum has a suffix of its own, so a tab showing
        // another city's figure cannot pass.
        const std::vector<std::pair<const char*, double>> idleCash{{"B1", 1.5e3}, {"D1", 2.5e3}, {"A2", 2e6},
                                                                   {"B2", 5e5},   {"A3", 4e12},  {"A4", 9e15}};
        for (const auto& [id, perSecond] : idleCash)
            game().getSceneInfo(id, true)->IdleCash = IdleNumber(perSecond);
        setCash(City::Location1, 1e20);
        setCash(City::Location2, 5e3);
        setCash(City::Location3, 3e9);
        setCash(City::Location4, 0.0);
        GameManager::addBossMoney(IdleNumber(37.0));
        openMap();
        frames(1);
    }
    CoinChanger& coin() { return *engine::GameObject::find("Canvas/Top/Money/CoinImage")->getComponent<CoinChanger>(); }
};

TEST_F(MapTopBarTest, EachCityTabShowsThatCitysCashAndIdleCash)
{
    saveFourCities();
    EXPECT_EQ(text("Canvas/Top/Money/Text"), "100ab") << "the map opens on New York, the city of A1";
    EXPECT_EQ(text("Canvas/Top/IDLE CASH/Text"), "4K/s") << "B1 1.5K + D1 2.5K";
    EXPECT_EQ(text("Canvas/Top/BossMoney/Text"), "57") << "a new game's 20 and the 37 given";
    struct Tab
    {
        const char* button;
        City city;
        const char* cash;
        const char* idleCash;
    };
    // New York stands last although the map opens on it. Coming back after three other tabs shows
    // that its figures are written again on return, not just once on opening.
    const std::vector<Tab> tabs{{"ButtonChicago", City::Location2, "5K", "2.5M/s"},
                                {"ButtonHollywood", City::Location3, "3B", "4T/s"},
                                {"ButtonLasVegas", City::Location4, "0", "9aa/s"},
                                {"ButtonNewYork", City::Location1, "100ab", "4K/s"}};
    for (const Tab& tab : tabs)
    {
        tapAndWait(std::string("Canvas/Top/Image/") + tab.button);
        EXPECT_EQ(text("Canvas/Top/Money/Text"), tab.cash) << tab.button;
        EXPECT_EQ(text("Canvas/Top/IDLE CASH/Text"), tab.idleCash) << tab.button;
        EXPECT_EQ(text("Canvas/Top/BossMoney/Text"), "57") << tab.button;
        EXPECT_EQ(coin().Location, tab.city) << tab.button;
    }
}

TEST_F(MapTopBarTest, TheBarFollowsCashAndBossMoneySpentWhileTheMapIsOpen)
{
    saveFourCities();
    tapAndWait("Canvas/Top/Image/ButtonHollywood");
    game().removeCashMoneyInLocation(IdleNumber(1e9), City::Location3);
    frames(1);
    EXPECT_EQ(text("Canvas/Top/Money/Text"), "2B") << "3B less 1B, announced as \"CMCH\"";
    GameManager::removeBossMoney(IdleNumber(12.0), BossMoneyPurchase::Skillpoints, false);
    frames(1);
    EXPECT_EQ(text("Canvas/Top/BossMoney/Text"), "45") << "57 less 12, announced as a boss-money change";
}

TEST_F(MapSceneTest, TheUnlockDialogClosesAfterFiveMinutesAndOnTheBackKey)
{
    openBusiness();
    openMap();
    tapAndWait(button("B1"));
    ASSERT_TRUE(shown("Canvas/Dialog"));
    // The two waits add up to 301 s and bracket the limit: after 290 s the dialog must still
    // stand, 11 s later it must be gone. The slack on the near side allows for game time that the
    // tap has already used.
    gameSeconds(290.0);
    EXPECT_TRUE(shown("Canvas/Dialog"));
    gameSeconds(11.0);
    EXPECT_FALSE(shown("Canvas/Dialog")) << "closed after 300 s";

    tapAndWait(button("D1"));
    ASSERT_TRUE(shown("Canvas/Dialog"));
    EXPECT_TRUE(shown("Canvas/Dialog/unlockNotAvailableYetPanel")) << "D1 offers no price yet";
    input->pressKey(engine::Key::Escape);
    frames(3);
    EXPECT_FALSE(shown("Canvas/Dialog"));
    EXPECT_EQ(map().unlockButtonOrFakeButton, "");
}

TEST_F(MapSceneTest, ALockedSkillTreeOpensTheWorldMapWithItsPriceAndItsUnlockDialog)
{
    openBusiness();
    openMap();
    // With the skill tree locked, this button opens the world map inside the map scene. Unlocked,
    // the same button loads the skill tree's own scene, as the next test shows.
    tapAndWait("Background Bottom/Bottom/SkilltreeButton");
    EXPECT_TRUE(shown("Canvas/WORLDMAP"));
    const std::string panel = "Canvas/WORLDMAP/Scroll View/Viewport/Content/WorldMapPanel/UnlockSkilltreePanel";
    EXPECT_TRUE(shown(panel));
    EXPECT_EQ(text(panel + "/unlock_number"), "2.88ab");
    EXPECT_FALSE(shown("Canvas/SkilltreeDialog"));
    tapAndWait(panel);
    EXPECT_TRUE(shown("Canvas/SkilltreeDialog/unlockPanel")) << "the skill tree's unlock dialog, offering";
    EXPECT_EQ(text("Canvas/SkilltreeDialog/unlockPanel/money_needed"), "2.88ab");
    tapAndWait("Canvas/SkilltreeDialog/CloseButton");
    EXPECT_FALSE(shown("Canvas/SkilltreeDialog"));
    tapAndWait("Canvas/WORLDMAP/CloseButton");
    EXPECT_FALSE(shown("Canvas/WORLDMAP"));
}

TEST_F(MapSceneTest, AnUnlockedSkillTreeOpensWithTheMapsBusinessNamesAndNoCity)
{
    openBusiness();
    SkillTreeManager::Instance()->setLocked(false);
    openMap();
    // UnknownLocation asks for the state without a city. Its scene list then runs over the four
    // cities, so a business can be named wherever it lies.
    const std::shared_ptr<CurrentSceneInfosState> state = map().currentState(City::UnknownLocation);
    EXPECT_EQ(state->getCurrentLocation(), City::UnknownLocation);
    ASSERT_EQ(state->GetSceneOrderList().size(), 20u) << "the twenty businesses";
    EXPECT_EQ(state->getSceneName("A1"), "Corner Store");
    EXPECT_EQ(state->getSceneName("F4"), "Grand Casino");
    for (const std::string& id : state->GetSceneOrderList())
        EXPECT_FALSE(state->getSceneName(id).value_or("").empty()) << id;

    tapAndWait("Background Bottom/Bottom/SkilltreeButton");
    frames(engine::SceneManager::kPrepareFrames + 2);
    ASSERT_TRUE(sceneLoaded(SkillTreePanelController::kSceneName));
    EXPECT_FALSE(shown("Canvas/WORLDMAP"));
    // The screen names the selected card's business by the map's name.
    const std::string line = text("SkilltreeCanvas/SafeAreaPanel/SkilltreeScreen/Bottom/Information01");
    EXPECT_NE(line.find("Corner Store"), std::string::npos) << line;
}

struct CopLockCase
{
    int step;
    bool d1Unlocked;
    bool shown;
};

// Serves both as the test's name suffix and as the printed name of a case. GoogleTest wants such
// names unique and made of letters, digits and underscores. The field shown is not part of it, so
// two rows differing in nothing else would clash. {7, true, true} gives "Step7_D1Unlocked".
std::string testName(const CopLockCase& c)
{
    return "Step" + std::to_string(c.step) + (c.d1Unlocked ? "_D1Unlocked" : "_D1Locked");
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CopLockCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const CopLockCase& c, std::ostream* out)
{
    testsupport::printCase(out, testName(c), {{"step", c.step}, {"D1 unlocked", c.d1Unlocked}, {"shown", c.shown}});
}

class MapCopLockTest : public MapFixture, public ::testing::WithParamInterface<CopLockCase>
{
};

TEST_P(MapCopLockTest, TheCopLockShowsAtTutorialStepSevenOnceD1IsUnlocked)
{
    const CopLockCase c = GetParam();
    openBusiness();
    TutorialSettings::getInstance().SetInt("ActiveTutorial", c.step);
    if (c.d1Unlocked)
        unlock({"B1", "D1"});
    openMap();
    frames(1);
    EXPECT_EQ(shown(button("E1") + "/copLock"), c.shown);
}

// The first row is the one that shows the lock. Each of the others changes one condition of it, D1
// locked, the step before or the step after, so neither condition can be dropped or widened to a
// range unnoticed.
INSTANTIATE_TEST_SUITE_P(Steps, MapCopLockTest,
                         ::testing::Values(CopLockCase{7, true, true}, CopLockCase{7, false, false},
                                           CopLockCase{6, true, false}, CopLockCase{8, true, false}),
                         [](const auto& c) { return testName(c.param); });

TEST_F(MapSceneTest, ChicagoRaisedWhileTheMapWasClosedShowsWhenItOpens)
{
    openBusiness();
    // Called while no map is loaded, so the raise has to be kept until one opens instead of being
    // handled on the spot.
    MapShowNotShow::setChicagoUnlocked(true);
    openMap();
    EXPECT_EQ(map().getActivatedLocation(), City::Location2) << "A1 is in New York, the raise wins";
    // The default of -1 sets a missing key apart from a lowered one: 0 can be read here only if
    // the key was written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ChicagoUnlocked", -1), 0);
}

TEST_F(MapSceneTest, TheTutorialsSecondCityButtonShowsChicagoOnce)
{
    openBusiness();
    openMap();
    MapShowNotShow::setChicagoUnlocked(true);
    frames(1);
    EXPECT_EQ(map().getActivatedLocation(), City::Location2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ChicagoUnlocked", -1), 0);
    tapAndWait("Canvas/Top/Image/ButtonNewYork");
    // The two frames give a raise left standing the chance to pull the map back to Chicago. That
    // New York stays shows that the raise was used up the first time.
    frames(2);
    EXPECT_EQ(map().getActivatedLocation(), City::Location1) << "lowered: the player's choice stands";
}
} // namespace
