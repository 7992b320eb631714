/*
 * Drives the purchase store through starting, buying, confirming, redelivery and restoring. A
 * purchase opens a sheet that pauses the app, and its outcome arrives through purchaseFinished
 * once real time has passed; refusals arrive through the same signal with a reason. A successful
 * purchase stays pending until confirmPurchase() is called with its transaction id, and a pending
 * one is delivered again after a restart. The fixture collects the outcomes in a list, which the
 * tests read by position.
 */
#include "platform/sdk/PurchaseStore.h"
#include "SdkFixture.h"

#include <gmock/gmock.h>

namespace platform::testing
{
namespace
{
using ::testing::HasSubstr;
using ::testing::SizeIs;

// The kinds decide the rules under test: a consumable can be bought again once confirmed, while a
// one-time product stays owned and can be restored.
const std::vector<ProductDefinition> kCatalogue = {
    {"bm300", ProductKind::Consumable}, {"removeads", ProductKind::OneTime}, {"bosspack", ProductKind::OneTime}};

class PurchaseStoreTest : public SdkFixture
{
protected:
    // Tests begin with a started store. After restart() a test has to call startStore() itself,
    // because the new engine's store has neither listener, scripted price nor catalogue.
    PurchaseStoreTest() { startStore(); }

    /// The store of the current engine, started, with every outcome collected into `outcomes`.
    PurchaseStore& startStore()
    {
        PurchaseStore& store = PurchaseStore::instance();
        // Outcomes of the previous run are dropped, so after a restart the list holds just what
        // the new run delivers.
        outcomes.clear();
        // Connected before initialize(), because purchases left unconfirmed by an earlier run are
        // delivered again while the store starts.
        store.purchaseFinished.connect([this](const PurchaseOutcome& o) { outcomes.push_back(o); });
        store.scriptPrice("bosspack", 4.99, "USD");
        EXPECT_TRUE(store.initialize(kCatalogue));
        engine().runRealSeconds(PurchaseStore::kInitializeSeconds + 0.1);
        EXPECT_TRUE(store.isInitialized());
        return store;
    }

    /// Buys and waits until the sheet has answered.
    PurchaseOutcome buy(const std::string& productId)
    {
        // The count is taken before the purchase so that exactly one new outcome can be required,
        // whether it is a success, a cancel or a failure.
        const size_t before = outcomes.size();
        PurchaseStore::instance().purchase(productId);
        engine().runRealSeconds(PurchaseStore::kSheetSeconds + 0.1);
        EXPECT_THAT(outcomes, SizeIs(before + 1));
        // EXPECT does not stop the function, and back() on an empty vector is undefined, hence the
        // check.
        return outcomes.empty() ? PurchaseOutcome{} : outcomes.back();
    }

    std::vector<PurchaseOutcome> outcomes;
};

TEST_F(PurchaseStoreTest, PricesAreLocalTextsOnceStarted)
{
    PurchaseStore& store = PurchaseStore::instance();
    EXPECT_EQ(store.priceText("bm300"), "0,99 \xE2\x82\xAC");
    // The price scripted in startStore() replaces the store's own; 4.99 with USD is shown as a
    // dollar text, while bm300 keeps its default.
    EXPECT_EQ(store.priceText("bosspack"), "$4.99");
    ASSERT_TRUE(store.product("bosspack").has_value());
    EXPECT_DOUBLE_EQ(store.product("bosspack")->price.amount, 4.99);
    EXPECT_EQ(store.product("bosspack")->price.currency, "USD");
    EXPECT_EQ(store.priceText("unknown"), "");
}

TEST_F(PurchaseStoreTest, PurchasesSucceedWithUniqueTransactionIdsWhileTheAppIsPaused)
{
    PurchaseStore& store = PurchaseStore::instance();
    // Calls purchase() directly, as buy() would return only after the sheet has closed and the
    // pause could no longer be seen.
    ASSERT_TRUE(store.purchase("bm300"));
    EXPECT_TRUE(engine().paused()) << "the purchase sheet pauses the app";
    EXPECT_TRUE(store.isSheetShowing());
    engine().runRealSeconds(PurchaseStore::kSheetSeconds + 0.1);
    EXPECT_FALSE(engine().paused());
    ASSERT_THAT(outcomes, SizeIs(1));
    // A copy and not a reference: the purchases below append to `outcomes`, which may move its
    // elements.
    const PurchaseOutcome first = outcomes[0];
    EXPECT_EQ(first.status, PurchaseStatus::Success);
    EXPECT_EQ(first.purchase.productId, "bm300");
    EXPECT_EQ(first.purchase.price.text, "0,99 \xE2\x82\xAC");
    EXPECT_FALSE(first.redelivered);

    // This has to come before the next buy of bm300, since an unconfirmed consumable cannot be
    // bought again.
    EXPECT_TRUE(store.confirmPurchase(first.purchase.transactionId));
    EXPECT_FALSE(store.confirmPurchase(first.purchase.transactionId)) << "a purchase is finished once";
    const PurchaseOutcome second = buy("bm300");
    const PurchaseOutcome third = buy("bosspack");
    EXPECT_EQ(second.status, PurchaseStatus::Success);
    EXPECT_EQ(third.status, PurchaseStatus::Success);
    EXPECT_NE(first.purchase.transactionId, second.purchase.transactionId);
    EXPECT_NE(second.purchase.transactionId, third.purchase.transactionId);
    EXPECT_FALSE(first.purchase.transactionId.empty());
}

TEST_F(PurchaseStoreTest, CancelledAndFailedPurchasesGrantNothing)
{
    struct Case
    {
        PurchaseStore::PurchaseScript script;
        PurchaseStatus status;
        const char* reason;
    };
    PurchaseStore& store = PurchaseStore::instance();
    for (const Case& c :
         {Case{PurchaseStore::PurchaseScript::cancel(), PurchaseStatus::Cancelled, "cancelled"},
          Case{PurchaseStore::PurchaseScript::fail("payment declined"), PurchaseStatus::Failed, "payment declined"}})
    {
        SCOPED_TRACE(c.reason);
        store.scriptNextPurchase(c.script);
        const PurchaseOutcome outcome = buy("removeads");
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_THAT(outcome.reason, HasSubstr(c.reason));
        EXPECT_TRUE(outcome.purchase.transactionId.empty());
        EXPECT_FALSE(store.owns("removeads"));
        EXPECT_FALSE(engine().paused());
    }
    // The script applied to one purchase only, and neither the cancel nor the failure blocks a
    // later attempt.
    EXPECT_EQ(buy("removeads").status, PurchaseStatus::Success) << "nothing was left pending";
}

TEST_F(PurchaseStoreTest, OneTimeProductCannotBeBoughtTwice)
{
    PurchaseStore& store = PurchaseStore::instance();
    const PurchaseOutcome bought = buy("removeads");
    ASSERT_EQ(bought.status, PurchaseStatus::Success);
    // The result is not checked here; ownership on the next line is what the rest of the test
    // builds on.
    store.confirmPurchase(bought.purchase.transactionId);
    EXPECT_TRUE(store.owns("removeads"));

    EXPECT_FALSE(store.purchase("removeads"));
    EXPECT_FALSE(engine().paused()) << "a refused purchase shows no sheet";
    engine().runFrames(2);
    // The first outcome is the successful purchase from buy(), so the refusal is the second.
    ASSERT_THAT(outcomes, SizeIs(2));
    EXPECT_EQ(outcomes[1].status, PurchaseStatus::Failed);
    EXPECT_EQ(outcomes[1].reason, "already owned: removeads");
}

TEST_F(PurchaseStoreTest, RefusalsReachTheListenerWithTheirReason)
{
    PurchaseStore& store = PurchaseStore::instance();
    store.purchase("bm300");
    EXPECT_FALSE(store.purchase("bosspack")) << "one sheet at a time";
    engine().runRealSeconds(PurchaseStore::kSheetSeconds + 0.1);
    // Unconfirmed consumable: the store holds it until the game has granted it.
    EXPECT_FALSE(store.purchase("bm300"));
    EXPECT_FALSE(store.purchase("gold"));
    engine().runFrames(2);
    // In order of arrival: bosspack is refused while the sheet for bm300 is still open, so its
    // refusal precedes the success of bm300. The last two refusals follow once the sheet has
    // closed.
    ASSERT_THAT(outcomes, SizeIs(4));
    EXPECT_EQ(outcomes[0].reason, "another purchase is in progress");
    EXPECT_EQ(outcomes[1].status, PurchaseStatus::Success);
    EXPECT_EQ(outcomes[2].reason, "a purchase of bm300 is not yet confirmed");
    EXPECT_EQ(outcomes[3].reason, "unknown product: gold");
}

TEST_F(PurchaseStoreTest, UnconfirmedPurchaseIsDeliveredAgainAtTheNextStart)
{
    // Deliberately left unconfirmed, which is what makes the next run deliver it again.
    const PurchaseOutcome paid = buy("bm300");
    ASSERT_EQ(paid.status, PurchaseStatus::Success);

    restart();
    PurchaseStore& store = startStore();
    // No purchase was made in this run, so the single outcome is the redelivery, with the
    // transaction id of the first run.
    ASSERT_THAT(outcomes, SizeIs(1));
    EXPECT_EQ(outcomes[0].status, PurchaseStatus::Success);
    EXPECT_TRUE(outcomes[0].redelivered);
    EXPECT_EQ(outcomes[0].purchase.transactionId, paid.purchase.transactionId);
    EXPECT_TRUE(store.confirmPurchase(paid.purchase.transactionId));

    restart();
    startStore();
    EXPECT_TRUE(outcomes.empty()) << "a confirmed purchase is not delivered again";
    EXPECT_NE(buy("bm300").purchase.transactionId, paid.purchase.transactionId) << "ids stay unique after a restart";
}

TEST_F(PurchaseStoreTest, RestoreDeliversOwnedOneTimeProductsInANewRun)
{
    const PurchaseOutcome ads = buy("removeads");
    PurchaseStore::instance().confirmPurchase(ads.purchase.transactionId);
    // Both purchases are confirmed so that nothing is redelivered at the start; the outcome
    // counted below can then come only from restore().
    PurchaseStore::instance().confirmPurchase(buy("bm300").purchase.transactionId);

    restart();
    PurchaseStore& store = startStore();
    EXPECT_TRUE(store.owns("removeads"));
    // Empty until the callback runs, which tells a callback that never came from one that reported
    // false.
    std::optional<bool> restored;
    store.restore([&](bool ok) { restored = ok; });
    engine().runFrames(2);
    ASSERT_EQ(restored, true);
    ASSERT_THAT(outcomes, SizeIs(1)) << "only the one-time product comes back";
    EXPECT_EQ(outcomes[0].productId, "removeads");
    EXPECT_EQ(outcomes[0].purchase.transactionId, ads.purchase.transactionId);
    EXPECT_TRUE(outcomes[0].redelivered);
}

// Uses a bare engine instead of the fixture, whose constructor would already have started the
// store.
TEST(PurchaseStoreBeforeStart, RefusesPurchaseAndRestore)
{
    engine::Engine e;
    PurchaseStore& store = PurchaseStore::instance();
    std::vector<PurchaseOutcome> outcomes;
    store.purchaseFinished.connect([&](const PurchaseOutcome& o) { outcomes.push_back(o); });
    EXPECT_FALSE(store.purchase("bm300"));
    std::optional<bool> restored;
    store.restore([&](bool ok) { restored = ok; });
    e.runFrames(2);
    // One outcome for the refused purchase; the refused restore reports through its callback
    // alone.
    ASSERT_THAT(outcomes, SizeIs(1));
    EXPECT_EQ(outcomes[0].reason, "the store has not started");
    EXPECT_EQ(restored, false);
}

} // namespace
} // namespace platform::testing
