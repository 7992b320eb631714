// The ticket offer as the player meets it on the revolver screen over "Scene_A1": the top bar's
// offer button opens the panel, which sells ten tickets for 1500 boss money or for real money
// through the stand-in store.
#include "game/rewards/RevolverFixture.h"

#include "game/foundation/IShopItemsManager.h"
#include "game/shop/ShopCatalogue.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/ShopManager.h"
#include "platform/sdk/PurchaseStore.h"
#include "tests/game/interface/ScreenshotChecks.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Every test starts on the open revolver screen with a started store, and has only to set its
// balance and open the offer.
class TicketOfferTest : public RevolverFixture
{
protected:
    TicketOfferTest()
    {
        // Real seconds, because the store's start does not depend on game time. The extra tenth
        // keeps the wait clear of the exact limit.
        engine->runRealSeconds(platform::PurchaseStore::kInitializeSeconds + 0.1); // the store has started
        ShopItemsManager::state().oneTimeOfferActivated = true; // the first spend's offer is its own test's
        openRevolver();
    }
    static int tickets() { return Service<IShopItemsManager>::get().getRevolverTickets(); }
    // A failing ASSERT in here leaves only this helper, not the calling test, which would carry on
    // with the panel closed.
    void openOffer()
    {
        tapScreen("TopNav/OfferButton");
        ASSERT_TRUE(shown("TicketOffer"));
    }
    void settleScenes() { frames(engine::SceneManager::kPrepareFrames + 3); }
};

TEST_F(TicketOfferTest, ExactlyThePriceBuysTenTicketsWrittenWithTheBalanceAtOnce)
{
    // The exact price, so the purchase must accept equality and leave 0.
    setBossMoney(1500);
    const int before = tickets();
    openOffer();
    tapScreen("TicketOffer/Content/BMButton");
    EXPECT_EQ(GameManager::getBossMoney(), 0);
    EXPECT_EQ(tickets(), before + 10);
    EXPECT_TRUE(shown("TicketOfferConfirm"));
    // Both files are read with no save requested by the test. Tickets and balance lie in different
    // files, and both must be written, or a restart could bring back the money together with the
    // tickets.
    EXPECT_EQ(savedFile("ShopItems.dat")["revolverTickets"], before + 10) << "written by the tap";
    // The default of -1 makes a missing field fail, where a default of 0 would pass for a balance
    // that was spent.
    EXPECT_EQ(gameSave()["savedSuperCacheMoney"].value("value", -1.0), 0.0) << "written by the same tap";
    EXPECT_EQ(screenText("TopNav/Tickets/TicketText"), std::to_string(before + 10));
    tapScreen("TicketOfferConfirm/Content/CloseButton");
    EXPECT_FALSE(shown("TicketOfferConfirm"));
}

TEST_F(TicketOfferTest, OneBossMoneyShortOpensTheDialogAndChangesNothing)
{
    // The largest balance that must be refused. The dialog opens as a scene of its own, hence the
    // wait after the tap.
    setBossMoney(1499);
    const int before = tickets();
    openOffer();
    tapScreen("TicketOffer/Content/BMButton");
    settleScenes();
    EXPECT_TRUE(sceneLoaded("NotEnoughBossMoney"));
    EXPECT_EQ(GameManager::getBossMoney(), 1499);
    EXPECT_EQ(tickets(), before);
    EXPECT_FALSE(shown("TicketOfferConfirm"));
}

TEST_F(TicketOfferTest, AfterItsExitTheOfferButtonIsDeadUntilTheScreenIsLoadedAgain)
{
    openOffer();
    tapScreen("TicketOffer/Content/Exit");
    EXPECT_FALSE(shown("TicketOffer"));
    // The tap itself is not required to fail here. What counts is that the panel stays closed
    // after the exit has been used.
    tapScreen("TopNav/OfferButton");
    EXPECT_FALSE(shown("TicketOffer"));

    // Loading the screen anew is what revives the button, so the test first makes sure that the
    // old screen is really gone.
    SceneChangeManager::find()->UnloadScene(RevolverGUIController::kSceneName);
    settleScenes();
    ASSERT_FALSE(revolverOpen());
    openRevolver();
    openOffer();
}

TEST_F(TicketOfferTest, TheRealMoneyOfferGrantsTenTicketsAndShowsTheConfirmation)
{
    const int before = tickets();
    openOffer();
    // The expected price comes from the store's own text for the product, so the test holds no
    // price of its own.
    EXPECT_EQ(screenText("TicketOffer/Content/CashButton/Price"),
              ShopManager::getLocalizedText(ShopCatalogue::ticketOffer));
    tapScreen("TicketOffer/Content/CashButton");
    EXPECT_FALSE(shown("TicketOfferConfirm")) << "not before the store has answered";
    // Lets the store's sheet run its time and answer. The two frames after it give the screen the
    // chance to notice the completed purchase.
    engine->runRealSeconds(platform::PurchaseStore::kSheetSeconds + 0.2);
    frames(2);
    EXPECT_EQ(tickets(), before + 10);
    EXPECT_TRUE(shown("TicketOffer"));
    EXPECT_TRUE(shown("TicketOfferConfirm"));
    // The completion flag is down again by the time the confirmation shows, so it is not left for
    // another screen to find.
    EXPECT_FALSE(ShopManager::purchaseComplete());
}

TEST_F(TicketOfferTest, ACancelledRealMoneyOfferShowsNothing)
{
    const int before = tickets();
    openOffer();
    // Has to be set before the tap, since the tap starts the purchase that the script applies to.
    platform::PurchaseStore::instance().scriptNextPurchase(platform::PurchaseStore::PurchaseScript::cancel());
    tapScreen("TicketOffer/Content/CashButton");
    engine->runRealSeconds(platform::PurchaseStore::kSheetSeconds + 0.2);
    frames(2);
    EXPECT_EQ(tickets(), before);
    EXPECT_FALSE(shown("TicketOfferConfirm"));
}
} // namespace

namespace
{
// Reopening the unnamed namespace continues the same one within this source file, so the fixture
// above is still visible here.
TEST_F(TicketOfferTest, TheDrawnOfferShowsBothPricesAndItsExit)
{
    openOffer();
    // Ends in a slash so that the names of the children can simply be appended.
    const std::string panel = at("TicketOffer/Content/");
    const interfacetest::Screenshot screen = interfacetest::takeScreenshot(*engine, dataDir.path(), "ticket_offer.png");
    // The result is a text, so an overlap would appear in the failure message. An empty one means
    // that there is none.
    EXPECT_EQ(screen.overlaps(), "");
    EXPECT_EQ(screen.textIn(panel + "Title"), "Ticket Offer");
    EXPECT_EQ(screen.textIn(panel + "BMButton"), "1500 boss money");
    EXPECT_EQ(screen.textIn(panel + "CashButton"), ShopManager::getLocalizedText(ShopCatalogue::ticketOffer));
    EXPECT_EQ(screen.textIn(panel + "Exit"), "X");
    // Each button must cover more than nine tenths of its area in the picture, which catches one
    // that has its text but no drawn face.
    for (const char* button : {"BMButton", "CashButton", "Exit"})
        EXPECT_GT(screen.fill(panel + button), 0.9) << button;
}
} // namespace
