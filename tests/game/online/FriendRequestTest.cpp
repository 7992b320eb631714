// Friendships from invitation links: the request to the game server, the queue that keeps what
// could not be sent or was refused, its file, and the invitation the player sends.
#include "ProfileFixture.h"

#include "game/online/FriendRequest.h"
#include "game/online/SaveFriendlistRequests.h"
#include "platform/sdk/Invites.h"
#include "support/CasePrinter.h"

namespace
{
using ravelwick::test::LoopbackResponse;

constexpr const char* kRequests = "send_friend_request";
// %24 is the escaped dollar sign, so the flags are named $first_match_link, $first_match and
// $reinstall. The first decides whether a request is made at all; the other two are sent along
// with it.
constexpr const char* kLink77 = "https://ravelwick.app.link/invite?requestor_userid=77&%24first_match_link=true"
                                "&%24first_match=True&%24reinstall=false";
// After the player's two identity segments come the requestor, the first match flag and the
// reinstall flag. Both flags are written as True or False, whatever their case in the link.
const std::string kSent77 = "/api/V1/send_friend_request/1234/s3cret/77/True/False";

class FriendRequestTest : public ProfileFixture
{
protected:
    /// The app is opened through the link, as the command line's --link hands it over.
    static void openThroughLink(const std::string& url) { platform::Invites::instance().openedThroughLink(url); }
    // Looked up at each call and not kept, because a test may restart the game between two calls.
    static SaveFriendlistRequests& queue() { return *SaveFriendlistRequests::GetInstance(); }
    static FriendRequest& request() { return *FriendRequest::GetInstance(); }
    nlohmann::ordered_json queueFile() { return file(SaveFileType::FriendRequests); }
    // The three lists run in parallel: the same index in each describes one request, so they must
    // grow and shrink together. Objects of type ordered_json compare equal only with their keys in
    // the same order, so the order written here counts too.
    static nlohmann::ordered_json queueOf77(bool open)
    {
        return open ? nlohmann::ordered_json::parse(R"({"_requestOpen":true,"_requestorUserIds":["77"],)"
                                                    R"("_wereFirstInstalls":[true],"_wereReinstalls":[false]})")
                    : nlohmann::ordered_json::parse(R"({"_requestOpen":false,"_requestorUserIds":[],)"
                                                    R"("_wereFirstInstalls":[],"_wereReinstalls":[]})");
    }
    /// Opens the business through the link from player 77 before any user id exists.
    void openQueued77()
    {
        // The link comes first, so it is already there when the game starts. With no identity
        // stored the request cannot be sent and goes into the queue.
        openThroughLink(kLink77);
        openBusiness();
        ASSERT_TRUE(stepUntil([] { return queue().isFriendRequestOpen(); }));
    }
};

TEST_F(FriendRequestTest, ALinkBeforeTheUserIdIsQueuedAndSentOnTheFrameAfterTheIdExists)
{
    openQueued77();
    EXPECT_EQ(queue().requestorUserIds, std::vector<std::string>{"77"});
    EXPECT_EQ(queueFile(), queueOf77(true));
    // Gives a request sent too early the time to reach the server and be seen.
    gameSeconds(1.0);
    EXPECT_TRUE(pathsOf(kRequests).empty());

    // The answer must be set before the identity is stored, since the request leaves on the very
    // next frame.
    respond("send_friend_request/", LoopbackResponse::json(R"({"status":"added"})"));
    // Counted beforehand, so that only a download made after the friendship was accepted satisfies
    // the wait below.
    const size_t friendDownloads = pathsOf("get_friends").size();
    storeIdentity();
    frames(1);
    EXPECT_TRUE(request().waitingForResponseOnFriendRequest) << "sent on the next frame";
    ASSERT_TRUE(stepUntil([] { return !queue().isFriendRequestOpen(); }));
    EXPECT_EQ(pathsOf(kRequests), std::vector<std::string>{kSent77});
    EXPECT_EQ(queueFile(), queueOf77(false));
    EXPECT_TRUE(stepUntil([&] { return pathsOf("get_friends").size() > friendDownloads; }))
        << "an accepted friendship fetches the friends";
    // An accepted request must not be sent again, so after another second the count is still one.
    gameSeconds(1.0);
    EXPECT_EQ(pathsOf(kRequests).size(), 1u);
}

TEST_F(FriendRequestTest, TheSameRequestorTwiceIsOneEntry)
{
    openQueued77();
    openThroughLink(kLink77); // the link opens the running app again
    gameSeconds(1.0);
    EXPECT_EQ(queue().requestorUserIds, std::vector<std::string>{"77"});
    // Comparing the whole file shows that the two flag lists did not grow either, which the list
    // of ids alone would not tell.
    EXPECT_EQ(queueFile(), queueOf77(true));
}

TEST_F(FriendRequestTest, AFileOpenWithoutEntriesLogsOneErrorAndCloses)
{
    // The open flag promises at least one waiting entry. This file breaks that rule, and the queue
    // has to restore it by closing.
    dataDir.write("FriendRequests.json", R"({"_requestOpen":true,"_requestorUserIds":[],)"
                                         R"("_wereFirstInstalls":[],"_wereReinstalls":[]})");
    openBusiness();
    // A second spans many frames; the queue must close during it and write the closed state back
    // to its file.
    gameSeconds(1.0);
    expectErrorLine(SaveFriendlistRequests::kOpenButEmptyError);
    EXPECT_FALSE(queue().isFriendRequestOpen());
    EXPECT_EQ(queueFile(), queueOf77(false));
}

TEST_F(FriendRequestTest, ARequestSentAtOnceThatFailsJoinsTheQueue)
{
    // With the identity stored before the start, the request is sent directly and enters the queue
    // only because the server fails.
    storeIdentity();
    respond("send_friend_request/", LoopbackResponse::failure(500));
    openThroughLink(kLink77);
    openBusiness();
    ASSERT_TRUE(waitForRequests(kRequests, 1));
    // The request reaching the server is not enough: the queue opens only once the game has
    // handled the failed answer.
    ASSERT_TRUE(stepUntil([] { return queue().isFriendRequestOpen(); }));
    EXPECT_FALSE(request().waitingForResponseOnFriendRequest);
    EXPECT_EQ(queueFile(), queueOf77(true));
}

TEST_F(FriendRequestTest, ADamagedQueueFileIsReadFromItsPreviousGenerationElseTheQueueStartsEmpty)
{
    openQueued77();
    // Only the current file is overwritten. Its previous generation stays as the game wrote it,
    // and player 77 is read back from there.
    restartWith([&] { dataDir.write("FriendRequests.dat", "not a cipher text"); });
    EXPECT_EQ(queue().requestorUserIds, std::vector<std::string>{"77"});
    EXPECT_TRUE(queue().isFriendRequestOpen());
    log.errors(); // the damaged file's own report

    restartWith(
        [&]
        {
            // Both generations have to be unreadable, otherwise 77 would come back as in the first
            // restart.
            dataDir.write("FriendRequests.dat", "not a cipher text");
            dataDir.write("FriendRequests.dat.prev", "nor this");
        });
    // The flag and the list must agree after the loss: closed and without entries, not open and
    // empty.
    EXPECT_FALSE(queue().isFriendRequestOpen());
    EXPECT_TRUE(queue().requestorUserIds.empty());
    log.errors();
}

// Leaving the queue and fetching the friends are separate expectations, because an existing
// friendship does the first without the second.
struct AnswerCase
{
    const char* name;
    LoopbackResponse answer;
    bool leavesTheQueue;
    bool fetchesFriends;
    const char* error; // the error line of the answer, or ""
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AnswerCase; otherwise a failing case would be printed as raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* out)
{
    testsupport::printCase(out, c.name, {{"leavesTheQueue", c.leavesTheQueue}});
}

// The fixture already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class FriendRequestAnswerTest : public FriendRequestTest, public ::testing::WithParamInterface<AnswerCase>
{
};

// The queued request of player 77 is answered; one that stays goes again 30 s after the answer,
// not before.
TEST_P(FriendRequestAnswerTest, TheAnswerDecidesWhetherTheRequestLeavesTheQueue)
{
    const AnswerCase& c = GetParam();
    openQueued77();
    respond("send_friend_request/", c.answer);
    // nlohmann::json("[]") is a JSON string and not an empty list, so the body is the four
    // characters "[]" with their quotes: the list of friends travels as text inside a string.
    respond("get_friends/", LoopbackResponse::json(nlohmann::json("[]").dump()));
    storeIdentity();
    // Both waits are needed in this order. The waiting flag is also false before anything is sent,
    // so the second wait alone could end at once.
    ASSERT_TRUE(waitForRequests(kRequests, 1));
    ASSERT_TRUE(stepUntil([] { return !request().waitingForResponseOnFriendRequest; }));
    // The friends are fetched once the request is taken: wait for that fetch (the loopback server takes
    // its time on a loaded machine), or give a fetch that must not come a second to show.
    if (c.fetchesFriends)
        EXPECT_TRUE(waitForRequests("get_friends", 1));
    else
        gameSeconds(1.0);
    EXPECT_EQ(pathsOf("get_friends").size(), c.fetchesFriends ? 1u : 0u) << "none before the user id existed";
    EXPECT_EQ(queue().isFriendRequestOpen(), !c.leavesTheQueue);
    EXPECT_EQ(queueFile(), queueOf77(!c.leavesTheQueue));
    expectErrorLine(c.error);
    if (c.leavesTheQueue)
        return;

    EXPECT_EQ(queue().requestorUserIds.front(), "77");
    // The cases that get here fetch no friends, so one second has already passed above. 1 + 28
    // makes 29 s, just short of the 30, and the two seconds below reach 31.
    gameSeconds(FriendRequest::kRetrySeconds - 2.0);
    EXPECT_EQ(pathsOf(kRequests).size(), 1u) << "not again within 30 s";
    gameSeconds(2.0);
    ASSERT_TRUE(waitForRequests(kRequests, 2));
    // The repeated path is the same to the last segment, so both flags were kept in the queue
    // along with the id.
    EXPECT_EQ(pathsOf(kRequests), (std::vector<std::string>{kSent77, kSent77}));
    log.errors(); // the second refusal's line
}

// An existing friendship leaves the queue like an added one but fetches nothing. The word added
// under a key other than status counts as no status, and a server error keeps the request without
// an error line of its own.
INSTANTIATE_TEST_SUITE_P(
    Answers, FriendRequestAnswerTest,
    ::testing::Values(AnswerCase{"Added", LoopbackResponse::json(R"({"status":"added"})"), true, true, ""},
                      AnswerCase{"AlreadyExists", LoopbackResponse::json(R"({"status":"already_exists"})"), true, false,
                                 ""},
                      AnswerCase{"Refused", LoopbackResponse::json(R"({"status":"not_allowed"})"), false, false,
                                 FriendRequest::kRefusedError},
                      AnswerCase{"NoStatus", LoopbackResponse::json(R"({"result":"added"})"), false, false,
                                 FriendRequest::kNoStatusError},
                      AnswerCase{"ServerError", LoopbackResponse::failure(500), false, false, ""}),
    [](const auto& c) { return std::string(c.param.name); });

// The query is appended to the link base behind a question mark, so it must already be escaped as
// in a real link.
struct LinkCase
{
    const char* name;
    std::string query;
    /// The requestor's path segment sent, or "" for no request.
    std::string sent;
};

void PrintTo(const LinkCase& c, std::ostream* out)
{
    testsupport::printCase(out, c.name, {{"query", c.query}});
}

class InvitationLinkTest : public FriendRequestTest, public ::testing::WithParamInterface<LinkCase>
{
};

TEST_P(InvitationLinkTest, OnlyAFirstOpeningWithAUsableIdAndBothFlagsMakesARequest)
{
    const LinkCase& c = GetParam();
    storeIdentity();
    respond("send_friend_request/", LoopbackResponse::json(R"({"status":"added"})"));
    openThroughLink(std::string(platform::Invites::kLinkBase) + "?" + c.query);
    openBusiness();
    gameSeconds(1.0);
    // The result is not checked here; the expectations below decide. A case that expects no
    // request adds only half a second, as waiting the full ten would gain nothing.
    stepUntil([&] { return !pathsOf(kRequests).empty(); }, c.sent.empty() ? 0.5 : 10.0);
    if (c.sent.empty())
        EXPECT_TRUE(pathsOf(kRequests).empty());
    else
        EXPECT_EQ(pathsOf(kRequests), std::vector<std::string>{"/api/V1/send_friend_request/1234/s3cret/" + c.sent});
    // Holds for both kinds of case: an accepted request does not stay behind, and an unusable link
    // must not be queued for later.
    EXPECT_FALSE(queue().isFriendRequestOpen());
}

// For the cases that test something else: these flags are valid and end up as True/False in the
// path.
const std::string kFlags = "&%24first_match=true&%24reinstall=false";

// %3F and %2F are a question mark and a slash; they must stay escaped in the path, or the id would
// break out of its segment. Blanks (%20) around a flag and its case do not matter, so " TRUE " is
// true. A line break (%0A), an empty id and one of 257 digits are refused, and so are a missing
// flag and one that reads yes.
INSTANTIATE_TEST_SUITE_P(
    Links, InvitationLinkTest,
    ::testing::Values(
        LinkCase{"ReservedCharactersTravelEscaped", "requestor_userid=7%3Fx%2Fy&%24first_match_link=true" + kFlags,
                 "7%3Fx%2Fy/True/False"},
        LinkCase{"FlagsInAnyCaseWithBlanks",
                 "requestor_userid=8&%24first_match_link=%20TRUE%20&%24first_match=False&%24reinstall=tRuE",
                 "8/False/True"},
        LinkCase{"NotTheFirstOpening", "requestor_userid=77&%24first_match_link=false" + kFlags, ""},
        LinkCase{"AnEmptyId", "requestor_userid=&%24first_match_link=true" + kFlags, ""},
        LinkCase{"AControlCharacter", "requestor_userid=7%0A7&%24first_match_link=true" + kFlags, ""},
        LinkCase{"AnIdOverTheLimit", "requestor_userid=" + std::string(257, '7') + "&%24first_match_link=true" + kFlags,
                 ""},
        LinkCase{"NoReinstallFlag", "requestor_userid=77&%24first_match_link=true&%24first_match=true", ""},
        LinkCase{"AFlagThatIsNoBoolean",
                 "requestor_userid=77&%24first_match_link=true&%24first_match=yes&"
                 "%24reinstall=false",
                 ""}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(FriendRequestTest, TheInvitationCarriesTheTextTheLogoAndTheOwnId)
{
    storeIdentity();
    // Must be set before the content is created, because the image address is taken from this
    // setting.
    platform::Settings::current().setString(platform::SettingKey::kGameLogoUrl, "https://example.test/logo.png");
    openBusiness();
    const platform::InviteContent content = FriendRequest::createNewInviteContent();
    // The content still holds the placeholder [APP_INVITE_URL]. In the text checked at the end the
    // link stands in its place, with the link parameters as its query: ?requestor_userid=1234.
    EXPECT_EQ(content.text, "I can't stopp playing Ravelwick! Get it here [APP_INVITE_URL]");
    EXPECT_EQ(content.subject, "Check out this app, it's awesome");
    EXPECT_EQ(content.imageUrl, "https://example.test/logo.png");
    EXPECT_EQ(content.linkParameters, (platform::LinkParameters{{"requestor_userid", "1234"}}));

    // The invitation service starts up over some frames, and an invitation can go out only once it
    // is ready.
    ASSERT_TRUE(stepUntil([] { return platform::Invites::instance().isInitialized(); }));
    request().startInvitingFriend();
    frames(2);
    EXPECT_EQ(platform::Invites::instance().lastInviteText(),
              std::string("I can't stopp playing Ravelwick! Get it here ") + platform::Invites::kLinkBase +
                  "?requestor_userid=1234");
}
} // namespace
