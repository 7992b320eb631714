// The login calendar "DailyRewards" over "Scene_A1", opened from the HUD's "DailyRewardButton" with
// the test clock: when a claim is ready, the track's reset after two days, the countdown, what the
// days pay, and that a claim survives a kill.
#include "game/simulation/BusinessSceneFixture.h"

#include "engine/anim/Animator.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/input/InputEvent.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/IBoostManager.h"
#include "game/foundation/IChestManager.h"
#include "game/foundation/IPosterCardSets.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/rewards/DailyReward.h"
#include "game/rewards/DailyRewardGlow.h"
#include "support/ui/ScreenCheck.h"
#include "support/ui/UiTestBed.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace
{
using engine::PlayerPrefs;
const std::string kWindow = DailyReward::kWindowPath;
const std::string kClaim = kWindow + "/ClaimButton";
const std::string kTiles = kWindow + "/" + DailyReward::kTilesPath;
const std::string kView = kWindow + "/Scroll View/Viewport";
constexpr int64_t kTicksPerSecond = 10'000'000;

class DailyRewardTest : public BusinessSceneFixture
{
protected:
    DailyRewardTest() { openBusiness(); }

    /// Stores a last claim `secondsAgo` before now and the track position.
    void lastClaimBefore(double secondsAgo, int numberOfRewards)
    {
        const int64_t ticks = engine::DeviceClock::now() - static_cast<int64_t>(secondsAgo * kTicksPerSecond);
        PlayerPrefs::SetString(DailyReward::kLastButtonClickKey, std::to_string(ticks));
        PlayerPrefs::SetInt(DailyReward::kNumberOfRewardsKey, numberOfRewards);
    }
    void openCalendar()
    {
        ASSERT_TRUE(tap(std::string("Game_UI/") + DailyRewardGlow::kObjectName).clicked());
        for (int i = 0; i < 100 && !sceneLoaded(DailyReward::kSceneName); ++i)
            frames(1);
        ASSERT_TRUE(sceneLoaded(DailyReward::kSceneName));
        gameSeconds(0.6); // past the click debounce
    }
    void closeCalendar()
    {
        ASSERT_TRUE(tap(kWindow + "/Close_Button").clicked());
        for (int i = 0; i < 100 && sceneLoaded(DailyReward::kSceneName); ++i)
            frames(1);
        ASSERT_FALSE(sceneLoaded(DailyReward::kSceneName));
        gameSeconds(0.6);
    }
    bool claimReady() { return engine::GameObject::find(kClaim)->getComponent<engine::Button>()->interactable(); }
    void claim()
    {
        ASSERT_TRUE(tap(kClaim).clicked());
        frames(2);
    }
    bool panelShown(const std::string& name)
    {
        engine::GameObject* panel = engine::GameObject::find(kWindow + "/" + name);
        return panel && panel->activeInHierarchy();
    }
    bool completed(int day)
    {
        return engine::GameObject::find(kTiles + "/Day" + std::to_string(day))->findChild("Completed")->activeSelf();
    }
    int ownedBoosts(const std::string& name)
    {
        for (const BoostInfo& boost : Service<IBoostManager>::get().availableBoostsList())
            if (boost.name == name)
                return boost.amount;
        return 0;
    }
};

struct Waiting
{
    double secondsSinceClaim;
    bool ready;
    int numberOfRewardsAfterOpening;
    const char* buttonText;
};

TEST_F(DailyRewardTest, AClaimIsReadyAfterADayAndTheTrackRestartsAfterTwo)
{
    const Waiting cases[] = {
        {86400.0 + 1.0, true, 3, "Collect"},
        {86400.0 - 1.0, false, 3, "0h 00m 01s "},
        // 1 h 2 min 3 s = 3,723 s before the day is over.
        {86400.0 - 3723.0, false, 3, "1h 02m 03s "},
        // Just after a claim: the seconds figure never reaches 60.
        {0.4, false, 3, "23h 59m 59s "},
        {47.0 * 3600.0, true, 3, "Collect"},
        {48.0 * 3600.0 + 1.0, true, 0, "Collect"},
    };
    for (const Waiting& c : cases)
    {
        SCOPED_TRACE(c.secondsSinceClaim);
        lastClaimBefore(c.secondsSinceClaim, 3);
        openCalendar();
        EXPECT_EQ(claimReady(), c.ready);
        EXPECT_EQ(PlayerPrefs::GetInt(DailyReward::kNumberOfRewardsKey), c.numberOfRewardsAfterOpening);
        EXPECT_EQ(text(kClaim + "/ButtonTime"), c.buttonText);
        EXPECT_EQ(text(kWindow + "/Day"), "Day " + std::to_string(c.numberOfRewardsAfterOpening + 1))
            << "the day a claim pays";
        closeCalendar();
    }
}

TEST_F(DailyRewardTest, AWaitingClaimBecomesReadyWhileTheCalendarIsOpen)
{
    lastClaimBefore(86400.0 - 1.0, 1);
    openCalendar();
    ASSERT_FALSE(claimReady());
    const int before = GameManager::getBossMoney();
    tap(kClaim); // not interactable: nothing is paid
    EXPECT_EQ(GameManager::getBossMoney(), before);
    clock->advance(2.0);
    frames(2);
    EXPECT_TRUE(claimReady());
    EXPECT_EQ(text(kClaim + "/ButtonTime"), "Collect");
}

TEST_F(DailyRewardTest, EachDayPaysItsRewardAndShowsItsPanel)
{
    IChestManager& chests = Service<IChestManager>::get();
    IPosterCardSets& cardSets = Service<IPosterCardSets>::get();
    IShopItemsManager& shop = Service<IShopItemsManager>::get();

    // Day 1: 10 boss money (every day's value is 10).
    lastClaimBefore(86401.0, 0);
    openCalendar();
    int bossMoney = GameManager::getBossMoney();
    int claims = DailyReward::dailyRewardCollect();
    claim();
    EXPECT_EQ(GameManager::getBossMoney(), bossMoney + 10);
    EXPECT_TRUE(panelShown("BossMoneyPanel"));
    EXPECT_EQ(text(kWindow + "/BossMoneyPanel/BossMoneyReceived"), "10");
    EXPECT_EQ(DailyReward::dailyRewardCollect(), claims + 1);
    EXPECT_EQ(PlayerPrefs::GetInt(DailyReward::kNumberOfRewardsKey), 1);
    EXPECT_FALSE(claimReady());
    EXPECT_TRUE(completed(1));
    EXPECT_FALSE(completed(2));
    ASSERT_TRUE(tap(kWindow + "/BossMoneyPanel/CloseButton").clicked());
    EXPECT_FALSE(panelShown("BossMoneyPanel"));
    closeCalendar();

    struct Day
    {
        int day;
        const char* panel;
        const char* panelText; // path in the window and its text, or nullptr
        const char* expectedText;
    };
    const Day days[] = {
        {3, "BoostsPanel", "BoostsPanel/DurationText", "1h2x"},
        {4, "TicketPanel", "TicketPanel/BonusText", "1"},
        {5, "ChestPanel", "ChestPanel/ChestText", "Common Chest"},
        {28, "CardPanel", "CardPanel/CardText", "Legendary Card Pack"},
    };
    for (const Day& d : days)
    {
        SCOPED_TRACE(d.day);
        lastClaimBefore(86401.0, d.day - 1);
        openCalendar();
        bossMoney = GameManager::getBossMoney();
        claims = DailyReward::dailyRewardCollect();
        const int boosts = ownedBoosts("1h2x");
        const int tickets = shop.getRevolverTickets();
        const int commonChests = chests.getChestInfo().CommonChests;
        const int legendarySets = cardSets.grantedCardSets(CardSetRarity::LEGENDARY);
        claim();
        EXPECT_TRUE(panelShown(d.panel));
        EXPECT_FALSE(panelShown("BossMoneyPanel"));
        EXPECT_EQ(text(kWindow + "/" + d.panelText), d.expectedText);
        EXPECT_EQ(DailyReward::dailyRewardCollect(), claims + 1);
        EXPECT_EQ(GameManager::getBossMoney(), bossMoney);
        EXPECT_EQ(ownedBoosts("1h2x"), boosts + (d.day == 3 ? 1 : 0));
        EXPECT_EQ(shop.getRevolverTickets(), tickets + (d.day == 4 ? 1 : 0));
        EXPECT_EQ(chests.getChestInfo().CommonChests, commonChests + (d.day == 5 ? 1 : 0));
        EXPECT_EQ(cardSets.grantedCardSets(CardSetRarity::LEGENDARY), legendarySets + (d.day == 28 ? 1 : 0));
        EXPECT_EQ(PlayerPrefs::GetInt(DailyReward::kNumberOfRewardsKey), d.day == 28 ? 0 : d.day);
        closeCalendar();
    }
}

TEST_F(DailyRewardTest, EachTileShowsWhatItsDayPays)
{
    openCalendar();
    const std::pair<int, const char*> tiles[] = {{1, "10"},    {3, "1h2x"},  {4, "Ticket"}, {5, "Chest"},
                                                 {7, "1h10x"}, {9, "Cards"}, {12, "12h2x"}, {20, "Chest"},
                                                 {27, "10"},   {28, "Cards"}};
    for (const auto& [day, shown] : tiles)
        EXPECT_EQ(text(kTiles + "/Day" + std::to_string(day) + "/AmountText"), shown) << "day " << day;
}

TEST_F(DailyRewardTest, AClaimSurvivesAKillAndTwoTapsPayOnce)
{
    openCalendar(); // never claimed: ready at once
    ASSERT_TRUE(claimReady());
    const int bossMoney = GameManager::getBossMoney();
    ASSERT_TRUE(tap(kClaim).clicked());
    tap(kClaim);
    EXPECT_EQ(GameManager::getBossMoney(), bossMoney + 10);

    // Killed: no quit, no save on the way out.
    restartEngine(false);
    prepareEngine();
    openBusiness();
    EXPECT_EQ(GameManager::getBossMoney(), bossMoney + 10);
    EXPECT_EQ(PlayerPrefs::GetInt(DailyReward::kNumberOfRewardsKey), 1);
    openCalendar();
    EXPECT_FALSE(claimReady());
    EXPECT_EQ(text(kClaim + "/ButtonTime"), "24h 00m 00s ");
}

// The claims the daily quests count belong to one game: a new game on an emptied device counts none,
// whatever the game before it in the same process claimed.
TEST_F(DailyRewardTest, ANewGameCountsNoClaimOfTheGameBefore)
{
    openCalendar();
    claim();
    ASSERT_EQ(DailyReward::dailyRewardCollect(), 1);

    engine.reset();
    for (const auto& entry : std::filesystem::directory_iterator(dataDir.path()))
        std::filesystem::remove_all(entry.path());
    restartEngine();
    prepareEngine();
    openBusiness();
    EXPECT_EQ(DailyReward::dailyRewardCollect(), 0);
    openCalendar();
    EXPECT_TRUE(claimReady()) << "a new game's first claim";
}

TEST_F(DailyRewardTest, TheButtonGlowsOnceTheClaimIsReady)
{
    DailyRewardGlow& glow = stage<DailyRewardGlow>(std::string("Game_UI/") + DailyRewardGlow::kObjectName);
    frames(1);
    EXPECT_TRUE(glow.startGlow); // never claimed
    struct Case
    {
        int64_t ticksSinceClaim;
        bool glows;
    };
    // 86,400,001 ms = 864,000,010,000 ticks.
    const Case cases[] = {{864'000'010'000LL, true}, {864'000'009'999LL, false}, {0, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.ticksSinceClaim);
        PlayerPrefs::SetString(DailyReward::kLastButtonClickKey,
                               std::to_string(engine::DeviceClock::now() - c.ticksSinceClaim));
        frames(1);
        EXPECT_EQ(glow.startGlow, c.glows);
    }
}

// The glow is the button's animation: its animator has the triggers the glow sets, so a business
// starts without an animator warning, and the button shows gold while a claim is ready. A business
// opened just after a claim starts plain; the glow that follows a day later stays on.
TEST_F(DailyRewardTest, TheButtonsAnimatorGlowsGoldWhileAClaimIsReady)
{
    EXPECT_FALSE(log.contains("Animator:", engine::LogLevel::Warning)) << "the business start";
    const std::string button = std::string("Game_UI/") + DailyRewardGlow::kObjectName;
    auto glowing = [&]
    {
        auto* animator = engine::GameObject::find(button)->getComponent<engine::Animator>();
        const engine::Color c = engine::GameObject::find(button)->getComponent<engine::Image>()->color();
        const bool gold = c.r > 0.9f && c.b<0.7f, plain = c.r> 0.99f && c.g > 0.99f && c.b > 0.99f;
        EXPECT_TRUE(gold || plain) << c.r << " " << c.g << " " << c.b;
        const bool glowState = animator->getCurrentAnimatorStateInfo(0).isName(DailyRewardGlow::kGlowState);
        EXPECT_EQ(glowState, gold) << "the state and the colour agree";
        return glowState;
    };
    EXPECT_TRUE(glowing()) << "never claimed";

    lastClaimBefore(0.0, 1);
    reopen(0.0);
    EXPECT_FALSE(glowing()) << "claimed just now";
    lastClaimBefore(86401.0, 1);
    frames(2);
    EXPECT_TRUE(glowing()) << "a day later";
    gameSeconds(DailyRewardGlow::kPulseSeconds * 1.7);
    EXPECT_TRUE(glowing()) << "and it stays on";
    EXPECT_FALSE(log.contains("Animator:", engine::LogLevel::Warning));
}

TEST_F(DailyRewardTest, TheScreenShowsTheBoostPictureOfTheDayAndTheClaimedTiles)
{
    // Day 7 pays "1h10x": the boost panel shows the x10 picture where its icon is.
    lastClaimBefore(86401.0, 6);
    openCalendar();
    claim();
    frames(1);
    EXPECT_GT(spriteShare(kWindow + "/BoostsPanel/BoostIcon", "Sprites/Boosts/x10Boost"), 0.5);
    ASSERT_TRUE(tap(kWindow + "/BoostsPanel/CloseButton").clicked());
    // Day 7 now carries the "Completed" mark over its picture, day 8 is the current day's tile and
    // day 9 keeps the plain tile picture (0.85, 0.8, 0.7).
    const engine::Color plainTile{0.85f, 0.8f, 0.7f, 1.f};
    const engine::Color currentTile{1.f, 0.85f, 0.3f, 1.f};
    frames(1);
    EXPECT_LT(colourShare(kTiles + "/Day7", plainTile), 0.05);
    EXPECT_GT(colourShare(kTiles + "/Day8", currentTile), 0.3);
    EXPECT_GT(colourShare(kTiles + "/Day9", plainTile), 0.3);
}

bool inside(const engine::Rect& inner, const engine::Rect& outer)
{
    return engine::Rect::intersect(inner, outer) == inner;
}

// Past the first week the calendar opens scrolled: the tile of the day a claim pays lies wholly in the
// scroll view's viewport and is drawn there as the current day's tile with its value; up to then the
// first week shows from day 1.
TEST_F(DailyRewardTest, PastTheFirstWeekTheCalendarOpensScrolledToTheTileOfTheDay)
{
    const engine::Color currentTile{1.f, 0.85f, 0.3f, 1.f};
    for (const int claimed : {3, 7, 10, 20, 27})
    {
        SCOPED_TRACE(claimed);
        lastClaimBefore(86400.0 + 60.0, claimed);
        openCalendar();
        const engine::Rect view = engine::test::screenRect(kView);
        const std::string tile = kTiles + "/Day" + std::to_string(claimed + 1);
        EXPECT_TRUE(inside(engine::test::screenRect(tile), view)) << tile << " in view";
        EXPECT_GT(colourShare(tile, currentTile), 0.3) << tile << " drawn as the current day's tile";
        EXPECT_FALSE(text(tile + "/AmountText").empty()) << tile;
        EXPECT_EQ(inside(engine::test::screenRect(kTiles + "/Day1"), view),
                  claimed <= DailyReward::kClaimsBeforeScrolling)
            << "day 1 in view";
        closeCalendar();
    }
}

// The tiles scroll under the player's finger: dragged up, the last week comes into view and the
// first leaves it; a tap after the drag still claims.
TEST_F(DailyRewardTest, ADragScrollsTheTilesToTheLastWeek)
{
    lastClaimBefore(86400.0 + 60.0, 0);
    openCalendar();
    const engine::Rect view = engine::test::screenRect(kView);
    const std::string last = kTiles + "/Day28";
    ASSERT_FALSE(inside(engine::test::screenRect(last), view)) << "the last week lies below the view at first";
    const engine::Vec2 from{view.center().x, view.y + view.height * 0.1f};
    const engine::Vec2 to{from.x, view.y + view.height * 0.95f};
    input->inject(engine::InputEvent::pointer(engine::InputEvent::Type::PointerDown, from));
    frames(1);
    for (int step = 1; step <= 6; ++step)
    {
        input->inject(engine::InputEvent::pointer(engine::InputEvent::Type::PointerMove,
                                                  from + (to - from) * (static_cast<float>(step) / 6.f)));
        frames(1);
    }
    input->inject(engine::InputEvent::pointer(engine::InputEvent::Type::PointerUp, to));
    frames(3);
    EXPECT_TRUE(inside(engine::test::screenRect(last), view)) << last << " in view after the drag";
    EXPECT_FALSE(inside(engine::test::screenRect(kTiles + "/Day1"), view));
    EXPECT_GT(colourShare(last, engine::Color{0.85f, 0.8f, 0.7f, 1.f}), 0.3) << last << " drawn in view";
    gameSeconds(0.6);
    claim();
    EXPECT_EQ(PlayerPrefs::GetInt(DailyReward::kNumberOfRewardsKey), 1);
}
} // namespace
