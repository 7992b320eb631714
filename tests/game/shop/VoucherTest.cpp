// The shop's referral entries against a loopback game server, as the player meets them: opening the
// shop asks for the own code and collects what others' redemptions earned; a code typed into
// "CodeInput" is redeemed; both share buttons hand their texts to the share sheet.
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/GameSaveData.h"
#include "game/foundation/ServerIdentity.h"
#include "game/shop/ShopScene.h"
#include "platform/sdk/ShareSheet.h"
#include "platform/settings/SettingKey.h"

#include "game/online/ProfileFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace
{
using ravelwick::test::LoopbackResponse;
using Json = nlohmann::json;

// The referral entries lie inside the scrolled list, while the result panels hang directly under
// the window. kRedeem is built from kList and must stay below it, because these strings are
// initialised in the order they are written.
const std::string kList = std::string(ShopScene::kWindowPath) + "/" + ShopScene::kContentPath;
const std::string kRedeem = kList + "/ReferalCode";
const std::string kWindow = ShopScene::kWindowPath;

class VoucherTest : public ProfileFixture
{
protected:
    VoucherTest()
    {
        // The address ends up in the shared texts, so it is fixed before any scene opens. The
        // answer for the code holds for every test that does not replace it.
        platform::Settings::current().setString(platform::SettingKey::kGameWebAddress, "https://ravelwick.example/");
        respond("bonusCode", LoopbackResponse::json(R"({"code":"RVK42"})"));
    }
    void settleScenes() { frames(engine::SceneManager::kPrepareFrames + 3); }
    void pressBack()
    {
        input->pressKey(engine::Key::Escape);
        frames(3);
    }
    bool shown(const std::string& path) const
    {
        // An object that exists but lies under a hidden parent counts as not shown, the same as
        // one that is absent.
        engine::GameObject* object = engine::GameObject::find(path);
        return object && object->activeInHierarchy();
    }
    /// Opens the shop and scrolls its list to the end, where the referral entries lie (as the player
    /// drags it there).
    void openShop()
    {
        ASSERT_TRUE(tap("Game_UI/Bottom/ShopSymbol").clicked());
        settleScenes();
        gameSeconds(0.6);
        auto* scroll = engine::GameObject::find(kWindow + "/Scroll View")->getComponent<engine::ScrollRect>();
        // Position 0 is the lower end of the list and 1 its top. The entries have to be in view
        // before they can be tapped.
        scroll->setVerticalNormalizedPosition(0.f);
        frames(2);
    }
    /// The boss money the game file holds.
    double savedBossMoney()
    {
        // Loads the file afresh instead of asking the running game, so it proves what was written
        // and not what is held in memory.
        return SaveLoadManager::find()
            ->LoadFromJSon<GameSaveData>(SaveFileType::Game)
            .record.savedSuperCacheMoney.getValue();
    }
    void enterCode(const std::string& code)
    {
        // The tap gives the field the focus that the typed text needs, and the Return key sends
        // the code off.
        ASSERT_TRUE(tap(kRedeem + "/CodeInput").clicked());
        input->typeText(code);
        input->pressKey(engine::Key::Return);
        frames(3);
    }
    /// Opens the shop with that bonusCheck answer and waits for both answers.
    void openShopWith(LoopbackResponse check, const std::function<bool()>& answered)
    {
        // The answer is in place before the shop opens, because opening it already sends the
        // request.
        respond("bonusCheck", std::move(check));
        openShop();
        ASSERT_TRUE(waitForRequests("bonusCheck", 1));
        // An arrived request does not mean that its answer has been read. The caller therefore
        // passes a visible sign of that, such as a panel or the code's text.
        ASSERT_TRUE(stepUntil(answered));
    }
};

TEST_F(VoucherTest, OpeningTheShopFetchesTheCodeAndSharingBeforeItPutsADash)
{
    // Stores the id and secret that appear as 1234/s3cret in the request paths further down.
    storeIdentity();
    openBusiness();
    // The code comes late, so that the player can share before it is there.
    server.handle(
        path("bonusCode"),
        [](const ravelwick::test::RecordedRequest&)
        {
            // Sleeps in real time inside the server's handler while the game goes on, which leaves
            // room for the share tap before the code arrives.
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            return LoopbackResponse::json(R"({"code":"RVK42"})");
        },
        true);
    respond("bonusCheck", LoopbackResponse::json("{}"));
    openShop();
    ASSERT_TRUE(shown(kRedeem));
    ASSERT_TRUE(shown(kList + "/referal code"));
    // This tap has to come before any wait for the code. The shared text then ends in a dash
    // instead of an empty place.
    ASSERT_TRUE(tap(kRedeem + "/ShareButton").clicked());
    EXPECT_EQ(platform::ShareSheet::instance().lastSharedText(),
              "Hey, check out Ravelwick https://ravelwick.example/ and get Boss Money for free with the code: -");
    ASSERT_TRUE(stepUntil([&] { return text(kRedeem + "/Code") == "RVK42"; }));
    // Comparing the whole list also shows that opening the shop asked once and that sharing sent
    // no further request.
    EXPECT_EQ(pathsOf("bonusCode"), std::vector<std::string>{path("bonusCode/1234/s3cret")});
    EXPECT_EQ(pathsOf("bonusCheck"), std::vector<std::string>{path("bonusCheck/1234/s3cret")});
    gameSeconds(0.6);
    ASSERT_TRUE(tap(kRedeem + "/ShareButton").clicked());
    EXPECT_EQ(platform::ShareSheet::instance().lastSharedText(),
              "Hey, check out Ravelwick https://ravelwick.example/ and get Boss Money for free with the code: RVK42");
    gameSeconds(0.6);
    ASSERT_TRUE(tap(kList + "/referal code/ShareAppButton").clicked());
    EXPECT_EQ(platform::ShareSheet::instance().lastSharedText(),
              "Check this game out and rule New York: Ravelwick https://ravelwick.example/");
    EXPECT_FALSE(shown(kWindow + "/ShareReceivedPanel")) << "nothing was earned";
}

TEST_F(VoucherTest, EarnedBossMoneyIsAddedShownAndSavedAtOnce)
{
    storeIdentity();
    openBusiness();
    const int before = GameManager::getBossMoney();
    // Waits for the panel, which shows that the answer has been handled, before balance and file
    // are compared.
    openShopWith(LoopbackResponse::json(R"({"money":250})"), [&] { return shown(kWindow + "/ShareReceivedPanel"); });
    EXPECT_EQ(GameManager::getBossMoney(), before + 250);
    // The test asks for no save, so this amount can only be in the file if adding it wrote it.
    EXPECT_EQ(savedBossMoney(), before + 250.0) << "saved the moment it was added";
    ASSERT_TRUE(shown(kWindow + "/ShareReceivedPanel"));
    EXPECT_EQ(text(kWindow + "/ShareReceivedPanel/ShareText"), "250");
    ASSERT_TRUE(tap(kWindow + "/ShareReceivedPanel/CloseSharePanel").clicked());
    EXPECT_FALSE(shown(kWindow + "/ShareReceivedPanel"));
}

// One answer that must not pay: a label for the failure trace, the HTTP status and the body.
struct NoMoney
{
    const char* what;
    int status;
    const char* body;
};

TEST_F(VoucherTest, AnAmountThatIsNoWholeNumberAboveZeroOrAFailedCheckAddsNothing)
{
    storeIdentity();
    openBusiness();
    const int before = GameManager::getBossMoney();
    for (const NoMoney& c : {NoMoney{"absent", 200, "{}"}, NoMoney{"zero", 200, R"({"money":0})"},
                             NoMoney{"negative", 200, R"({"money":-5})"}, NoMoney{"no number", 200, R"({"money":"x"})"},
                             NoMoney{"a fraction", 200, R"({"money":2.5})"}, NoMoney{"a server error", 500, "{}"}})
    {
        SCOPED_TRACE(c.what);
        LoopbackResponse answer = LoopbackResponse::json(c.body);
        answer.status = c.status;
        // Requests pile up over the rounds, so each round waits for one more than there were
        // before. A fixed count of 1 would be met at once from the second round on.
        const size_t sent = requestsOf("bonusCheck").size();
        respond("bonusCheck", answer);
        openShop();
        ASSERT_TRUE(waitForRequests("bonusCheck", sent + 1));
        // The condition is never met, so the full half second passes. An expected non-event offers
        // nothing to wait for.
        stepUntil([] { return false; }, 0.5); // time for an answer to be read
        EXPECT_EQ(GameManager::getBossMoney(), before);
        EXPECT_FALSE(shown(kWindow + "/ShareReceivedPanel"));
        // Leaves the shop so that the next round opens it anew, since opening it is what sends the
        // check.
        pressBack();
        settleScenes();
        gameSeconds(0.6);
        log.clear();
    }
}

TEST_F(VoucherTest, WithoutAnIdentityNothingIsAsked)
{
    openBusiness();
    ASSERT_FALSE(ServerIdentity::stored());
    // The server would pay 250 if it were asked, so an unchanged balance means something.
    respond("bonusCheck", LoopbackResponse::json(R"({"money":250})"));
    const int before = GameManager::getBossMoney();
    openShop();
    gameSeconds(1.0);
    // Typing a code must not send anything either while there is no identity to send it with.
    enterCode("RVK7");
    gameSeconds(1.0);
    EXPECT_TRUE(requestsOf("bonusCode").empty());
    EXPECT_TRUE(requestsOf("bonusCheck").empty());
    EXPECT_TRUE(requestsOf("bonusAdd").empty());
    EXPECT_EQ(GameManager::getBossMoney(), before);
}

// One answer of the server to a redeemed code: its status, the panel it must open, with null for
// none, and the boss money it must add.
struct Redemption
{
    const char* status;
    const char* shownPanel;
    int added;
};

TEST_F(VoucherTest, ARedeemedCodeTravelsAsOneSegmentAndItsStatusDecides)
{
    storeIdentity();
    openBusiness();
    // The own code on screen shows that the shop's first answers are in, so they cannot mix with
    // the redemptions below.
    openShopWith(LoopbackResponse::json("{}"), [&] { return text(kRedeem + "/Code") == "RVK42"; });
    const char* panels[] = {"VoucherPanel", "CodeNotViablePanel", "ShareReceivedPanel"};
    for (const Redemption& r :
         {Redemption{"money_added", "VoucherPanel", 300}, Redemption{"already_or_self", "CodeNotViablePanel", 0},
          Redemption{"no_valid_id", "CodeNotViablePanel", 0}, Redemption{"other", nullptr, 0}})
    {
        SCOPED_TRACE(r.status);
        // Every answer offers 300, even the refusals, so it must be the status and not the amount
        // that decides whether anything is added.
        respond("bonusAdd", LoopbackResponse::json(Json{{"status", r.status}, {"money", 300}}.dump()));
        const int before = GameManager::getBossMoney();
        const size_t sent = requestsOf("bonusAdd").size();
        // The code of the round before may still be in the field, and typing would add to it.
        engine::GameObject::find(kRedeem + "/CodeInput")->getComponent<engine::InputField>()->setText("");
        // A slash and a space on purpose. Sent as typed, the slash would split the code into two
        // path segments; encoded, it travels as a%2Fb%20c.
        enterCode("a/b c");
        ASSERT_TRUE(waitForRequests("bonusAdd", sent + 1));
        // The answer is read within a few frames; the status without a panel is given a second.
        stepUntil([&] { return r.shownPanel && shown(kWindow + "/" + r.shownPanel); }, r.shownPanel ? 10.0 : 1.0);
        EXPECT_EQ(pathsOf("bonusAdd").back(), path("bonusAdd/1234/s3cret/a%2Fb%20c"));
        EXPECT_EQ(GameManager::getBossMoney(), before + r.added);
        // For the statuses that add nothing, this shows that the file still agrees with the
        // unchanged balance.
        EXPECT_EQ(savedBossMoney(), static_cast<double>(before + r.added));
        for (const char* panel : panels)
            EXPECT_EQ(shown(kWindow + "/" + panel), r.shownPanel && std::string(panel) == r.shownPanel) << panel;
        if (r.added > 0)
        {
            EXPECT_EQ(text(kWindow + "/VoucherPanel/AmountText"), "300");
        }
        if (r.shownPanel)
        {
            // Both refusals share one panel, whose closing button has a different name from the
            // voucher panel's.
            const std::string closer =
                std::string(r.shownPanel) == "VoucherPanel" ? "CloseVoucherPanel" : "CloseErrorPanel";
            gameSeconds(0.6);
            ASSERT_TRUE(tap(kWindow + "/" + r.shownPanel + "/" + closer).clicked());
            // The panel has to be gone before the next round, which would otherwise find it
            // already open and take it for its own result.
            EXPECT_FALSE(shown(kWindow + "/" + r.shownPanel));
        }
        gameSeconds(0.6);
    }
}
} // namespace
