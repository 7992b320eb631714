// Every screen of the game, opened the player's way (a tap on its button, or the game's own call
// for a screen that opens by itself), in each state that matters (a new game with nothing owned,
// a late game with everything owned, a locked feature), closes back to what was open before it:
// once with its own close button and once with the back key. A screen added to the build without
// a row here fails the registry check below.
#include "engine/core/DeviceClock.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Key.h"
#include "game/collection/ForgePanelController.h"
#include "game/foundation/BossMoneyDelivery.h"
#include "game/foundation/CongratulationsInfo.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IChestManager.h"
#include "game/foundation/IQuestManager.h"
#include "game/foundation/MessageSceneController.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/TutorialSettings.h"
#include "game/progression/BossMoneyDeliveryPanelController.h"
#include "game/progression/SkillTreeManager.h"
#include "game/shop/ShopItemsManager.h"
#include "platform/json/JsonRecord.h"
#include "support/CasePrinter.h"
#include "support/FrameLoop.h"
#include "support/GameScenes.h"
#include "tests/game/collection/CardFixture.h"
#include "tests/game/simulation/BusinessSceneFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{
const std::string kFloorGrid = "Canvas/ScrollView/ScrollContents/House/Hell/HellContent/HellFloorgrid/";
const std::string kFloor1 = kFloorGrid + "Floor -1/";
const std::string kMapSymbol = "Game_UI/Bottom/MapSymbol";
const std::string kCraft = "CraftCanvas/SafeAreaPanel/UIPanel/";

/// The New York story quest as the HUD asks for it: done, so the revolver and the crafting show.
class QuestsDone : public IQuestManager
{
public:
    std::optional<StoryQuestStep> activeStoryQuestNewYork() const override { return StoryQuestStep{1, 0}; }
};

enum class State
{
    NewGame,  // nothing owned, nothing bought
    LateGame, // cash, boss money, chests, card sets, worker cards, tickets, the skill tree
    Locked    // a feature not bought yet where it matters (the skill tree)
};

class ScreensFixture;
using Step = void (*)(ScreensFixture&);

struct ScreenCase
{
    const char* name;
    State state;
    /// The scene the last step opens.
    const char* scene;
    /// The player's taps from the first business; the last one opens the screen.
    std::vector<std::string> taps;
    /// The screen's own close button.
    std::string closeButton;
    /// For a screen that opens by itself: the game's call that opens it (after the taps).
    Step opensItself = nullptr;
    /// Objects below the screen that it must take the taps of.
    std::vector<std::string> covered = {};
    /// Game seconds a closing takes (a dialog that shows its payment before it goes).
    double closesAfter = 0.0;
    /// Game seconds the opening takes (a chest that opens before its cards show).
    double opensAfter = 0.0;
    /// The screen opens in place of the one the last tap was on, and closes back to what lay below that.
    bool replacesTheLast = false;
    /// What the state holds besides, set before the first tap (a screen's tutorial at its first hint).
    Step given = nullptr;
    /// A hint panel of the screen's tutorial that shows over it once open.
    std::string hint = {};
};

void PrintTo(const ScreenCase& c, std::ostream* out)
{
    testsupport::printCase(out, c.name, {{"scene", c.scene}, {"close", c.closeButton}});
}

class ScreensFixture : public BusinessSceneFixture
{
public:
    void open(const std::string& scene) { SceneChangeManager::find()->LoadSceneAdditive(scene); }
    /// The player's first boss-money spend of a game: the first locked floor unlocked for boss money.
    void spendBossMoneyTheFirstTime()
    {
        ShopItemsManager::state().oneTimeOfferActivated = false; // each way is a game's first spend
        for (int floor = 2; floor <= 30; ++floor)
        {
            const std::string button =
                kFloorGrid + "Floor -" + std::to_string(floor) + "/FloorLockedSymbol/UnlockPanel/UnlockWithSCButton";
            if (shownNow(button))
            {
                const engine::TapResult result = tap(button);
                EXPECT_TRUE(result.clicked()) << button << " hit " << result.hitPath;
                return;
            }
        }
        ADD_FAILURE() << "no locked floor to unlock";
    }

protected:
    ScreensFixture() { Service<IQuestManager>::install(_quests); }
    ~ScreensFixture() override { Service<IQuestManager>::uninstall(_quests); }

    /// The files of the state, then the first business with the state in memory.
    void prepare(State state)
    {
        _state = state;
        if (state == State::LateGame)
        {
            using namespace cardtest;
            writeCardFile(dataDir.path(), {{"savedCardList", copiesOf(entry(3, 1, 0), 3)},
                                           {"savedCardsWithoutCopies", {entry(8, 1, 1, 17, true)}}});
            ShopItemsData member; // a club member: the club's button shows
            member.corvasoClubActive = true;
            member.revolverTickets = 5;
            dataDir.write("ShopItems.json", platform::JsonRecord::write(member));
        }
        engine::PlayerPrefs::SetInt(ForgePanelController::kForgeTutorialPref, 1); // read before
        openBusiness();
        holdState();
    }
    /// The first business again, as a new start of the way to a screen.
    void reopenBusiness()
    {
        engine->scenes().loadScene(businessScene);
        frames(engine::SceneManager::kPrepareFrames + 2);
        gameSeconds(0.6);
        holdState();
    }
    static bool shownNow(const std::string& path)
    {
        engine::GameObject* object = engine::GameObject::find(path);
        return object && object->activeInHierarchy();
    }
    /// The scenes loaded now, bottom first.
    std::vector<std::string> stack() const { return ravelwick::test::loadedScenes(*engine); }
    void settle()
    {
        frames(engine::SceneManager::kPrepareFrames + 3);
        gameSeconds(0.6);
    }
    /// Taps on the way to the screen (all but the last), each landing on what it names.
    void walk(const ScreenCase& c, size_t count)
    {
        for (size_t i = 0; i < count; ++i)
        {
            const engine::TapResult result = tap(c.taps[i]);
            ASSERT_TRUE(result.clicked()) << c.taps[i] << " hit " << result.hitPath;
            settle();
        }
    }
    /// Opens the screen from where the walk left off; returns what was open before it.
    std::vector<std::string> openScreen(const ScreenCase& c)
    {
        const std::vector<std::string> before = stack();
        if (c.opensItself)
            c.opensItself(*this);
        else
        {
            const engine::TapResult result = tap(c.taps.back());
            EXPECT_TRUE(result.clicked()) << c.taps.back() << " hit " << result.hitPath;
        }
        settle();
        gameSeconds(c.opensAfter);
        return before;
    }

private:
    /// What the state holds in memory of the open business: the tutorial done, and for a late game
    /// cash, boss money, chests, the skill tree and a prestige.
    void holdState()
    {
        TutorialSettings::getInstance().SetInt("A1", 40);
        if (_state == State::LateGame)
        {
            game().addCashMoney(IdleNumber(1e30));
            GameManager::addBossMoney(100000);
            for (int rarity = 0; rarity < 4; ++rarity)
                Service<IChestManager>::get().addChest(rarity);
            SkillTreeManager::Instance()->setLocked(false);
            game().getSceneInfo("A1", true)->PrestigeCounter = 1; // the quests open from a prestige on
        }
        if (_state == State::Locked)
            SkillTreeManager::Instance()->setLocked(true);
        gameSeconds(0.6);
    }

    QuestsDone _quests;
    State _state = State::NewGame;
};

class EveryScreenCloses : public ScreensFixture, public ::testing::WithParamInterface<ScreenCase>
{
};

TEST_P(EveryScreenCloses, WithItsOwnCloseButtonAndWithTheBackKey)
{
    const ScreenCase& c = GetParam();
    prepare(c.state);
    if (c.given)
        c.given(*this);
    const size_t walked = c.opensItself ? c.taps.size() : c.taps.size() - 1;
    for (const bool backKey : {false, true})
    {
        SCOPED_TRACE(backKey ? "the back key" : "the close button");
        if (backKey)
            reopenBusiness();
        ASSERT_NO_FATAL_FAILURE(walk(c, walked));
        const std::vector<std::string> before = openScreen(c);
        ASSERT_TRUE(sceneLoaded(c.scene)) << "the way did not open it";
        if (!c.hint.empty())
        {
            ASSERT_TRUE(shownNow(c.hint)) << "the tutorial's hint does not show";
        }
        ASSERT_NE(stack(), before);
        for (const std::string& below : c.covered)
        {
            const engine::TapResult result = tap(below);
            EXPECT_NE(result.handlerPath, below) << below << " took a tap through the screen";
            settle();
        }
        ASSERT_TRUE(sceneLoaded(c.scene)) << "a tap below closed it";
        if (backKey)
            input->pressKey(engine::Key::Escape);
        else
        {
            const engine::TapResult result = tap(c.closeButton);
            ASSERT_TRUE(result.clicked()) << c.closeButton << " hit " << result.hitPath;
            EXPECT_EQ(result.handlerPath, c.closeButton) << "another object took the tap";
        }
        settle();
        gameSeconds(c.closesAfter);
        std::vector<std::string> below = before;
        if (c.replacesTheLast)
            below.pop_back();
        EXPECT_EQ(stack(), below) << "the screen did not close back to what was open before it";
    }
}

void congratulate(ScreensFixture&)
{
    SceneChangeManager::find()->LoadCongratulationScene(CongratulationsInfo("BossMoney", 10));
}

/// A bought delivery due since yesterday, as the business's delivery check opens it.
void deliver(ScreensFixture&)
{
    const int64_t day = 864000000000; // ticks
    const int64_t now = engine::DeviceClock::now();
    SceneChangeManager& scenes = *SceneChangeManager::find();
    scenes.startRoutine(scenes.LoadSceneAndStartDialog<BossMoneyDeliveryPanelController, BossMoneyDelivery>(
        BossMoneyDeliveryPanelController::kSceneName, BossMoneyDelivery(now + 20 * day, now - day, 10, false, false)));
}

void spendBossMoney(ScreensFixture& t)
{
    t.spendBossMoneyTheFirstTime();
}

/// A player who has opened a card set and not begun the crafting tutorial: its intro panel shows.
void craftingTutorialAtItsIntro(ScreensFixture&)
{
    engine::PlayerPrefs::SetInt("FirstCardsetToOpen", 1);
    TutorialSettings::getInstance().SetInt("CardCraftingTut", 0);
}

void showMessage(ScreensFixture&)
{
    MessageSceneController::startMessageScene(*SceneChangeManager::find(), "The skill tree is locked");
}

template <const char* Scene> void openItself(ScreensFixture& t)
{
    t.open(Scene);
}

constexpr char kWelcomeBack[] = "WelcomeBackScene";
constexpr char kCashBoost[] = "CashBoostScene";
constexpr char kDon[] = "DonBonusScene";
constexpr char kFeedback[] = "FeedbackScene";
constexpr char kNotEnoughBossMoney[] = "NotEnoughBossMoney";
constexpr char kNotEnoughMoney[] = "NotEnoughMoney";
// The cash triggers of the businesses load the tutorial scenes additively, as here.
constexpr char kTutorialNewYork[] = "TutorialScene";
constexpr char kTutorialChicago[] = "TutorialSceneChicago";

const std::string kMapButton = "Canvas/MapController/Location1/Map/A1";

const ScreenCase kScreens[] = {
    {"IdleOverview",
     State::NewGame,
     "IdleOverviewScene",
     {"Game_UI/Bottom/IdleOverviewButton"},
     "IdleOverviewCanvas/SafeAreaPanel/IdleOverviewPanel/TitlePanel/ExitButton"},
    {"LevelUp",
     State::NewGame,
     "LevelScene",
     {kFloor1 + "LevelButton"},
     "PanelCanvas/SafeAreaPanel/LevelPopupPanel/ExitButton"},
    {"Managers",
     State::NewGame,
     "RecruitManagerScene",
     {kFloor1 + "Manager"},
     "RecruitCanvas/SafeAreaPanel/RecruitManagerPanel/TitlePanel/ExitButton"},
    {"BoostInventory",
     State::NewGame,
     "BoostInventoryScene",
     {"Game_UI/Bottom/BaseBoostSymbol"},
     "BoostInventoryCanvas/SafeAreaPanel/BoostInventoryPanel/TitlePanel/ExitButton"},
    {"X2Boost",
     State::NewGame,
     "BoostScene",
     {"Game_UI/Bottom/BoostButton/Button"},
     "BoostCanvas/SafeAreaPanel/BoostPanel/Window/TopBarHolder/CloseButton"},
    {"Calendar",
     State::NewGame,
     "DailyRewards",
     {"Game_UI/DailyRewardButton"},
     "DailyRewardsCanvas/SafeAreaPanel/DailyRewardsPanel/Close_Button"},
    {"ChestsEmpty",
     State::NewGame,
     "ChestInventory",
     {"Game_UI/ChestInventory"},
     "ChestUICanvas/SafeAreaPanel/ExitButton"},
    {"ChestsFull",
     State::LateGame,
     "ChestInventory",
     {"Game_UI/ChestInventory"},
     "ChestUICanvas/SafeAreaPanel/ExitButton",
     nullptr,
     {"Game_UI/Settings Button", "Game_UI/DailyRewardButton"}},
    {"ChestDraw",
     State::LateGame,
     "ChestScene",
     {"Game_UI/ChestInventory", "ChestUICanvas/SafeAreaPanel/ChestPrefab"},
     "ChestSceneCanvas/SafeAreaPanel/ChestPanel/Top Nav/ExitButton",
     nullptr,
     {},
     0.0,
     1.5},
    {"CardsNone",
     State::NewGame,
     "ChestScene",
     {"Game_UI/CardSceneButton"},
     "ChestSceneCanvas/SafeAreaPanel/NoChestPanel/Box/ExitButton"},
    {"CardsOwned",
     State::LateGame,
     "ChestScene",
     {"Game_UI/CardSceneButton"},
     "ChestSceneCanvas/SafeAreaPanel/CardPanel/Top Nav/ExitButton"},
    {"CardsFromLevelUpNone",
     State::NewGame,
     "ChestScene",
     {kFloor1 + "LevelButton", "PanelCanvas/SafeAreaPanel/LevelPopupPanel/CardButton"},
     "ChestSceneCanvas/SafeAreaPanel/NoChestPanel/Box/ExitButton"},
    {"RevolverNoTicket",
     State::NewGame,
     "RevolverScene",
     {"Game_UI/Roulette"},
     "RevolverCanvas/SafeAreaPanel/RevolverPanel/TopNav/ExitButton"},
    {"RevolverTickets",
     State::LateGame,
     "RevolverScene",
     {"Game_UI/Roulette"},
     "RevolverCanvas/SafeAreaPanel/RevolverPanel/TopNav/ExitButton"},
    {"Quests",
     State::LateGame,
     "QuestScene",
     {"Game_UI/QuestButton"},
     "QuestCanvas/SafeAreaPanel/QuestPanel/TopBar/ExitButton"},
    {"Shop",
     State::NewGame,
     "ShopScene",
     {"Game_UI/Bottom/ShopSymbol"},
     "ShopCanvas/SafeAreaPanel/ShopPanel/Top Nav/Exit"},
    {"NotEnoughBossMoney",
     State::NewGame,
     kNotEnoughBossMoney,
     {},
     "NotEnoughBossMoneyCanvas/SafeAreaPanel/NotEnoughBossMoneyPanel/CloseButton",
     &openItself<kNotEnoughBossMoney>},
    {"NotEnoughMoney",
     State::NewGame,
     kNotEnoughMoney,
     {},
     "NotEnoughMoneyCanvas/SafeAreaPanel/NotEnoughMoneyPanel/Close_Button",
     &openItself<kNotEnoughMoney>},
    {"OneTimeOffer",
     State::LateGame,
     "OneTimeOffer",
     {},
     "OneTimeOfferCanvas/SafeAreaPanel/OneTimeOfferPanel/Exit",
     &spendBossMoney,
     {"Game_UI/Settings Button", kMapSymbol}},
    {"PlayerProfileNew",
     State::NewGame,
     "PlayerProfile",
     {"Game_UI/SocialButton"},
     "PlayerProfileCanvas/Exit",
     nullptr,
     {"Game_UI/Settings Button", kMapSymbol}},
    {"PlayerProfileLate", State::LateGame, "PlayerProfile", {"Game_UI/SocialButton"}, "PlayerProfileCanvas/Exit"},
    {"RestoreScore",
     State::NewGame,
     "RestoreScoreScene",
     {"Game_UI/Settings Button", "SettingsCanvas/Settings/Settings_UI/Scroll View/Viewport/Content/RestoreScore"},
     "RestoreScoreCanvas/SafeAreaPanel/RestoreScorePanel/Titel/ExitButton",
     nullptr,
     {"Game_UI/Settings Button", kMapSymbol},
     0.0,
     0.0,
     true},
    {"Settings",
     State::NewGame,
     "SettingsScene",
     {"Game_UI/Settings Button"},
     "SettingsCanvas/Settings/Settings_UI/TopBarHolder1/CloseButton"},
    {"Crafting",
     State::NewGame,
     "CardCraftScene",
     {"Game_UI/CardCraftButton"},
     "CraftCanvas/SafeAreaPanel/TopNavbar/ExitButton"},
    {"CraftingTutorial",
     State::NewGame,
     "CardCraftScene",
     {"Game_UI/CardCraftButton"},
     "CraftCanvas/SafeAreaPanel/TopNavbar/ExitButton",
     nullptr,
     {},
     0.0,
     0.0,
     false,
     &craftingTutorialAtItsIntro,
     "CraftCanvas/SafeAreaPanel/CraftingTutorial/TutorialPanel"},
    {"Posters",
     State::LateGame,
     "PosterScene",
     {"Game_UI/CardCraftButton", kCraft + "PosterButton"},
     "PosterCanvas/SafeAreaPanel/UIPanel/CardsSceneButton"},
    {"Forge",
     State::LateGame,
     "ForgeScene",
     {"Game_UI/CardCraftButton", kCraft + "ForgeButton"},
     "ForgeCanvas/SafeAreaPanel/ForgeContent/ExitButton"},
    {"WelcomeBack",
     State::NewGame,
     kWelcomeBack,
     {},
     "WelcomeBackCanvas/SafeAreaPanel/WelcomeBackPanel/ExitButton",
     &openItself<kWelcomeBack>},
    {"CashOffer",
     State::NewGame,
     kCashBoost,
     {},
     "CashBoostCanvas/SafeAreaPanel/CashBoostPanel/PanelImage/InfoPanel/MissOutButton",
     &openItself<kCashBoost>},
    {"DonOffer", State::NewGame, kDon, {}, "DonBonusCanvas/SafeAreaPanel/DonBonusPanel/ExitButton", &openItself<kDon>},
    {"Delivery",
     State::LateGame,
     "BossMoneyDelivery",
     {},
     "BossMoneyDeliveryCanvas/SafeAreaPanel/BossMoneyDeliveryPanel/CollectButton",
     &deliver,
     {},
     2.5},
    {"Club",
     State::LateGame,
     "CorvasoClubScene",
     {"Game_UI/ClubButton"},
     "CorvasoClubCanvas/SafeAreaPanel/CorvasoClubPanel/ExitButton"},
    {"Rating", State::NewGame, kFeedback, {}, "FeedbackCanvas/FeedbackPanel/CloseButton", &openItself<kFeedback>},
    {"Reward",
     State::NewGame,
     "Congratulations",
     {},
     "CongratulationsCanvas/CongratulationPanel/ExitButton",
     &congratulate},
    {"Message", State::NewGame, "MessageScene", {}, "MessageCanvas/SafeAreaPanel/MessagePanel/OKButton", &showMessage},
    {"Overview",
     State::NewGame,
     "ScenesOverviewScene",
     {kMapSymbol, "ScenesOverviewButton/Button"},
     "ScenesOverviewPanel/SafeAreaPanel/Panel/TitlePanel/ExitButton",
     nullptr,
     {"Background Bottom/Bottom/SkilltreeButton", "Background Bottom/Bottom/OpenWorldMapButton", kMapButton}},
    {"Prestige",
     State::LateGame,
     "PrestigeScene",
     {kMapSymbol, "ScenesOverviewButton/Button",
      "ScenesOverviewPanel/SafeAreaPanel/Panel/Scroll View/Viewport/PanelGrid/Card0/PrestigeButton"},
     "PrestigeCanvas/SafeAreaPanel/PrestigePanel/TitlePanel/ExitButton"},
    {"TutorialNewYork",
     State::NewGame,
     kTutorialNewYork,
     {},
     "TutorialSceneCanvas/IntroBarPanel/OkButton",
     &openItself<kTutorialNewYork>,
     {"Game_UI/Bottom/ShopSymbol", kFloor1 + "LevelButton"}},
    {"TutorialChicago",
     State::NewGame,
     kTutorialChicago,
     {},
     "TutorialSceneChicagoCanvas/IntroBarPanel/OkButton",
     &openItself<kTutorialChicago>,
     {"Game_UI/Bottom/ShopSymbol", kFloor1 + "LevelButton"}},
    {"TutorialExplanation",
     State::NewGame,
     "TutorialExplanation",
     {"Game_UI/TutorialExplanation"},
     "TutorialExplanationCanvas/SafeAreaPanel/ExplanationPanel/ExitButton",
     nullptr,
     {"Game_UI/Bottom/ShopSymbol", kFloor1 + "LevelButton"}},
    {"SkillTree",
     State::LateGame,
     "Skilltree",
     {kMapSymbol, "Background Bottom/Bottom/SkilltreeButton"},
     "SkilltreeCanvas/SafeAreaPanel/SkilltreeScreen/Top/CloseButton",
     nullptr,
     {"ScenesOverviewButton/Button", "Background Bottom/Bottom/OpenWorldMapButton", kMapButton}},
};

INSTANTIATE_TEST_SUITE_P(Screens, EveryScreenCloses, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<ScreenCase>& c) { return std::string(c.param.name); });

// The panels the map opens over itself close the same two ways, and while one is open the map's
// buttons below it take no tap.
struct MapPanelCase
{
    const char* name;
    State state;
    /// The taps on the map; the last one opens the panel.
    std::vector<std::string> taps;
    std::string panel;
    std::string closeButton;
};

void PrintTo(const MapPanelCase& c, std::ostream* out)
{
    testsupport::printCase(out, c.name, {{"panel", c.panel}, {"close", c.closeButton}});
}

class EveryMapPanelCloses : public ScreensFixture, public ::testing::WithParamInterface<MapPanelCase>
{
};

const std::string kMapBelow[] = {"ScenesOverviewButton/Button", "Background Bottom/Bottom/SkilltreeButton",
                                 "Background Bottom/Bottom/OpenWorldMapButton", kMapButton};

TEST_P(EveryMapPanelCloses, WithItsOwnCloseButtonAndWithTheBackKeyAndCoversTheMap)
{
    const MapPanelCase& c = GetParam();
    prepare(c.state);
    for (const bool backKey : {false, true})
    {
        SCOPED_TRACE(backKey ? "the back key" : "the close button");
        if (backKey)
            reopenBusiness();
        ASSERT_TRUE(tap(kMapSymbol).clicked());
        settle();
        ASSERT_TRUE(sceneLoaded("MapScene"));
        for (const std::string& step : c.taps)
        {
            const engine::TapResult result = tap(step);
            ASSERT_TRUE(result.clicked()) << step << " hit " << result.hitPath;
            settle();
        }
        ASSERT_TRUE(shownNow(c.panel)) << "the way did not open it";
        for (const std::string& below : kMapBelow)
        {
            const engine::TapResult result = tap(below);
            EXPECT_NE(result.handlerPath, below) << below << " took a tap through " << c.panel;
            settle();
        }
        ASSERT_TRUE(shownNow(c.panel)) << "a tap below closed it";
        EXPECT_EQ(stack(), std::vector<std::string>{"MapScene"});
        if (backKey)
            input->pressKey(engine::Key::Escape);
        else
        {
            ASSERT_TRUE(tap(c.closeButton).clicked()) << c.closeButton;
        }
        settle();
        EXPECT_FALSE(shownNow(c.panel)) << "still open";
        EXPECT_EQ(stack(), std::vector<std::string>{"MapScene"});
    }
}

const std::string kWorldPanel = "Canvas/WORLDMAP/Scroll View/Viewport/Content/WorldMapPanel/";

const MapPanelCase kMapPanels[] = {
    {"WorldMap",
     State::NewGame,
     {"Background Bottom/Bottom/OpenWorldMapButton"},
     "Canvas/WORLDMAP",
     "Canvas/WORLDMAP/CloseButton"},
    {"ComingSoon",
     State::NewGame,
     {"Canvas/MapController/Location1/Map/C1"},
     "Canvas/comingSoonPanel",
     "Canvas/comingSoonPanel/CloseButton"},
    {"UnlockABusiness",
     State::NewGame,
     {"Canvas/MapController/Location1/Map/B1"},
     "Canvas/Dialog",
     "Canvas/Dialog/CloseButton"},
    {"UserInfo", State::NewGame, {"Canvas/Top/InfoButton"}, "Canvas/InfoPanel", "Canvas/InfoPanel/CloseButton"},
    {"SkillTreeLocked",
     State::Locked,
     {"Background Bottom/Bottom/SkilltreeButton", kWorldPanel + "UnlockSkilltreePanel"},
     "Canvas/SkilltreeDialog",
     "Canvas/SkilltreeDialog/CloseButton"},
};

INSTANTIATE_TEST_SUITE_P(Panels, EveryMapPanelCloses, ::testing::ValuesIn(kMapPanels),
                         [](const ::testing::TestParamInfo<MapPanelCase>& c) { return std::string(c.param.name); });

TEST(EveryScreenClosesTable, HoldsEveryRegisteredScreen)
{
    std::set<std::string> rows;
    for (const ScreenCase& c : kScreens)
        rows.insert(c.scene);
    for (const std::string& name : testsupport::gameScenes())
    {
        const bool standsAlone =
            name.rfind("Scene_", 0) == 0 || name == "StartScene" || name == "EmptyScene" || name == "MapScene";
        if (!standsAlone)
        {
            EXPECT_TRUE(rows.count(name)) << name << " has no row";
        }
    }
}
} // namespace
