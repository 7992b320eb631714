// The friends as "get_friends" hands them over, the friend boost they give in the running business
// and the portraits the business records unlock.
#include "ProfileFixture.h"

#include "game/online/FriendProfilesRequest.h"
#include "support/CasePrinter.h"

namespace
{
using ravelwick::test::LoopbackResponse;

/// The server's answer: the array as one JSON string literal.
LoopbackResponse friendsAnswer(const std::string& array)
{
    // Dumping a string instead of a parsed value wraps it in quotes and escapes it, so [{"n":5}]
    // goes out as "[{\"n\":5}]". The form has to parse twice, first the literal and then the array
    // inside it.
    return LoopbackResponse::json(nlohmann::json(array).dump());
}

// A complete friend has seven members: name, picture, idle cash for four cities and the last
// unlocked location.
constexpr const char* kAl =
    R"({"name":"Al","picture":2,"NewYorkIC":1.5,"ChicagoIC":2,"HollywoodIC":0,"LasVegasIC":0,"last":"B1"})";

class FriendListTest : public ProfileFixture
{
protected:
    static constexpr const char* kFriends = "get_friends";

    // The identity and the profile's answer are in place before a test opens the business, because
    // the friends are already requested when the business starts.
    FriendListTest()
    {
        storeIdentity();
        respond("create_player_profile/", LoopbackResponse::json(R"({"status":"added"})"));
    }

    /// Asks for the friends again, as the ranking's reload button does, and waits for the answer.
    void reloadFriends(LoopbackResponse answer)
    {
        respond(std::string(kFriends) + "/", std::move(answer));
        // The start has already made a request of the same kind, so the new one is recognised by a
        // higher count.
        const size_t before = requestsOf(kFriends).size();
        FriendProfilesRequest& form = *FriendProfilesRequest::GetInstance();
        // The start's own request may still await its answer on a loaded machine: a request while
        // one runs is refused.
        ASSERT_TRUE(stepUntil([&] { return !form.requestRunning(); }));
        form.requestAllPlayerProfilesFromFriends();
        // Both conditions are needed: the request's arrival does not mean that its answer was
        // read, and a form that is not running could simply not have started.
        ASSERT_TRUE(stepUntil([&] { return requestsOf(kFriends).size() > before && !form.requestRunning(); }));
        frames(1);
    }
    // Keeps the list's order, so comparing the names also checks the order in which the friends
    // arrived.
    std::vector<std::string> friendNames()
    {
        std::vector<std::string> names;
        for (const PlayerProfile& friendProfile : controller().getFriendList())
            names.push_back(friendProfile.name);
        return names;
    }
};

struct AnswerCase
{
    const char* name;
    LoopbackResponse answer;
    std::vector<std::string> friends;
    int invited;
    // This tells whether the request counts as completed, not whether anything changed. JSON that
    // is no array gives true and changes nothing, while an empty array clears the friends and
    // gives false.
    bool hasResult;
    const char* error; // the one error line expected, or ""
};

// GoogleTest finds this function through the type's namespace, so it has to stay beside AnswerCase
// to be used in failure messages.
void PrintTo(const AnswerCase& c, std::ostream* os)
{
    testsupport::printCase(os, c.name, {{"invited", c.invited}, {"hasResult", c.hasResult}});
}

// The name and the count of 9 occur in no scripted answer, so finding them afterwards proves that
// the answer changed nothing.
const std::vector<std::string> kBefore{"Before"};
constexpr int kInvitedBefore = 9;

class FriendAnswerTest : public FriendListTest, public ::testing::WithParamInterface<AnswerCase>
{
};

TEST_P(FriendAnswerTest, TheAnswerReplacesTheFriendsOnlyWhenItCanBeRead)
{
    const AnswerCase& c = GetParam();
    openBusiness();
    // The start's own request has to be out before the list is set by hand; reloadFriends then
    // waits for its end and asks again.
    ASSERT_TRUE(waitForRequests(kFriends, 1));
    PlayerProfile before;
    before.name = kBefore[0];
    controller().addAllFriends({before});
    controller().amountOfInvitedPlayers = kInvitedBefore;

    reloadFriends(c.answer);
    EXPECT_EQ(friendNames(), c.friends);
    EXPECT_EQ(controller().amountOfInvitedPlayers, c.invited);
    EXPECT_EQ(FriendProfilesRequest::GetInstance()->isFriendRequestCompleted(), c.hasResult);
    expectErrorLine(c.error);
}

const std::string kEight =
    R"({"name":"Eight","picture":3,"NewYorkIC":1,"ChicagoIC":2,"HollywoodIC":3,"LasVegasIC":4,"last":"D2","extra":1})";
// The last location is missing. One such friend makes the whole answer unusable, so the earlier
// list and the invited count both stay.
const std::string kSix = R"({"name":"Six","picture":3,"NewYorkIC":1,"ChicagoIC":2,"HollywoodIC":3,"LasVegasIC":4})";
const std::string kTextForNumber =
    R"({"name":"T","picture":"3","NewYorkIC":1,"ChicagoIC":2,"HollywoodIC":3,"LasVegasIC":4,"last":"A1"})";
// The name holds escaped quotes and a backslash, which have to survive both rounds of parsing. The
// seventh key is l instead of last and the friend is still accepted, so that key's name does not
// decide.
const std::string kQuoted =
    R"({"name":"Al \"Q\" \\","picture":1,"NewYorkIC":0,"ChicagoIC":0,"HollywoodIC":0,"LasVegasIC":0,"l":"A1"})";

// The array's first element carries the invited count, and its key may be invited or n; the
// friends follow it. An array with that element alone therefore sets the count to 3 and leaves no
// friends.
INSTANTIATE_TEST_SUITE_P(
    Answers, FriendAnswerTest,
    ::testing::Values(
        AnswerCase{"OnlyTheInvitedCount", friendsAnswer(R"([{"invited":3}])"), {}, 3, true, ""},
        AnswerCase{"TwoFriendsInTheirOrder",
                   friendsAnswer(std::string(R"([{"n":5},)") + kQuoted + "," + kAl + "]"),
                   {R"(Al "Q" \)", "Al"},
                   5,
                   true,
                   ""},
        AnswerCase{"EightMembersUseTheFirstSeven",
                   friendsAnswer(R"([{"n":1},)" + kEight + "]"),
                   {"Eight"},
                   1,
                   true,
                   "List count = 8"},
        AnswerCase{"SixMembersChangeNothing", friendsAnswer(R"([{"n":1},)" + kSix + "]"), kBefore, kInvitedBefore,
                   false, "List count = 6"},
        AnswerCase{"ATextForANumberChangesNothing", friendsAnswer(R"([{"n":1},)" + kTextForNumber + "]"), kBefore,
                   kInvitedBefore, false, ""},
        AnswerCase{"AServerErrorChangesNothing", LoopbackResponse::failure(500), kBefore, kInvitedBefore, false, ""},
        AnswerCase{"JsonThatIsNoArrayOnlyEndsTheRequest", friendsAnswer(R"({"invited":3})"), kBefore, kInvitedBefore,
                   true, ""},
        AnswerCase{"AnEmptyArrayClearsTheFriendsAndKeepsTheCount", friendsAnswer("[]"), {}, kInvitedBefore, false, ""}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(FriendListTest, TheFriendsReachThePlayerFile)
{
    openBusiness();
    ASSERT_TRUE(waitForRequests(kFriends, 1));
    reloadFriends(friendsAnswer(std::string(R"([{"n":2},)") + kAl + "]"));
    const nlohmann::ordered_json saved = file(SaveFileType::Player);
    // The count is taken from the first element, not from the list's length: it is 2 here although
    // one friend came with it.
    EXPECT_EQ(saved["playersInvited"], 2);
    ASSERT_EQ(saved["friendList"].size(), 1u);
    // The file uses its own member names, for example picture becomes pictureIndex and last
    // becomes sceneIdLastUnlockedLocation. Ordered JSON compares the members in sequence, so a
    // changed order in the file fails as well.
    EXPECT_EQ(saved["friendList"][0], nlohmann::ordered_json::parse(R"({"name":"Al","pictureIndex":2,)"
                                                                    R"("newYorkIdleCash":1.5,"chicagoIdleCash":2.0,)"
                                                                    R"("hollywoodIdleCash":0.0,"lasVegasIdleCash":0.0,)"
                                                                    R"("sceneIdLastUnlockedLocation":"B1"})"));
}

TEST_F(FriendListTest, EachFriendUpToTwentyAddsFivePercent)
{
    openBusiness();
    // The factor is 1 + 0.05 times the number of friends, counted up to 20: 19 friends give 1.95,
    // and 20 and 25 both give 2.
    const struct
    {
        size_t friends;
        float factor;
    } cases[] = {{0, 1.f}, {1, 1.05f}, {19, 1.95f}, {20, 2.f}, {25, 2.f}};
    for (const auto& c : cases)
    {
        // The call replaces the list instead of adding to it. With 1 friend already there, the 19
        // of the next case still give 1.95 and not 2.
        controller().addAllFriends(std::vector<PlayerProfile>(c.friends));
        EXPECT_FLOAT_EQ(Service<IPlayerProfileController>::get().getFriendBoostFactor(), c.factor) << c.friends;
    }
}

TEST_F(FriendListTest, TwoFriendsRaiseTheIdleCashOfTheRunningBusinessByTenPercent)
{
    openBusiness();
    ASSERT_TRUE(waitForRequests(kFriends, 1));
    // Idle cash needs managers; without them there would be no amount to compare, and the check
    // below keeps the later division from a zero.
    hireManagers();
    const double alone = idle().CalculateIdleCash().getValue();
    ASSERT_GT(alone, 0.0);
    reloadFriends(friendsAnswer(std::string(R"([{"n":0},)") + kAl + "," + kAl + "]"));
    ASSERT_EQ(controller().getFriendList().size(), 2u);
    // Two friends at five percent each give 1.1 times the amount. The same record is sent twice
    // and counts twice, so equal friends are not merged.
    EXPECT_NEAR(idle().CalculateIdleCash().getValue() / alone, 1.1, 1e-6);
}

TEST_F(FriendListTest, PortraitsUnlockWithTheirBusinesses)
{
    openBusiness();
    // The rows build on each other, because the records made by earlier rows stay. In the last row
    // A1 to A4 are all recorded and portrait 8 is still locked.
    const struct
    {
        int index;
        const char* business;
        bool lockedBefore;
        bool lockedAfter;
    } cases[] = {{1, "A1", false, false},
                 {2, "A2", true, false},
                 {5, "A3", true, false},
                 {7, "A4", true, false},
                 {8, "A4", true, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(controller().isProfilePictureIndexLocked(c.index), c.lockedBefore);
        // Nothing else happens between the two checks, so asking for the business's record with
        // true is what unlocks the portrait.
        game().getSceneInfo(c.business, true);
        EXPECT_EQ(controller().isProfilePictureIndexLocked(c.index), c.lockedAfter);
    }
}
} // namespace
