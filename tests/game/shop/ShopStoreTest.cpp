// The store side of the shop as a player meets it: purchases that do not complete, a one-time
// product bought twice, a purchase the store delivers again at the next start (also after a kill
// between the grant's saves and its confirmation), the club subscription, the barrier remover over
// a running blockade, and the restore the settings ask for.
#include "tests/game/shop/ShopFixture.h"

#include "game/foundation/GameSceneManager.h"
#include "game/foundation/IChestManager.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/shop/ShopCatalogue.h"
#include "game/simulation/IdleManager.h"

#include <gtest/gtest.h>

namespace
{
using C = ShopCatalogue;
// A path inside the shop's list, for use with tapList.
const std::string kBuy1500 = "Diamonds/BuyBossMoney1500";

class ShopStoreTest : public ShopFixture
{
protected:
    // Brings the store up before the shop opens, for the tests that buy straight away.
    void openShopWithStore()
    {
        openBusinessWithStore();
        openShop();
    }
    /// Quits (nothing is confirmed after this point) and starts the app again on the same files.
    void restart()
    {
        engine->quit();
        restartEngine(false);
        prepareEngine();
        // The restart sets the services up anew, so the recorder goes in again. It is the same
        // object as before, which lets a test count the payments of both starts in one list.
        Service<IEventTrackingBase>::install(tracking);
    }
};

TEST_F(ShopStoreTest, ACancelledOrFailedPurchaseGrantsNothing)
{
    openShopWithStore();
    const int before = bossMoney();
    // A script covers one purchase, so each tap gets its own, set before the tap that uses it.
    platform::PurchaseStore::instance().scriptNextPurchase(platform::PurchaseStore::PurchaseScript::cancel());
    tapList(kBuy1500);
    waitForStore();
    platform::PurchaseStore::instance().scriptNextPurchase(platform::PurchaseStore::PurchaseScript::fail("no network"));
    tapList(kBuy1500);
    waitForStore();
    EXPECT_EQ(bossMoney(), before);
    // Neither outcome may leave a trace: no money, no payment, no thank-you panel and no
    // completion flag that a screen could pick up later.
    EXPECT_TRUE(tracking.payments.empty());
    EXPECT_FALSE(shownInShop("BossMoneyPanel"));
    EXPECT_FALSE(ShopManager::purchaseComplete());
}

TEST_F(ShopStoreTest, ASecondDoubleIncomeIsRefusedByTheStore)
{
    openShopWithStore();
    // Buys through the manager directly, so no shop row can stand in the way and the refusal has
    // to come from the store.
    ShopManager::BuyProductID(C::doubleincome);
    waitForStore();
    ASSERT_EQ(setting("BoughtDoubleINC"), 1);
    ShopManager::BuyProductID(C::doubleincome);
    waitForStore();
    // One payment after two attempts: the second went no further than the store, and no sheet
    // stays open for it.
    EXPECT_EQ(tracking.payments.size(), 1u);
    EXPECT_FALSE(platform::PurchaseStore::instance().isSheetShowing());
}

TEST_F(ShopStoreTest, AnUnknownProductIsConfirmedWithoutGrantOrPaymentRecord)
{
    // Puts a pending purchase, given as product and transaction id, into the store's file before
    // the business opens, so the store delivers it during the start.
    writeStoreFile({{"goldbars", "TX-1-1"}});
    openBusinessWithStore();
    EXPECT_EQ(bossMoney(), 20) << "the start's boss money, nothing more";
    EXPECT_TRUE(tracking.payments.empty());
    // Confirming matters even though nothing was granted, because a purchase left pending would be
    // delivered again at the next start.
    EXPECT_TRUE(storePending().empty()) << "the store is told the purchase is finished";
    EXPECT_TRUE(ShopManager::purchaseComplete());
}

TEST_F(ShopStoreTest, APendingPurchaseIsGrantedOnceOverTwoStarts)
{
    writeStoreFile({{C::bossMoney1500, "TX-1-1"}});
    openBusinessWithStore();
    // The 20 are what a fresh game starts with. Keeping the sum written out shows that exactly one
    // grant was added.
    EXPECT_EQ(bossMoney(), 20 + 1500);
    EXPECT_EQ(savedBossMoney(), 20 + 1500);
    EXPECT_EQ(tracking.payments.size(), 1u);
    EXPECT_TRUE(storePending().empty());
    restart();
    openBusinessWithStore();
    // The first start confirmed the purchase, so the second has nothing to deliver. A repeated
    // grant would read 3020.
    EXPECT_EQ(bossMoney(), 20 + 1500);
    EXPECT_EQ(tracking.payments.size(), 1u);
}

TEST_F(ShopStoreTest, AKillBetweenTheGrantsSaveAndItsConfirmationDoesNotPayTwice)
{
    writeStoreFile({{C::bossMoney1500, "TX-1-1"}});
    openBusinessWithStore();
    // The first start really grants and saves. Without this the later check for an unchanged
    // balance would say nothing about a double payment.
    ASSERT_EQ(savedBossMoney(), 20 + 1500);
    // What a kill after the saves and the note, before the confirmation, leaves: the store still
    // holds the purchase as pending, the note holds its id.
    restart();
    // Written after the restart, so that quitting cannot overwrite it, and before the business
    // opens, because that is when pending purchases are delivered.
    writeStoreFile({{C::bossMoney1500, "TX-1-1"}});
    // The note names the same transaction as the store's file. That match tells the delivery that
    // the money is already in the save, so it is confirmed and not paid out.
    SecurePlayerPrefs::SetString(ShopManager::kGrantedPurchasesPref, "TX-1-1");
    openBusinessWithStore();
    EXPECT_EQ(bossMoney(), 20 + 1500);
    EXPECT_EQ(savedBossMoney(), 20 + 1500);
    EXPECT_TRUE(storePending().empty()) << "only confirmed";
    // The id leaves the note once the store has been told, so the note does not collect finished
    // purchases.
    EXPECT_EQ(SecurePlayerPrefs::GetString(ShopManager::kGrantedPurchasesPref), "");
}

TEST_F(ShopStoreTest, TheClubSubscriptionStartsTheMembershipWithoutAPaymentRecord)
{
    writeStoreFile({{C::testsubscription, "TX-1-1"}});
    openBusinessWithStore();
    EXPECT_TRUE(ShopItemsManager::state().corvasoClubActive);
    // The membership counts from the moment of the grant, read from the fixture's clock.
    EXPECT_EQ(ShopItemsManager::state().timeSinceLastLoginCorvasoClub, clock->nowTicks());
    EXPECT_TRUE(tracking.payments.empty());
    EXPECT_FALSE(ShopManager::getInstance()->startedInAppPurchase());
}

TEST_F(ShopStoreTest, APurchaseCompletedOverTheMapWaitsForTheNextBusiness)
{
    openBusinessWithStore();
    // The map takes the place of the business, so the purchase below completes while no business
    // can receive it.
    engine->scenes().loadScene("MapScene");
    frames(engine::SceneManager::kPrepareFrames + 3);
    ShopManager::BuyProductID(C::bossMoney300);
    waitForStore();
    EXPECT_EQ(bossMoney(), 20) << "no business is open to grant in";
    EXPECT_TRUE(tracking.payments.empty());
    // Opening the business again is what releases the waiting purchase. Grant and payment record
    // arrive together, once each.
    engine->scenes().loadScene(kScene);
    frames(engine::SceneManager::kPrepareFrames + 4);
    EXPECT_EQ(bossMoney(), 20 + 300);
    EXPECT_EQ(tracking.payments.size(), 1u);
}

TEST_F(ShopStoreTest, TheSettingsRestoreGrantsAnOwnedProductWhoseFlagWasLostAndOnlyConfirmsAnOwnedOne)
{
    openShopWithStore();
    ShopManager::BuyProductID(C::removeads);
    waitForStore();
    ShopManager::BuyProductID(C::chestoffer);
    waitForStore();
    ASSERT_EQ(tracking.payments.size(), 2u);
    // Only one of the two flags is cleared. The restore then meets one product it has to grant
    // again and one that it only has to confirm.
    ShopItemsManager::state().removeAds = false; // as after the shop file was lost
    // Counted after the chest offer's own grant, so any further legendary chest would come from
    // the restore.
    const int legendary = Service<IChestManager>::get().getChestInfo().countAt(ChestInfo::Legendary);
    // The restore request is picked up when the shop opens, so the shop open from before has to go
    // first.
    SceneChangeManager::find()->UnloadScene();
    frames(engine::SceneManager::kPrepareFrames + 3);
    engine::PlayerPrefs::SetInt("StartIphoneRestorePurchases", 1);
    openShop();
    frames(3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StartIphoneRestorePurchases"), 0);
    EXPECT_TRUE(ShopItemsManager::state().removeAds);
    EXPECT_EQ(Service<IChestManager>::get().getChestInfo().countAt(ChestInfo::Legendary), legendary)
        << "the chest offer's flag stood: nothing granted again";
    // Two purchases plus the restored ad removal, whose new grant is recorded as a payment again.
    // The chest offer adds none.
    EXPECT_EQ(tracking.payments.size(), 3u);
}

TEST_F(ShopStoreTest, TheBarrierRemoverEndsARunningBlockadeAtOnce)
{
    const std::string overlay = "Canvas/ScrollView/ScrollContents/House/Hell/HellContent/Blockade";
    openBusiness();
    // The unlocks are saved and the business is reopened, so that the scene is built with them
    // from the start.
    for (size_t i = 0; i < 5; ++i)
        IdleManager::find()->HellIdles[i].unlocked = true;
    Service<ISaveLoadManager>::get().Save(false, false);
    reopen(0.0);
    // This test did not open the business together with the store, so it waits out the store's
    // start itself, with a small margin.
    realSeconds(platform::PurchaseStore::kInitializeSeconds + 0.1);
    game().setCashMoney(GameManager::Location::Location1, IdleNumber(2.4e8));
    frames(2);
    // The tap on stage 1 has to start stage 2 first. Otherwise the purchase would have no running
    // blockade to end.
    ASSERT_TRUE(tap(overlay + "/Stage1/UnblockButton").clicked());
    ASSERT_TRUE(GameSceneManager::find()->isBlockadeStage2());
    gameSeconds(0.6);
    openShop();
    tapList("BlockadeRemover/removeBlockadesGO/OpenRemoveBarrriersPanel");
    tapShop("RemoveBarrierPanel/BuyRemoveBarriers");
    waitForStore();
    // Checked with the business still open behind the shop: the running blockade stops without a
    // reload, and the flag is set as well.
    EXPECT_FALSE(GameSceneManager::find()->isBlockadeStage2());
    EXPECT_TRUE(ShopItemsManager::state().blockadeRemover);
    EXPECT_TRUE(shownInShop("ConfirmPurchasePanelRemoveBarrier"));
}
} // namespace
