// The one-time offer as the player meets it in "Scene_A1": the first floor bought for boss money
// opens the dialog "OneTimeOffer" once in a game; its button buys the real-money product through
// the stand-in store, and only the grant of that purchase closes the dialog.
#include "tests/game/shop/ShopFixture.h"

#include "game/rewards/BoostManager.h"
#include "game/shop/OneTimeOfferPanelController.h"
#include "game/shop/ShopCatalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const std::string kFloorGrid = "Canvas/ScrollView/ScrollContents/House/Hell/HellContent/HellFloorgrid/";
const std::string kOffer = std::string(OneTimeOfferPanelController::kPanelPath) + "/";

class OneTimeOfferTest : public ShopFixture
{
protected:
    OneTimeOfferTest() { firstSpendMade = false; }

    /// Unlocks the floor with boss money, as the player taps its unlock button.
    void buyFloorForBossMoney(int floor)
    {
        gameSeconds(1.0); // past the floors' own animation and the click debounce
        ASSERT_TRUE(
            tap(kFloorGrid + "Floor -" + std::to_string(floor) + "/FloorLockedSymbol/UnlockPanel/UnlockWithSCButton")
                .clicked());
        settleScenes();
    }
    bool offerOpen() const { return sceneLoaded(OneTimeOfferPanelController::kSceneName); }
    void tapBuy() { ASSERT_TRUE(tap(kOffer + "Button").clicked()); }
    nlohmann::json shopFile() const { return savedFile("ShopItems.dat"); }
    int boosts(const std::string& name)
    {
        const BoostInfo* b = BoostManager::getInstance().getBoostInfoFromAvailableBoostsList(name);
        return b ? b->amount : 0;
    }
};

TEST_F(OneTimeOfferTest, TheFirstTrackedSpendOpensTheOfferOnceAlsoAcrossARestart)
{
    openBusinessWithStore();
    setBossMoney(10000);
    buyFloorForBossMoney(2);
    ASSERT_TRUE(offerOpen());
    EXPECT_EQ(activeScene(), OneTimeOfferPanelController::kSceneName);
    EXPECT_TRUE(shop().oneTimeOfferActivated);
    EXPECT_EQ(shopFile()["oneTimeOfferActivated"], true) << "saved when it is set";
    gameSeconds(0.6);
    ASSERT_TRUE(tap(kOffer + "Exit").clicked());
    settleScenes();
    EXPECT_FALSE(offerOpen());
    EXPECT_TRUE(shop().oneTimeOfferActivated) << "closing it leaves it activated";

    setBossMoney(100);
    GameManager::removeBossMoney(IdleNumber(10.0), BossMoneyPurchase::FloorUnlock, true);
    settleScenes();
    EXPECT_FALSE(offerOpen()) << "the second spend";
    reopen(60.0);
    setBossMoney(100);
    GameManager::removeBossMoney(IdleNumber(10.0), BossMoneyPurchase::RevolverSpin, true);
    settleScenes();
    EXPECT_FALSE(offerOpen()) << "a spend after the restart";
}

TEST_F(OneTimeOfferTest, TheDialogShowsNoPriceUntilTheStoreKnowsIt)
{
    // The business's first frames, before the store has started (half a second after it).
    engine->scenes().loadScene(businessScene);
    frames(engine::SceneManager::kPrepareFrames + 2);
    setBossMoney(100);
    GameManager::removeBossMoney(IdleNumber(10.0), BossMoneyPurchase::FloorUnlock, true);
    settleScenes();
    ASSERT_TRUE(offerOpen());
    ASSERT_TRUE(ShopManager::getLocalizedText(ShopCatalogue::oneTimeOffer).empty());
    EXPECT_EQ(text(kOffer + "Button/Price"), "");
    realSeconds(platform::PurchaseStore::kInitializeSeconds + 0.1);
    frames(1);
    const std::string price = ShopManager::getLocalizedText(ShopCatalogue::oneTimeOffer);
    ASSERT_FALSE(price.empty());
    EXPECT_EQ(text(kOffer + "Button/Price"), price);
}

TEST_F(OneTimeOfferTest, BuyingGrantsTheOfferAndClosesTheDialog)
{
    openBusinessWithStore();
    setBossMoney(10000);
    buyFloorForBossMoney(2);
    ASSERT_TRUE(offerOpen());
    const int bossMoneyBefore = bossMoney();
    ShopManager::setPurchaseComplete(true); // left over from a purchase nobody waited for
    tapBuy();
    EXPECT_TRUE(offerOpen()) << "a stale completion is not this purchase's";
    waitForStore();
    settleScenes();
    EXPECT_FALSE(offerOpen());
    EXPECT_EQ(bossMoney(), bossMoneyBefore + 1200);
    EXPECT_EQ(boosts("5m50x"), 1);
    EXPECT_EQ(boosts("1h5x"), 10);
    EXPECT_TRUE(shop().oneTimeOfferPack);
    EXPECT_FALSE(ShopManager::purchaseComplete()) << "the dialog took the completion";
}

TEST_F(OneTimeOfferTest, AfterACancelTheDialogStaysOpenAndAnotherPurchaseDoesNotCloseIt)
{
    openBusinessWithStore();
    setBossMoney(10000);
    buyFloorForBossMoney(2);
    ASSERT_TRUE(offerOpen());
    platform::PurchaseStore::instance().scriptNextPurchase(platform::PurchaseStore::PurchaseScript::cancel());
    tapBuy();
    waitForStore();
    settleScenes();
    EXPECT_TRUE(offerOpen());
    EXPECT_FALSE(shop().oneTimeOfferPack);

    const int bossMoneyBefore = bossMoney();
    ShopManager::BuyProductID(ShopCatalogue::bossMoney300); // bought elsewhere, say from a reminder
    waitForStore();
    settleScenes();
    EXPECT_EQ(bossMoney(), bossMoneyBefore + 300);
    EXPECT_TRUE(offerOpen()) << "another product's completion is not the offer's";
}
} // namespace
