// The small stand-ins: invites, social network, game-services sign-in, share sheet, and the
// delivery rules they share.
#include "SdkFixture.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/GameServices.h"
#include "platform/sdk/Invites.h"
#include "platform/sdk/RewardedVideoAds.h"
#include "platform/sdk/ShareSheet.h"
#include "platform/sdk/SocialNetwork.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace platform::testing
{
namespace
{
using ::testing::ElementsAre;
using ::testing::SizeIs;

using ServiceSdksTest = SdkFixture;

TEST_F(ServiceSdksTest, ReferralListenerHearsTheLinkThatOpenedTheApp)
{
    Invites& invites = Invites::instance();
    const LinkParameters link{{"$first_match_link", "true"}, {"requestor_userid", "77"}, {"$first_match", "True"}};
    invites.scriptOpenedFromLink(link);
    std::vector<LinkParameters> heard;
    // Set before the start has finished, so the listener has to be kept and called with the
    // opening link once initialisation is done.
    invites.setReferralListener([&](const LinkParameters& p) { heard.push_back(p); });
    EXPECT_FALSE(invites.isInitialized());
    engine().runRealSeconds(Invites::kInitializeSeconds + 0.1);
    EXPECT_TRUE(invites.isInitialized());
    ASSERT_THAT(heard, SizeIs(1));
    EXPECT_EQ(heard[0], link);

    // Registering again hears the session once more; a link opening the running app is heard too.
    invites.setReferralListener([&](const LinkParameters& p) { heard.push_back(p); });
    invites.scriptOpenedFromLink({{"requestor_userid", "78"}});
    engine().runFrames(2);
    // One entry from the first listener, one repeat of the session for the second, and one for the
    // new link. The second listener takes the place of the first; otherwise the new link would be
    // heard twice.
    ASSERT_THAT(heard, SizeIs(3));
    EXPECT_EQ(heard[2].at("requestor_userid"), "78");
}

TEST_F(ServiceSdksTest, TheOpeningLinksQueryParametersAreItsLinkParameters)
{
    // The first link covers decoding: %3F, %2F and %24 become ?, / and $, and a plus sign becomes
    // a space. The second covers odd input: "flag" without a value is kept with an empty text,
    // "=2" without a name is dropped, the broken escape %zz stays as written, and what follows #
    // is ignored. A link without a query gives no parameters, and the last case passes a link
    // built by linkFor() back through the parser.
    const struct
    {
        std::string url;
        LinkParameters parameters;
    } cases[] = {
        {"https://ravelwick.app.link/invite?requestor_userid=7%3Fx%2Fy&%24first_match_link=true&$reinstall=a+b",
         {{"requestor_userid", "7?x/y"}, {"$first_match_link", "true"}, {"$reinstall", "a b"}}},
        {"https://ravelwick.app.link/invite?a=1&flag&=2&b=%zz#c=3", {{"a", "1"}, {"flag", ""}, {"b", "%zz"}}},
        {"https://ravelwick.app.link/invite", {}},
        {Invites::linkFor({{"requestor_userid", "u 7/8"}}), {{"requestor_userid", "u 7/8"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Invites::parametersOf(c.url), c.parameters) << c.url;

    Invites& invites = Invites::instance();
    // Takes the whole address instead of ready parameters, so the parsing checked above is also
    // tested on its way to the listener.
    invites.openedThroughLink(cases[0].url);
    std::vector<LinkParameters> heard;
    invites.setReferralListener([&](const LinkParameters& p) { heard.push_back(p); });
    engine().runRealSeconds(Invites::kInitializeSeconds + 0.1);
    EXPECT_EQ(heard, std::vector<LinkParameters>{cases[0].parameters});
}

TEST_F(ServiceSdksTest, InviteViewReportsShownOrCancelled)
{
    Invites& invites = Invites::instance();
    const InviteContent content{"I can't stopp playing Ravelwick! Get it here [APP_INVITE_URL]",
                                "Check out this app",
                                "https://example.test/logo.png",
                                {{"requestor_userid", "u 7/8"}}};
    std::vector<InviteViewResult> results;
    // Called before initialisation has finished, so it is answered with NotInitialized and no
    // waiting.
    invites.showInviteView(content, [&](InviteViewResult r) { results.push_back(r); });
    engine().runRealSeconds(Invites::kInitializeSeconds + 0.1);
    invites.showInviteView(content, [&](InviteViewResult r) { results.push_back(r); });
    // Applies to the next view only; the unscripted one before it reports Shown.
    invites.scriptNextInviteView(InviteViewResult::Cancelled);
    invites.showInviteView(content, [&](InviteViewResult r) { results.push_back(r); });
    engine().runFrames(2);
    // The results keep the order of the calls, although the first was made before the start had
    // finished.
    EXPECT_THAT(results,
                ElementsAre(InviteViewResult::NotInitialized, InviteViewResult::Shown, InviteViewResult::Cancelled));
    // The placeholder in the text is replaced by the invite link, with the parameter
    // percent-encoded: "u 7/8" becomes u%207%2F8.
    EXPECT_EQ(invites.lastInviteText(), std::string("I can't stopp playing Ravelwick! Get it here ") +
                                            Invites::kLinkBase + "?requestor_userid=u%207%2F8");
}

TEST_F(ServiceSdksTest, SocialNetworkActivatesOnlyOnceInitialised)
{
    SocialNetwork& social = SocialNetwork::instance();
    // Refused before initialisation and not counted, which is why the activation count below is 1
    // and not 2.
    EXPECT_FALSE(social.activateApp());
    int completions = 0;
    // The completion activates the app itself, so the SDK has to count as initialised before the
    // completion is called.
    social.initialize(
        [&]
        {
            ++completions;
            EXPECT_TRUE(social.activateApp());
        });
    engine().runRealSeconds(SocialNetwork::kInitializeSeconds + 0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(social.isInitialized());
    EXPECT_EQ(social.activationCount(), 1);
    EXPECT_TRUE(social.setAdvertiserTrackingEnabled(true));
    EXPECT_TRUE(social.advertiserTrackingEnabled());
    social.initialize([&] { ++completions; });
    engine().runFrames(2);
    EXPECT_EQ(completions, 2) << "the completion also runs when the SDK is already up";
}

TEST_F(ServiceSdksTest, SignInSucceedsOrFailsAsScripted)
{
    GameServices& games = GameServices::instance();
    // Scripted results queue up and are used in order, one for each authenticate() call.
    games.scriptNextSignIn(GameServices::success("g-123", "Vito"));
    games.scriptNextSignIn(GameServices::failure("sign-in cancelled"));
    std::vector<SignInResult> results;
    games.authenticate([&](const SignInResult& r) { results.push_back(r); });
    EXPECT_THAT(results, SizeIs(0)) << "asynchronous";
    engine().runRealSeconds(GameServices::kSignInSeconds + 0.1);
    ASSERT_THAT(results, SizeIs(1));
    EXPECT_TRUE(results[0].success);
    EXPECT_EQ(games.playerId(), "g-123");
    EXPECT_EQ(games.userName(), "Vito");

    games.authenticate([&](const SignInResult& r) { results.push_back(r); });
    engine().runRealSeconds(GameServices::kSignInSeconds + 0.1);
    ASSERT_THAT(results, SizeIs(2));
    EXPECT_FALSE(results[1].success);
    EXPECT_EQ(results[1].error, "sign-in cancelled");
    // The failure replaces the earlier success: the player no longer counts as signed in.
    EXPECT_FALSE(games.isAuthenticated());
}

TEST_F(ServiceSdksTest, ShareSheetUsesTheClipboardWhenThereIsADisplay)
{
    ShareSheet& share = ShareSheet::instance();
    // The first half needs SDL video to be off. SDL_WasInit returns the mask of running subsystems
    // among those asked for, so 0 means there is no display to offer a clipboard.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    // Without a display share() returns false, yet the text is remembered and the notice is shown
    // for its usual time.
    EXPECT_FALSE(share.share("Check this game out: code 123"));
    EXPECT_EQ(share.lastSharedText(), "Check this game out: code 123");
    EXPECT_TRUE(share.isNoticeVisible());
    engine().runRealSeconds(ShareSheet::kNoticeSeconds + 0.1);
    EXPECT_FALSE(share.isNoticeVisible());

    // From here SDL video is up and share() can reach the clipboard. The call is paired with
    // SDL_QuitSubSystem below, which leaves video off again for whatever runs next in this
    // process.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    EXPECT_TRUE(share.share("code 456"));
    // SDL hands out a copy that the caller has to release with SDL_free.
    char* clip = SDL_GetClipboardText();
    EXPECT_STREQ(clip, "code 456");
    SDL_free(clip);
    EXPECT_EQ(share.noticeText(), ShareSheet::kNoticeText);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(ServiceSdksTest, AStandInFirstUsedInsideAnotherOnesEventWorks)
{
    // The reward handler reaches for the attribution stand-in for the first time: a module is
    // added while the frame loop is delivering, which must neither break the loop nor lose events.
    RewardedVideoAds& ads = RewardedVideoAds::instance();
    ShareSheet::instance(); // a module after the ads, so the loop has further to go
    ads.initialized.connect([] { Attribution::instance().trackEvent("rvid01"); });
    ads.initialized.connect([] { SocialNetwork::instance().initialize({}); });
    ads.initialize("key");
    // The two times are added because the social network starts initialising only when the ads
    // have finished.
    engine().runRealSeconds(RewardedVideoAds::kInitializeSeconds + SocialNetwork::kInitializeSeconds + 0.2);
    EXPECT_TRUE(ads.isInitialized());
    EXPECT_TRUE(SocialNetwork::instance().isInitialized());
    // One line in the file shows that the event tracked from inside the listener was written, and
    // written once.
    EXPECT_THAT(fileLines(Attribution::kFileName), SizeIs(1));
}

} // namespace
} // namespace platform::testing
