// The scenes overview opened the way the map opens it (a snapshot of the scene records and the city
// to show, handed to "ScenesOverviewScene"): its cards, the city's totals, the prestige marks of
// businesses whose next prestige their city can pay, and the prestige buttons.
#include "game/foundation/CurrentSceneInfosState.h"
#include "game/foundation/IMapController.h"
#include "game/foundation/IPrestige.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/interface/ScenesOverviewPanelController.h"
#include "tests/game/interface/HudFixture.h"
#include "tests/game/interface/ScreenshotChecks.h"

namespace
{
using interfacetest::HudFixture;
using City = GameManager::Location;

// kGrid is put together from kPanel at start-up, and objects of one file are initialised in the
// order they are defined, so kPanel has to stay first.
const std::string kPanel = "ScenesOverviewPanel/SafeAreaPanel/Panel";
const std::string kGrid = kPanel + "/Scroll View/Viewport/PanelGrid";

/// The first price of the prestige table for the Chicago businesses A and B.
class PrestigeTable : public IPrestige
{
public:
    std::vector<double> getPrestigeCostsListForScene(const std::string& sceneId) const override
    {
        if (sceneId == "A2")
            return {2.79e22};
        if (sceneId == "B2")
            return {1.7e26};
        return {};
    }
};

// The records and the cash are set first and openOverview is called last, because it gathers the
// state the dialog is to show. New figures need closeOverview and another openOverview.
class ScenesOverviewTest : public HudFixture
{
protected:
    void SetUp() override
    {
        Service<IPrestige>::install(prices);
        openBusiness();
    }
    // prices is a member of the fixture, so it is taken out here while it still exists.
    void TearDown() override { Service<IPrestige>::uninstall(prices); }

    void unlock(const std::string& id, double idleCash)
    {
        // The record is used without a null check, so getSceneInfo with true has to hand one back
        // even for a business not opened yet.
        game().getSceneInfo(id, true)->IdleCash = IdleNumber(idleCash);
    }
    void openOverview(City city)
    {
        // Names go in for the businesses of all cities, so the dialog itself has to pick those of
        // the city. The made-up names make the card texts easy to foresee: A1 becomes Business A1.
        std::vector<SceneMapInfo> names;
        for (const std::string& id : IMapController::businessSceneIds())
            names.push_back({id, "Business " + id});
        auto state = std::make_shared<CurrentSceneInfosState>(
            names, game().getSceneInfos(), std::vector<std::string>{"New York", "Chicago", "Hollywood", "Las Vegas"},
            city);
        SceneChangeManager* scenes = SceneChangeManager::find();
        // The load is a routine that runs over several frames, so the scene is looked for only
        // after the frames below. A failed ASSERT ends just this helper, not the test that called
        // it.
        scenes->startRoutine(scenes->LoadSceneAndStartDialog<void, std::shared_ptr<CurrentSceneInfosState>>(
            ScenesOverviewPanelController::kSceneName, std::move(state)));
        frames(engine::SceneManager::kPrepareFrames + 3);
        ASSERT_TRUE(sceneLoaded(ScenesOverviewPanelController::kSceneName));
    }
    void closeOverview()
    {
        // Waits out the click debounce, which would otherwise swallow the tap.
        gameSeconds(0.6);
        ASSERT_TRUE(tap(kPanel + "/TitlePanel/ExitButton").clicked());
        frames(engine::SceneManager::kPrepareFrames + 3);
        ASSERT_FALSE(sceneLoaded(ScenesOverviewPanelController::kSceneName));
    }
    // Null past the last child or when there is no grid, which ends the loop in shownCards.
    // cardText and marked use the result unchecked, so their index has to exist.
    engine::GameObject* card(size_t i)
    {
        engine::GameObject* grid = engine::GameObject::find(kGrid);
        return grid && i < grid->childCount() ? grid->child(i) : nullptr;
    }
    int shownCards()
    {
        int n = 0;
        for (size_t i = 0; card(i); ++i)
            n += card(i)->activeSelf() ? 1 : 0;
        return n;
    }
    std::string cardText(size_t i, const char* name) { return text(card(i)->path() + "/" + name); }
    bool marked(size_t i) { return card(i)->findChild("ExclamationMark")->activeSelf(); }

    PrestigeTable prices;
};

TEST_F(ScenesOverviewTest, NewYorkShowsItsFourBusinessesWithTheirSum)
{
    // A1 is the business openBusiness opened, so it needs no unlock and adds 0. Cards 0 to 3 are
    // then A1, B1, D1 and E1, and their sum of 1350.5 is 1.3505K, shown with one decimal as 1.4K.
    unlock("B1", 100.0);
    unlock("D1", 250.5);
    unlock("E1", 1000.0);
    unlock("A2", 5.0); // another city's business is not listed
    openOverview(City::Location1);
    ASSERT_EQ(shownCards(), 4);
    EXPECT_EQ(cardText(0, "Name"), "Business A1");
    EXPECT_EQ(cardText(1, "Name"), "Business B1");
    EXPECT_EQ(cardText(3, "Name"), "Business E1");
    EXPECT_EQ(cardText(2, "IdleCashValue"), "250.5/s");
    EXPECT_EQ(cardText(0, "UnlockedFloorsValue"), "1") << "the open business counts its first floor";
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(cardText(i, "X2BoostValue"), "None") << "no x2 boost runs in " << i;
    // 0 + 100 + 250.5 + 1000 = 1350.5 per second.
    EXPECT_EQ(text(kPanel + "/TotalsPanel/TotalIdleCashPanel/Value"), "1.4K/s");
}

TEST_F(ScenesOverviewTest, ChicagoMarksTheBusinessesItsOwnCashCanPrestige)
{
    unlock("A2", 0.0);
    unlock("B2", 0.0);
    game().setCashMoney(City::Location2, IdleNumber(2e26)); // A2 costs 2.79e22, B2 1.7e26
    openOverview(City::Location2);
    ASSERT_EQ(shownCards(), 2);
    EXPECT_TRUE(marked(0));
    EXPECT_TRUE(marked(1));
    closeOverview();

    // New York now has far more than both prices and Chicago only 10, below even the 2.79e22 of
    // A2, so marks taken from the wrong city's cash would still be on.
    game().setCashMoney(City::Location1, IdleNumber(1e30));
    game().setCashMoney(City::Location2, IdleNumber(10.0));
    openOverview(City::Location2);
    EXPECT_FALSE(marked(0)) << "New York's cash pays no Chicago prestige";
    EXPECT_FALSE(marked(1));
    EXPECT_EQ(text(kPanel + "/TotalsPanel/TotalCashPanel/Value"), "10");
}

TEST_F(ScenesOverviewTest, TheDrawnOverviewShowsEachCardWithItsPictureFiguresAndMark)
{
    unlock("A2", 0.0);
    unlock("B2", 250.5);
    game().setCashMoney(City::Location2, IdleNumber(2e26));
    openOverview(City::Location2);
    ASSERT_EQ(shownCards(), 2);
    const interfacetest::Screenshot screen =
        interfacetest::takeScreenshot(*engine, dataDir.path(), "scenes_overview.png");
    EXPECT_EQ(screen.overlaps(), "");
    EXPECT_TRUE(screen.shows(kPanel + "/TotalsPanel/TotalIdleCashPanel/Value", "250.5/s"));
    EXPECT_GT(screen.fill(kPanel + "/TotalsPanel/TotalCashPanel/CoinImage"), 0.8);
    const char* names[] = {"Business A2", "Business B2"};
    for (size_t i = 0; i < 2; ++i)
    {
        const std::string c = card(i)->path();
        // The card needs only half of its rectangle in its own colour, since its picture, button
        // and mark lie on top of it.
        EXPECT_GT(screen.fill(c), 0.5) << c;
        EXPECT_GT(screen.fill(c + "/SceneImage"), 0.8) << c << ": the business's picture";
        EXPECT_TRUE(screen.shows(c + "/Name", names[i])) << c;
        EXPECT_TRUE(screen.shows(c + "/PrestigeButton", "Prestige")) << c;
        EXPECT_GT(screen.fill(c + "/ExclamationMark"), 0.8) << c << ": the prestige mark";
    }
    EXPECT_TRUE(screen.shows(card(1)->path() + "/IdleCashValue", "250.5/s"));
}

TEST_F(ScenesOverviewTest, ACityWithoutAnUnlockedBusinessShowsNoCard)
{
    // The one open business, A1, belongs to New York, so the third city has nothing to list.
    openOverview(City::Location3);
    EXPECT_EQ(shownCards(), 0);
}

TEST_F(ScenesOverviewTest, APrestigeButtonOpensThePrestigeDialogOfItsBusiness)
{
    unlock("B1", 100.0);
    openOverview(City::Location1);
    gameSeconds(0.6);
    // Card 1 is B1, after A1. The price table has nothing for B1, yet its button opens the dialog,
    // which shows its own name for the business and not the Business B1 handed to the overview.
    ASSERT_TRUE(tap(card(1)->path() + "/PrestigeButton").clicked());
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_TRUE(sceneLoaded(ScenesOverviewPanelController::kPrestigeScene));
    // The real prestige dialog, started with the card's business.
    EXPECT_EQ(text("PrestigeCanvas/SafeAreaPanel/PrestigePanel/PrestigeOverviewPanel/TitlePanel/Text"),
              "Prestige Laundromat");
}
} // namespace
