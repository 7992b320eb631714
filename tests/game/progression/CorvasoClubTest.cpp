/*
 * Opens the club panel over a business whose shop file holds a chosen membership and last
 * collection, and checks what it shows and pays. Both boss money and tickets follow from the
 * calendar days since that collection. The clock and the file must be set before the game starts;
 * the panel is then reached through the club button, or by loading its scene directly where the
 * button is absent. Collecting pays, stamps the current time and closes the panel after a delay.
 */
#include "ProgressionFixture.h"

#include "game/progression/CorvasoClubButton.h"
#include "game/progression/CorvasoClubPanelController.h"
#include "game/rewards/AnimateRewardsScript.h"

#include <gtest/gtest.h>

namespace
{
using Panel = CorvasoClubPanelController;
constexpr const char* kPanel = "CorvasoClubCanvas/SafeAreaPanel/CorvasoClubPanel";
constexpr const char* kClubButton = "Game_UI/ClubButton";

std::string part(const char* child)
{
    return std::string(kPanel) + "/" + child;
}

class CorvasoClubTest : public ProgressionFixture
{
protected:
    /// Starts the app at `nowTicks` with the membership and the last collection given.
    void startAt(int64_t nowTicks, bool member, int64_t lastCollection)
    {
        setNow(nowTicks);
        ShopItemsData data;
        data.corvasoClubActive = member;
        // Despite its name the field holds a point in time, the ticks of the last collection, not
        // a duration.
        data.timeSinceLastLoginCorvasoClub = lastCollection;
        craftShopFile(data);
        openBusiness();
    }
    // Goes the player's way through the club button, so it works only for members. A collect right
    // after it would be swallowed without the pause at the end.
    void openPanel()
    {
        ASSERT_TRUE(tap(kClubButton).clicked());
        settleScenes();
        ASSERT_TRUE(sceneLoaded(Panel::kSceneName));
        gameSeconds(0.6); // past the debounce of the tap that opened it
    }
    bool collectEnabled() { return button(part(Panel::kCollectButtonObject))->interactable(); }
};

TEST_F(CorvasoClubTest, ACollectionAtOneMinuteToMidnightMakesOneDayDueAtOneMinutePast)
{
    // The collection was at 23:59 and it is now 00:01. Only two minutes have passed, yet one day
    // is due, because date changes are counted and not spans of 24 hours.
    startAt(day0(kMinute), true, day0(-kMinute));
    openPanel();
    EXPECT_EQ(text(part(Panel::kTotalBossMoneyObject)), "100 Boss Money");
    EXPECT_EQ(text(part(Panel::kTotalTicketsObject)), "1 Roulette Ticket");
    EXPECT_TRUE(collectEnabled());
}

TEST_F(CorvasoClubTest, CollectingThreeDaysPaysOnceSavesAndClosesThePanelAfterTwoAndAHalfSeconds)
{
    // Last collected at 9:00 three days ago, and it is noon now: three date changes, so 3 x 100
    // boss money and 3 x 1 tickets.
    startAt(day0(12 * 60 * kMinute), true, day0(-3 * kDay + 9 * 60 * kMinute));
    openPanel();
    EXPECT_EQ(text(part(Panel::kTotalBossMoneyObject)), "300 Boss Money");
    EXPECT_EQ(text(part(Panel::kTotalTicketsObject)), "3 Roulette Ticket");
    snapshot("club-panel");
    const int before = GameManager::getBossMoney();
    ASSERT_TRUE(tap(part(Panel::kCollectButtonObject)).clicked());
    // A second click straight on the event must not pay again, even though the panel is still
    // open.
    button(part(Panel::kCollectButtonObject))->onClick.invoke();
    EXPECT_EQ(GameManager::getBossMoney(), before + 300);
    // The boss money flies to its counter: 100 -> ten icons of 10 (some may be on their way).
    {
        auto* premium =
            engine::GameObject::find("Game_UI/Top/SUPERCASH BACKGROUND")->getComponent<AnimateRewardsScript>();
        ASSERT_NE(premium, nullptr);
        EXPECT_GE(premium->prefabsLeftToSpawn(), 8);
        EXPECT_EQ(premium->cashLeftToSpawn(), 10.0 * premium->prefabsLeftToSpawn());
    }
    EXPECT_EQ(shop().revolverTickets, 3);
    EXPECT_EQ(shop().timeSinceLastLoginCorvasoClub, now());
    EXPECT_FALSE(collectEnabled());

    // Checks both sides of the 2.5 s delay: still open after 2.3 s, closed after 2.6 s.
    gameSeconds(2.3);
    EXPECT_TRUE(sceneLoaded(Panel::kSceneName));
    gameSeconds(0.3);
    settleScenes();
    EXPECT_FALSE(sceneLoaded(Panel::kSceneName));
    EXPECT_TRUE(sceneLoaded(kScene));
    EXPECT_EQ(activeScene(), kScene);

    reopen(60.0);
    EXPECT_EQ(GameManager::getBossMoney(), before + 300);
    EXPECT_EQ(shop().revolverTickets, 3);
    // The stamp is still noon, the time of the collection; starting the game a minute later must
    // not move it.
    EXPECT_EQ(shop().timeSinceLastLoginCorvasoClub, day0(12 * 60 * kMinute));
}

TEST_F(CorvasoClubTest, NothingDueOrAStampAheadShowsItsCountWithTheButtonDisabled)
{
    const struct
    {
        int64_t lastCollection;
        const char* bossMoney;
        const char* tickets;
    } cases[] = {
        {day0(60 * kMinute), "0 Boss Money", "0 Roulette Ticket"},            // earlier today
        {day0(kDay + 60 * kMinute), "-100 Boss Money", "-1 Roulette Ticket"}, // tomorrow: clock set back
    };
    for (const auto& c : cases)
    {
        // Each case gets a fresh engine, and the saved shop file is removed so that the stamp
        // crafted for this case is the one read.
        restartEngine();
        prepareEngine();
        std::filesystem::remove(dataDir.path() / "ShopItems.dat");
        startAt(day0(12 * 60 * kMinute), true, c.lastCollection);
        openPanel();
        EXPECT_EQ(text(part(Panel::kTotalBossMoneyObject)), c.bossMoney);
        EXPECT_EQ(text(part(Panel::kTotalTicketsObject)), c.tickets);
        EXPECT_FALSE(collectEnabled());
        const int before = GameManager::getBossMoney();
        engine::Button* collect = button(part(Panel::kCollectButtonObject));
        // The event is invoked directly, since a disabled button takes no tap. Waiting past the
        // debounce first makes sure that the refusal comes from the count of days: 0 in one case,
        // -1 in the other, so a negative count must not take money away.
        gameSeconds(0.6);
        collect->onClick.invoke();
        EXPECT_EQ(GameManager::getBossMoney(), before) << "the handler checks the days too";
    }
}

TEST_F(CorvasoClubTest, ANonMemberHasNoClubButtonAndThePanelPaysNothing)
{
    startAt(day0(12 * 60 * kMinute), false, day0(-2 * kDay));
    EXPECT_FALSE(engine::GameObject::find(kClubButton));
    // Without a club button the panel can only be reached by loading its scene. It still works out
    // two days, 200 boss money, but membership is checked apart from the count, both for the
    // button's state and in the handler.
    SceneChangeManager::find()->LoadSceneAdditive(Panel::kSceneName);
    settleScenes();
    ASSERT_TRUE(sceneLoaded(Panel::kSceneName));
    EXPECT_EQ(text(part(Panel::kTotalBossMoneyObject)), "200 Boss Money");
    EXPECT_FALSE(collectEnabled());
    const int before = GameManager::getBossMoney();
    button(part(Panel::kCollectButtonObject))->onClick.invoke();
    EXPECT_EQ(GameManager::getBossMoney(), before);
    pressBack();
    settleScenes();
    EXPECT_FALSE(sceneLoaded(Panel::kSceneName)) << "the back key closes it";
}

} // namespace
