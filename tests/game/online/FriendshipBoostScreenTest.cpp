// The friendship tab of the screen "PlayerProfile" and its referral rewards, with the friends and
// the invited count handed over by the loopback server: the bar, slider and percentage per friend
// count, the invitation with and without a connection, and the eight rewards collected in order.
#include "ProfileScreenFixture.h"

#include "engine/ui/Slider.h"
#include "game/foundation/IBoostManager.h"
#include "game/foundation/IInstantCashManager.h"
#include "game/foundation/IInternetConnectionHandler.h"
#include "game/foundation/IPosterCardSets.h"
#include "platform/sdk/Invites.h"
#include "support/CasePrinter.h"

#include <cmath>

namespace
{
const std::string kBar = "FriendshipBoost/FriendBoostBarPanel/SelectionPanel/";
const std::string kRewards = "CollectRewardPanel/ReferFriendReward/";
const std::string kCollect = kRewards + "CollectButton";

// Reports no connection whenever it is asked, but takes effect only in a test that installs it.
class Offline : public IInternetConnectionHandler
{
public:
    bool playerIsConnected() const override { return false; }
};

class FriendshipBoostScreenTest : public ProfileScreenFixture
{
protected:
    // The body runs before the member offline is destroyed, so the service is withdrawn while the
    // object still exists. It runs after every test of this fixture, including those that did not
    // install it.
    ~FriendshipBoostScreenTest() override { Service<IInternetConnectionHandler>::uninstall(offline); }

    // Friend i gets the portrait i % 8 and the value i, so Friend9 has portrait 1 and 9/s, and
    // portrait numbers stay between 0 and 7.
    static std::vector<Friend> friends(int count)
    {
        std::vector<Friend> list;
        for (int i = 0; i < count; ++i)
            list.push_back({"Friend" + std::to_string(i), i % 8, 1.0 * i});
        return list;
    }
    /// The invited count from the server, `collected` rewards taken before; the referral panel open.
    void openRewards(int invited, int collected)
    {
        // The invited count is passed apart from the friends: rewards depend on it even though the
        // list of friends is empty.
        openBusinessWithFriends({}, invited);
        // Set between the two openings: the controller exists only after the first, and the panel
        // has to find the number when it is filled.
        controller().amountOfRefferalRewardsCollected = collected;
        openScreen();
        ASSERT_TRUE(tapOn("FriendshipBoost/RewardsButton").clicked());
        ASSERT_TRUE(shown("CollectRewardPanel"));
    }
    /// Per entry: "A" next, "L" locked layer, "K" lock icon, "S" collected, joined per entry by "".
    std::string entries() const
    {
        std::string all;
        for (int i = 0; i < 8; ++i)
        {
            const std::string entry = kRewards + "Rewards/Reward" + std::to_string(i) + "/";
            // The layer covers locked and collected entries alike, and the icon tells them apart:
            // LK is still locked, LS is collected. A lone A is the reward whose turn it is.
            all += std::string(i ? " " : "") + (shown(entry + "Active") ? "A" : "") +
                   (shown(entry + "Frame02LockedLayer") ? "L" : "") + (shown(entry + "Frame02LockIcon") ? "K" : "") +
                   (shown(entry + "Frame02SelectedIcon") ? "S" : "");
        }
        return all;
    }
    /// The congratulation a collect opened over the screen, closed by its button.
    void closeCongratulations()
    {
        // Loading and unloading a scene take a number of frames, not seconds, so both are waited
        // for in frames.
        frames(engine::SceneManager::kPrepareFrames + 3);
        ASSERT_TRUE(sceneLoaded(SceneChangeManager::kCongratulationsScene));
        // Uses tap with a path from the congratulation's own canvas, because the button does not
        // belong to the profile screen.
        ASSERT_TRUE(tap("CongratulationsCanvas/CongratulationPanel/ExitButton").clicked());
        gameSeconds(1.0);
        frames(engine::SceneManager::kPrepareFrames + 3);
        ASSERT_FALSE(sceneLoaded(SceneChangeManager::kCongratulationsScene));
    }
    // Read from the save file and not from the controller, so it shows that a collect was written
    // and not just counted.
    int savedCollected() { return file(SaveFileType::Player)["amountOfRefferalRewardsCollected"].get<int>(); }
    // Points into the manager's own list, so look the boost up again after a collect instead of
    // keeping the pointer. Gives null for a name the player does not own.
    static const BoostInfo* boost(const std::string& name)
    {
        for (const BoostInfo& b : Service<IBoostManager>::get().availableBoostsList())
            if (b.name == name)
                return &b;
        return nullptr;
    }
    // Gives 0 for an item that is not in the list, so a missing one fails the comparison without a
    // null check.
    static int instantCash(const std::string& name)
    {
        for (const InstantCash& item : Service<IInstantCashManager>::get().availableItemsList())
            if (item.name == name)
                return item.amount;
        return 0;
    }

    Offline offline;
};

// The fraction is 0.05 per friend and stops at 1; the text is the same number in percent.
struct BarCase
{
    int friends;
    float fraction;
    const char* percent;
};

void PrintTo(const BarCase& c, std::ostream* os)
{
    testsupport::printCase(os, std::to_string(c.friends) + " friends");
}

class BoostBarTest : public FriendshipBoostScreenTest, public ::testing::WithParamInterface<BarCase>
{
};

TEST_P(BoostBarTest, BarSliderAndPercentageGrowFivePercentPerFriendUpToTwenty)
{
    const BarCase& c = GetParam();
    openBusinessWithFriends(friends(c.friends));
    openScreen();
    // The empty path asks for the component on the object itself and not on a child.
    auto* bar = engine::componentAt<engine::Image>(object(kBar + "BoostBar"), "");
    auto* slider = engine::componentAt<engine::Slider>(object(kBar + "Slider"), "");
    ASSERT_TRUE(bar && slider);
    // Compared with a tolerance for floats, since twelve steps of 0.05 need not give exactly the
    // 0.6 written in the case.
    EXPECT_FLOAT_EQ(bar->fillAmount(), c.fraction);
    EXPECT_FLOAT_EQ(slider->value(), c.fraction);
    EXPECT_EQ(screenText(kBar + "Slider/ActualBoostFrame/ActualBoostText"), c.percent);
    EXPECT_EQ(shown("FriendshipBoost/NoFriendPanel"), c.friends == 0);
    const std::string rows = "FriendshipBoost/Scroll View/Viewport/Content";
    // One row per friend and none for the player, unlike the ranking tab.
    EXPECT_EQ(object(rows)->childCount(), static_cast<size_t>(c.friends));
    // Without friends there is no Row0 to read or tap.
    if (c.friends > 0)
    {
        const std::string first = rows + "/Row0";
        EXPECT_EQ(screenText(first + "/Panel/FriendNameText"), "Friend0");
        EXPECT_EQ(picture(first + "/Panel/ProfilePicture"), "Portrait0");
        ASSERT_TRUE(tapOn(first).clicked());
        EXPECT_TRUE(shown("FriendProfilePanel"));
        EXPECT_EQ(screenText("FriendProfilePanel/Content/Header"), "Friend0");
    }
}

// 20 friends just reach the full bar; 25 would give 1.25 and must stay at 1. Test names may hold
// only letters, digits and underscores, so they are built from the count, as in Friends12.
INSTANTIATE_TEST_SUITE_P(FriendCounts, BoostBarTest,
                         ::testing::Values(BarCase{0, 0.f, "0%"}, BarCase{1, 0.05f, "5%"}, BarCase{12, 0.6f, "60%"},
                                           BarCase{20, 1.f, "100%"}, BarCase{25, 1.f, "100%"}),
                         [](const ::testing::TestParamInfo<BarCase>& param)
                         { return "Friends" + std::to_string(param.param.friends); });

TEST_F(FriendshipBoostScreenTest, OfflineAnInviteShowsTheErrorNoticeAndNoInviteView)
{
    openBusinessWithFriends({});
    // Makes sure that the invitation is missing because of the connection and not because the
    // service was not ready yet.
    ASSERT_TRUE(stepUntil([] { return platform::Invites::instance().isInitialized(); }));
    // Installed only after the business is open, so the start and its downloads still run with the
    // usual handler.
    Service<IInternetConnectionHandler>::install(offline);
    openScreen();
    ASSERT_TRUE(tapOn("FriendshipBoost/InviteButton").clicked());
    EXPECT_TRUE(shown("RefreshErrorPanel"));
    EXPECT_EQ(platform::Invites::instance().lastInviteText(), "");
}

TEST_F(FriendshipBoostScreenTest, OnlineTheInviteViewShowsTheInvitationWithTheOwnId)
{
    openBusinessWithFriends({});
    ASSERT_TRUE(stepUntil([] { return platform::Invites::instance().isInitialized(); }));
    openScreen();
    ASSERT_TRUE(tapOn("FriendshipBoost/InviteButton").clicked());
    EXPECT_FALSE(shown("RefreshErrorPanel"));
    EXPECT_EQ(platform::Invites::instance().lastInviteText(),
              std::string("I can't stopp playing Ravelwick! Get it here ") + platform::Invites::kLinkBase +
                  "?requestor_userid=" + kUserId);
}

TEST_F(FriendshipBoostScreenTest, ThreeInvitedPayTheFirstTwoRewardsInOrderThenWaitForFive)
{
    // Three invited friends cover the first two rewards; the third asks for five.
    openRewards(3, 0);
    EXPECT_EQ(screenText(kRewards + "ExplanationPanel/RefferedAmountText"), "3");
    EXPECT_EQ(entries(), "A LK LK LK LK LK LK LK");
    ASSERT_TRUE(pressable(kCollect));

    ASSERT_TRUE(tapOn(kCollect).clicked());
    const BoostInfo* first = boost("1h10x");
    ASSERT_TRUE(first);
    // The name spells out the values: 1h is 3600 seconds and 10x the factor 10.
    EXPECT_EQ(first->factor, 10);
    EXPECT_FLOAT_EQ(first->durationInSeconds, 3600.f);
    EXPECT_EQ(savedCollected(), 1);
    // Three friends are enough for the second reward as well, so the button stays usable after the
    // first.
    EXPECT_TRUE(pressable(kCollect));
    EXPECT_EQ(entries(), "LS A LK LK LK LK LK LK");
    // The congratulation lies over the screen and has to be closed before the collect button can
    // be tapped again.
    closeCongratulations();

    ASSERT_TRUE(tapOn(kCollect).clicked());
    EXPECT_EQ(instantCash("1d"), 1);
    EXPECT_EQ(savedCollected(), 2);
    // The third entry is marked as next although it cannot be collected yet: the mark follows the
    // order, and only the button follows the invited count.
    EXPECT_FALSE(pressable(kCollect));
    EXPECT_EQ(entries(), "LS LS A LK LK LK LK LK");
    // Both are in the game save already.
    const nlohmann::json save = gameSave();
    // A size of one in both lists shows that each collect paid once and into its own list.
    ASSERT_EQ(save["savedAvailableBoostsList"].size(), 1u);
    EXPECT_EQ(save["savedAvailableBoostsList"][0]["name"], "1h10x");
    ASSERT_EQ(save["savedAvailableItemsList"].size(), 1u);
    EXPECT_EQ(save["savedAvailableItemsList"][0]["name"], "1d");
}

TEST_F(FriendshipBoostScreenTest, ACollectedBoostOfAnOwnedNameRaisesItsAmount)
{
    openRewards(1, 0);
    // Amount 1, factor 10 and 3600 seconds match the first reward. Collecting it must raise this
    // entry to 2, not add a second one of the same name.
    Service<IBoostManager>::get().addBoostToList(BoostInfo("1h10x", 1, 10, 3600.f));
    tapOn(kCollect);
    ASSERT_TRUE(boost("1h10x"));
    EXPECT_EQ(boost("1h10x")->amount, 2);
}

TEST_F(FriendshipBoostScreenTest, FiftyInvitedWithAllEightCollectedShowEveryEntryCollectedAndNoCollect)
{
    // With all eight collected no entry is next, so the button is closed even though there are
    // plenty of invited friends.
    openRewards(50, 8);
    EXPECT_EQ(entries(), "LS LS LS LS LS LS LS LS");
    EXPECT_FALSE(pressable(kCollect));
    const size_t boosts = Service<IBoostManager>::get().availableBoostsList().size();
    // Tapped all the same: neither the boosts nor the count may change, so the count cannot run
    // past the eight rewards.
    tapOn(kCollect);
    EXPECT_EQ(Service<IBoostManager>::get().availableBoostsList().size(), boosts);
    EXPECT_EQ(controller().amountOfRefferalRewardsCollected, 8);
}

TEST_F(FriendshipBoostScreenTest, TheCardSetAndChestRewardsGoToTheirOwners)
{
    // Starting from two collected makes the third reward the next one, and 40 invited are enough
    // for the three collects below: 2 becomes 3, 4 and then 5.
    openRewards(40, 2);
    const IPosterCardSets& sets = Service<IPosterCardSets>::get();
    // The count is taken first and compared as a difference, so the test does not depend on sets
    // granted earlier.
    const int epicSets = sets.grantedCardSets(CardSetRarity::EPIC);
    tapOn(kCollect);
    EXPECT_EQ(sets.grantedCardSets(CardSetRarity::EPIC), epicSets + 1);
    closeCongratulations();
    tapOn(kCollect); // the Epic chest, opened at once into the card list
    EXPECT_EQ(savedCollected(), 4);
    EXPECT_TRUE(savedFile("CardList.dat").is_object());
    closeCongratulations();
    tapOn(kCollect);
    ASSERT_TRUE(boost("10m1000x"));
    EXPECT_EQ(boost("10m1000x")->factor, 1000);
    EXPECT_EQ(savedCollected(), 5);
}

TEST_F(FriendshipBoostScreenTest, TheInformationPanelShowsAndHides)
{
    openRewards(0, 0);
    tapOn(kRewards + "InfoButton");
    EXPECT_TRUE(shown(kRewards + "InfoPanel"));
    // This panel is closed by a button of its own, while the information on the ranking tab is
    // closed by the button that opened it.
    tapOn(kRewards + "InfoPanel/CloseButton");
    EXPECT_FALSE(shown(kRewards + "InfoPanel"));
    tapOn(kRewards + "CloseButton");
    EXPECT_FALSE(shown("CollectRewardPanel"));
    EXPECT_FALSE(pressable(kCollect));
}
} // namespace
