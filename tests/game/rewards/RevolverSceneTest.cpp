// The screen "RevolverScene" as the player uses it, opened from the HUD's "Roulette" over
// "Scene_A1": the intro of the first visit, buying with boss money, a ticket or the daily half
// price, shooting round by round, the death bullet, the cash-out with its summary, the interrupt
// panel, a spin left pending by a kill, and what the saves keep.
#include "game/rewards/RevolverFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/IBoostManager.h"
#include "game/foundation/IChestManager.h"
#include "game/foundation/IInstantCashManager.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/LocalDate.h"

namespace
{
using engine::PlayerPrefs;

// Plays the screen through taps on its buttons and waits in game seconds for the animations, then
// compares three views of the result: what the screen shows, what the managers hold and what the
// save file contains. Scripted draws decide each shot. A test sets the boss money before it opens
// the screen, and it leaves through closeRevolver() only when no spin is running.
class RevolverSceneTest : public RevolverFixture
{
protected:
    // The button has to exist and be findable, since the result of find() is used unchecked.
    // shown() is the query for parts that may be absent.
    bool interactable(const std::string& path)
    {
        return engine::GameObject::find(at(path))->getComponent<engine::Button>()->interactable();
    }
    std::string rewardPicture()
    {
        const engine::SpriteRef& sprite =
            engine::GameObject::find(at("RewardPanel/RewardImage"))->getComponent<engine::Image>()->sprite();
        return sprite ? sprite->texturePath : "<none>";
    }
    // Gives the amount of the first entry with that name, or 0 if none is owned. Two boosts kept
    // as separate entries would therefore read 1, not 2.
    int ownedBoosts(const std::string& name)
    {
        for (const BoostInfo& boost : Service<IBoostManager>::get().availableBoostsList())
            if (boost.name == name)
                return boost.amount;
        return 0;
    }
    // For the idle screen only: during a spin the exit button opens the interrupt panel instead,
    // and the scene would stay loaded.
    void closeRevolver()
    {
        tapScreen("TopNav/ExitButton");
        waitUntilClosed();
        ASSERT_FALSE(revolverOpen());
        // Runs past the click debounce so that a following tap on the HUD is accepted.
        gameSeconds(0.6);
    }
    /// The texts of the summary's lines, in grid order.
    std::vector<std::string> summaryLines()
    {
        std::vector<std::string> lines;
        // Looked up from the window down, because the lines are also read after the summary panel
        // has been closed.
        engine::GameObject* grid = engine::GameObject::find(kWindow)->findChild("SummaryPanel/Grid");
        // Lines already destroyed can still be among the grid's children, so they are skipped.
        for (const auto& line : grid->children())
            if (!line->isDestroyed())
                lines.push_back(line->findChild("RewardText")->getComponent<engine::Text>()->text());
        return lines;
    }
};

TEST_F(RevolverSceneTest, TheFirstVisitShowsTheIntroOnce)
{
    // The fixture marks the intro as seen when it starts the business, so the mark has to go
    // before the screen opens.
    PlayerPrefs::DeleteKey(RevolverGUIController::kFirstVisitKey);
    openRevolver();
    EXPECT_TRUE(shown("InformationPanel/SpeakingBubbleImagePanel"));
    EXPECT_FALSE(shown("InformationPanel/ExplanationPanel"));
    // The mark is set as soon as the intro shows, not when the player closes it.
    EXPECT_EQ(PlayerPrefs::GetString(RevolverGUIController::kFirstVisitKey), "true");
    tapScreen("InformationPanel/SpeakingBubbleImagePanel");
    EXPECT_TRUE(shown("InformationPanel/ExplanationPanel"));
    tapScreen("InformationPanel/ExitButton");
    EXPECT_FALSE(shown("InformationPanel"));
    // Idle without a spin: the spin frame and the buy buttons, the half price never bought.
    for (const char* part : {"SpinFrame01", "BuyButton1x", "BuyButton1xTicket", "BuyButtonHalfPrice"})
        EXPECT_TRUE(shown(part)) << part;
    for (const char* part : {"ShootButton", "SpinAgainButton", "CashOutButton", "RewardPanel", "ConfirmPanel"})
        EXPECT_FALSE(shown(part)) << part;
    closeRevolver();

    openRevolver();
    EXPECT_FALSE(shown("InformationPanel"));
}

TEST_F(RevolverSceneTest, BuyingSpendsThePriceOrShowsTheNotEnoughPanel)
{
    struct Case
    {
        int bossMoney;
        bool bought;
        int bossMoneyAfter;
    };
    // One case above the price of 300, one below it and one exactly on it: 300 is enough and
    // leaves 0.
    const Case cases[] = {{400, true, 100}, {100, false, 100}, {300, true, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.bossMoney);
        setBossMoney(c.bossMoney);
        openRevolver();
        tapScreen("BuyButton1x");
        EXPECT_EQ(screenText("ConfirmPanel/ConfirmDescriptionText"), "Buy for 300?");
        EXPECT_EQ(screenText("ConfirmPanel/ConfirmButton/Text"), "300");
        tapScreen("ConfirmPanel/ConfirmButton");
        EXPECT_EQ(GameManager::getBossMoney(), c.bossMoneyAfter);
        EXPECT_EQ(screenText("TopNav/BossMoney/BossMoneyText"), std::to_string(c.bossMoneyAfter));
        EXPECT_EQ(spinsAvailable(), c.bought ? 1 : 0);
        EXPECT_EQ(gameSave()["spinsAvailable"], c.bought ? 1 : 0) << "a purchase is saved at once";
        EXPECT_EQ(shown("ShootButton"), c.bought);
        EXPECT_EQ(shown("BuyButton1x"), !c.bought);
        EXPECT_EQ(shown("NotEnoughBossMoneyPanel"), !c.bought);
        EXPECT_EQ(shown("ConfirmPanel"), !c.bought) << "it closes after a purchase only";
        if (c.bought)
        {
            // Leaving through the interrupt panel's cash-out pays the 300 of an empty spin.
            tapScreen("TopNav/ExitButton");
            ASSERT_TRUE(shown("InterruptPanel"));
            tapScreen("InterruptPanel/CashOutButton");
            // Nothing was earned, so there is no summary to show and the screen closes by itself.
            EXPECT_FALSE(shown("SummaryPanel"));
            waitUntilClosed();
            EXPECT_FALSE(revolverOpen());
            EXPECT_EQ(GameManager::getBossMoney(), c.bossMoneyAfter + 300);
            EXPECT_EQ(spinsAvailable(), 0);
            gameSeconds(0.6);
        }
        else
        {
            // After a refused purchase both panels are still open. Each is closed before the test
            // leaves the screen.
            tapScreen("NotEnoughBossMoneyPanel/CloseButton");
            tapScreen("ConfirmPanel/CloseButton");
            EXPECT_FALSE(shown("ConfirmPanel"));
            closeRevolver();
        }
    }
    // Only the 400 and 300 cases started a spin; the refused purchase leaves no record. A cash-out
    // counts as a success even with no round played.
    ASSERT_EQ(tracking.records.size(), 2u);
    EXPECT_TRUE(tracking.records[0].success);
    EXPECT_EQ(tracking.records[0].roundsPlayed, 0);
}

TEST_F(RevolverSceneTest, AConfirmBuysOnceAndATicketIsSpentOnlyWhenOwned)
{
    // Enough for two purchases, so a confirm that bought twice would show as 100 instead of 400.
    setBossMoney(700);
    openRevolver();
    tapScreen("BuyButton1x");
    tapScreen("ConfirmPanel/ConfirmButton");
    // Whether this tap lands is left open, so its result is not checked. Only the money and the
    // count matter.
    tap(at("ConfirmPanel/ConfirmButton")); // during its closing, or on a panel already gone
    gameSeconds(0.6);
    EXPECT_EQ(GameManager::getBossMoney(), 400);
    EXPECT_EQ(spinsAvailable(), 1);
    tapScreen("TopNav/ExitButton");
    tapScreen("InterruptPanel/CashOutButton");
    waitUntilClosed();
    gameSeconds(0.6);

    IShopItemsManager& shop = Service<IShopItemsManager>::get();
    // Brings the count to exactly one ticket, whatever the shop held before: with 3 owned it adds
    // -2.
    shop.addRevolverTickets(1 - shop.getRevolverTickets());
    openRevolver();
    EXPECT_TRUE(interactable("BuyButton1xTicket"));
    tapScreen("BuyButton1xTicket");
    EXPECT_EQ(screenText("ConfirmPanelTicket/ConfirmDescriptionText"), "Buy for 1 Golden Ticket ?");
    shop.addRevolverTickets(-1); // spent meanwhile: the confirm finds none
    // The confirm checks the tickets again at this moment, not only when the panel opened. It buys
    // nothing and the count stays at 0.
    tapScreen("ConfirmPanelTicket/ConfirmButton");
    EXPECT_EQ(shop.getRevolverTickets(), 0);
    EXPECT_EQ(spinsAvailable(), 0);
    EXPECT_FALSE(interactable("BuyButton1xTicket"));

    // The confirm panel has stayed open after the failed attempt, so the same button works once a
    // ticket is owned again.
    shop.addRevolverTickets(1);
    frames(2);
    tapScreen("ConfirmPanelTicket/ConfirmButton");
    EXPECT_EQ(shop.getRevolverTickets(), 0);
    EXPECT_EQ(spinsAvailable(), 1);
    EXPECT_EQ(GameManager::getBossMoney(), 700) << "300 spent, the empty spin's 300 back, the ticket spin free";
    EXPECT_TRUE(shown("ShootButton"));
    EXPECT_EQ(screenText("TopNav/Tickets/TicketText"), "0");
}

TEST_F(RevolverSceneTest, ACashOutAfterThreeRoundsListsTheirRewardsInRoundOrder)
{
    setBossMoney(300);
    openRevolver();
    buy();
    // Round 1: 100 draws the x2 boost (0-300).
    shoot(100);
    EXPECT_TRUE(shown("RewardPanel"));
    EXPECT_EQ(screenText("RewardPanel/RarityText"), "Common");
    EXPECT_EQ(screenText("RewardPanel/RewardDescriptionText"), "2 income for 1h");
    EXPECT_TRUE(shown("RewardPanel/CongratulationsText"));
    EXPECT_EQ(rewardPicture(), "Sprites/Revolver/PowerUpX2_1");
    EXPECT_TRUE(shown("Targets/Target1/BoostIcon"));
    EXPECT_TRUE(tap(at("RewardPanel/NextButtonTransform/NextButton")).clicked());
    // Half a second falls inside the reload, which kReloadSeconds allows 1.8 s for. That is why
    // the cash-out button is visible but still locked.
    gameSeconds(0.5);
    EXPECT_TRUE(shown("CashOutButton"));
    EXPECT_FALSE(interactable("CashOutButton")) << "not while reloading";
    gameSeconds(kReloadSeconds);
    EXPECT_TRUE(interactable("CashOutButton"));
    EXPECT_EQ(screenText("Revolver/Trommel/CylinderText"), "2");
    EXPECT_TRUE(tap(at("SpinAgainButton")).clicked());
    frames(2);
    // Round 2: the chest covers 301-450 once the boost's chamber holds a death bullet.
    playRound(350);
    // Round 3: the instant cash covers 0-300 and is worth 43,200 s now.
    shoot(100);
    // 43200 / 3600 gives the 12 hours. The same entry was worth 1h in round 1, as factors grow
    // with the round.
    EXPECT_EQ(screenText("RewardPanel/RewardDescriptionText"), "12h instant cash!");
    next();
    EXPECT_FALSE(shown("Revolver/Trommel/InstantCashText")) << "its chamber holds a death bullet";

    // Taken just before the cash-out, since rewards are granted there and not when they are shot.
    const int rareChests = Service<IChestManager>::get().getChestInfo().RareChests;
    tapScreen("CashOutButton");
    EXPECT_TRUE(shown("SummaryPanel"));
    // The chest shot in round 2 has factor 1, which makes it a rare one.
    EXPECT_EQ(summaryLines(), (std::vector<std::string>{"2 income for 1h", "Rare Chest", "12h instant cash!"}));
    EXPECT_EQ(ownedBoosts("1h2x"), 1);
    EXPECT_EQ(Service<IChestManager>::get().getChestInfo().RareChests, rareChests + 1);
    const std::vector<InstantCash> items = Service<IInstantCashManager>::get().availableItemsList();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].name, "12h Instant Cash");
    ASSERT_EQ(tracking.records.size(), 1u);
    EXPECT_EQ(tracking.records[0].roundsPlayed, 3);
    EXPECT_TRUE(tracking.records[0].success);
    // Back to idle with the round view reset.
    EXPECT_TRUE(shown("BuyButton1x"));
    EXPECT_FALSE(shown("CashOutButton"));
    EXPECT_EQ(screenText("Revolver/Trommel/CylinderText"), "1");
    EXPECT_TRUE(shown("Revolver/Trommel/InstantCashText"));
    EXPECT_FALSE(shown("Targets/Target1/BoostIcon"));
    tapScreen("SummaryPanel/CloseButton");
    EXPECT_FALSE(shown("SummaryPanel"));
    // Closing the summary also clears its lines, so they cannot mix with those of the next
    // cash-out.
    EXPECT_TRUE(summaryLines().empty());
}

TEST_F(RevolverSceneTest, ADeathBulletShowsGameOverAndTheScreenStartsAgain)
{
    setBossMoney(300);
    openRevolver();
    buy();
    playRound(100); // the x2 boost; its chamber now holds the death bullet on 701-1000
    // Round 2 ends with the death bullet on 701-1000, so 800 hits it.
    shoot(800);
    EXPECT_TRUE(shown("RewardPanel"));
    EXPECT_EQ(screenText("RewardPanel/RarityText"), "Game over");
    EXPECT_EQ(screenText("RewardPanel/RewardDescriptionText"), "");
    EXPECT_FALSE(shown("RewardPanel/CongratulationsText"));
    EXPECT_EQ(rewardPicture(), "Sprites/Revolver/DeathBullet");
    // The spin is used up by the shot itself, before the player taps on from the panel.
    EXPECT_EQ(spinsAvailable(), 0);
    next();
    EXPECT_FALSE(shown("RewardPanel"));
    EXPECT_TRUE(shown("SpinFrame01"));
    EXPECT_TRUE(shown("BuyButton1x"));
    EXPECT_FALSE(shown("ShootButton"));
    EXPECT_FALSE(shown("SpinAgainButton"));
    EXPECT_EQ(screenText("Revolver/Trommel/CylinderText"), "1");
    EXPECT_FALSE(shown("Targets/Target2/BoostIcon"));
    EXPECT_EQ(ownedBoosts("1h2x"), 0) << "a death bullet loses what the spin earned";
    // Unlike the cash-out of an empty spin, a death bullet gives none of the price back.
    EXPECT_EQ(GameManager::getBossMoney(), 0);
    ASSERT_EQ(tracking.records.size(), 1u);
    // The rewarded round and the fatal one both count.
    EXPECT_EQ(tracking.records[0].roundsPlayed, 2);
    EXPECT_FALSE(tracking.records[0].success);
    EXPECT_EQ(gameSave()["spinsAvailable"], 0);
}

TEST_F(RevolverSceneTest, ACashOutDuringTheFiringLeavesNoSpinAndDrawsNothing)
{
    setBossMoney(600);
    openRevolver();
    buy();
    // The firing takes 0.8 s: the exit and, past the click debounce, the cash-out come before its end.
    draws.push_back(100);
    EXPECT_TRUE(tap(at("ShootButton")).clicked());
    // Tapped directly and not through tapScreen() or shoot(), whose waits would let the firing run
    // on or finish before the cash-out.
    EXPECT_TRUE(tap(at("TopNav/ExitButton")).clicked());
    gameSeconds(0.5);
    ASSERT_TRUE(shown("InterruptPanel"));
    EXPECT_TRUE(tap(at("InterruptPanel/CashOutButton")).clicked());
    waitUntilClosed();
    // Runs on past the moment when the firing would have ended, so that a late draw would have had
    // time to happen.
    gameSeconds(1.0);
    EXPECT_EQ(spinsAvailable(), 0);
    // The scripted 100 is still in the queue, which proves that the draw source was not asked.
    EXPECT_EQ(draws.size(), 1u) << "the late shot drew nothing";
    EXPECT_EQ(tracking.records.size(), 1u);
    EXPECT_EQ(GameManager::getBossMoney(), 600) << "300 spent, 300 back for a spin that earned nothing";

    // The next purchase is a spin of its own.
    draws.clear();
    openRevolver();
    buy();
    EXPECT_EQ(spinsAvailable(), 1);
    EXPECT_TRUE(shown("ShootButton"));
}

TEST_F(RevolverSceneTest, ASpinPendingAfterAKillStartsAgainAtRoundOne)
{
    setBossMoney(300);
    openRevolver();
    buy();
    playRound(100);
    // The kill comes in round 2 with a boost earned. The count drops only when a spin ends, so the
    // save still holds the purchased spin, with the price already paid.
    killAndRestart();
    EXPECT_EQ(spinsAvailable(), 1);
    EXPECT_EQ(GameManager::getBossMoney(), 0);
    openRevolver();
    // The screen goes straight to aiming, with no second purchase.
    EXPECT_TRUE(shown("ShootButton"));
    EXPECT_FALSE(shown("BuyButton1x"));
    EXPECT_EQ(GameManager::getBossMoney(), 0);
    EXPECT_EQ(screenText("Revolver/Trommel/CylinderText"), "1");
    RevolverSpin* spin = spins().getActiveRevolverSpin();
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->getCurrentSpinState(), 1);
    EXPECT_EQ(spin->getRewardsInRevolver().size(), 6u);
    EXPECT_TRUE(spin->getCurrentlyEarnedRewards().empty());
    // In the first cylinder 100 falls on the x2 boost. Had round 2 been restored, 0-300 would
    // belong to the instant cash, so the text tells the two apart.
    shoot(100);
    EXPECT_EQ(screenText("RewardPanel/RewardDescriptionText"), "2 income for 1h") << "the first cylinder again";
}

TEST_F(RevolverSceneTest, ASavedNegativeSpinCountLoadsAsNone)
{
    nlohmann::json save = gameSave();
    ASSERT_TRUE(save.is_object());
    save["spinsAvailable"] = -3;
    // Written before a kill that saves nothing on the way out; a normal quit could replace the
    // edited count.
    writeGameSave(save);
    killAndRestart();
    EXPECT_EQ(spinsAvailable(), 0);
    EXPECT_TRUE(log.contains("spinsAvailable was -3"));
    openRevolver();
    EXPECT_TRUE(shown("BuyButton1x"));
    EXPECT_FALSE(shown("ShootButton"));
}

TEST_F(RevolverSceneTest, TheHalfPriceComesBackAtMidnightAndBoostsOfTwoSpinsStack)
{
    // 23:59 of the next day.
    const int64_t tomorrow = (LocalDate::dayNumber(engine::DeviceClock::now()) + 1) * LocalDate::kTicksPerDay;
    clock->setUtc(tomorrow + (23 * 3600 + 59 * 60) * engine::DeviceClock::kTicksPerSecond);
    // Exactly one half price and one full price: 450 - 150 leaves 300, and the second spin takes
    // the rest.
    setBossMoney(450);
    openRevolver();
    ASSERT_TRUE(shown("BuyButtonHalfPrice"));
    buy("BuyButtonHalfPrice");
    EXPECT_EQ(GameManager::getBossMoney(), 300);
    shoot(100);
    next();
    tapScreen("CashOutButton");
    tapScreen("SummaryPanel/CloseButton");
    EXPECT_FALSE(shown("BuyButtonHalfPrice")) << "bought today";
    closeRevolver();
    openRevolver();
    // Checked again after reopening, so the offer stays gone for the day and not just until the
    // screen closes.
    EXPECT_FALSE(shown("BuyButtonHalfPrice"));
    closeRevolver();

    clock->advance(60.0); // 00:00
    openRevolver();
    EXPECT_TRUE(shown("BuyButtonHalfPrice"));
    // Pays the full price although the half price is on offer again, which is why the money ends
    // at 0.
    buy();
    shoot(100);
    next();
    tapScreen("CashOutButton");
    // Both spins drew the same boost in round 1, and grants of one name add to one amount.
    EXPECT_EQ(ownedBoosts("1h2x"), 2) << "one stack of both spins' boosts";
    EXPECT_EQ(GameManager::getBossMoney(), 0);
}

TEST_F(RevolverSceneTest, TheScreenShowsTheButtonsOfIdleAndAimingWhereTheirRectanglesAre)
{
    setBossMoney(300);
    openRevolver();
    frames(1);
    // Compares the picture in the button's own rectangle, so a button that is active but covered
    // or drawn elsewhere would not pass.
    EXPECT_GT(spriteShare(at("BuyButton1x"), "Sprites/Revolver/BuyButton"), 0.5);
    EXPECT_GT(spriteShare(at("BuyButtonHalfPrice"), "Sprites/Revolver/BuyButtonHalfPrice"), 0.5);
    buy();
    frames(1);
    EXPECT_GT(spriteShare(at("ShootButton"), "Sprites/Revolver/ShootButton"), 0.5);
    // The shoot button's rectangle must hardly show the buy picture, so the idle button is really
    // gone from there.
    EXPECT_LT(spriteShare(at("ShootButton"), "Sprites/Revolver/BuyButton"), 0.05);
    shoot(100);
    frames(1);
    EXPECT_GT(spriteShare(at("RewardPanel/RewardImage"), "Sprites/Revolver/PowerUpX2_1"), 0.5);
}
} // namespace
