// The shop screen as the player sees it: price labels with the store's texts, the entries shown on
// every frame by what is owned and where, the free x2 boost, the panel an opener asks for, the
// result panels' fly-in, and closing by the exit and the back key.
#include "tests/game/shop/ShopFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/rewards/AnimateRewardsScript.h"
#include "game/rewards/BoostManager.h"
#include "game/rewards/RewardsHud.h"
#include "game/rewards/SuperCashFlyer.h"
#include "support/CaseName.h"
#include "support/CasePrinter.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
const std::string kPacks = "Packages/";

// Leaves opening the shop to each test, because several must change settings or saved items first.
class ShopScreenTest : public ShopFixture
{
protected:
    void openShopWithStore()
    {
        openBusinessWithStore();
        openShop();
    }
    // Takes a path relative to the scrolling list and puts the list's own path in front, since
    // shownInShop() counts from the shop's root.
    bool listShows(const std::string& path) const
    {
        return shownInShop(std::string(ShopScene::kContentPath) + "/" + path);
    }
};

TEST_F(ShopScreenTest, PriceLabelsShowTheStoresTextsAndKeepTheirTextWhileAPriceIsUnknown)
{
    platform::PurchaseStore::instance().scriptPrice("bm1500", 4.99, "USD");
    // Loads the scene directly and not through openBusinessWithStore(), so that the store has not
    // started yet when the shop opens.
    engine->scenes().loadScene(kScene);
    // Scene changes take effect over several frames, so each load or unload in these tests is
    // followed by a wait.
    frames(engine::SceneManager::kPrepareFrames + 2);
    ASSERT_FALSE(platform::PurchaseStore::instance().isInitialized()) << "a shop opened before the store started";
    SceneChangeManager::find()->LoadSceneAdditive(ShopScene::kSceneName);
    frames(engine::SceneManager::kPrepareFrames + 3);
    const std::string label = "Diamonds/BuyBossMoney1500/bossmoney1500Text";
    // The price is already scripted, but the label keeps its own text until the store has started.
    EXPECT_EQ(text(inList(label)), "-");
    // The shop is closed and opened again around the store's start, so the labels are filled by a
    // newly loaded shop.
    SceneChangeManager::find()->UnloadScene();
    frames(engine::SceneManager::kPrepareFrames + 3);
    // The store's start is waited for in real seconds, not in game time.
    realSeconds(platform::PurchaseStore::kInitializeSeconds);
    openShop();
    EXPECT_EQ(text(inList(label)), "$4.99");
    // No price was scripted for this product, unlike the one above.
    EXPECT_EQ(text(inList("Diamonds/BuyBossMoney300/bossmoney300Text")), "0,99 €") << "the store's default price";
    tapList("Packages/WelcomePackButton/OpenWelcomePackPanel");
    EXPECT_EQ(text(at("WelcomePackPanel/welcomepackText")), "0,99 €");
}

TEST_F(ShopScreenTest, TheListHoldsASectionForEveryPlaceTheNavigationScrollsTo)
{
    openShopWithStore();
    for (const char* section : {"Diamonds", "TimeTravel", "BlockadeRemover", "Boosts", "Crates", "SpecialDeals",
                                "Packages", "SkillPoints", "CardPack", "instantCash", "DoubleIncome"})
        EXPECT_TRUE(listShows(section)) << section;
}

// One row of the visibility table: the scene to stand in, what to change beforehand, and the list
// entries expected to show or stay hidden.
struct FrameCase
{
    const char* name;
    const char* sceneId;
    // Runs once the scene is open and before the shop opens. May be null when the starting state
    // is what the row needs.
    std::function<void()> before;
    // Paths inside the list. A row names only the entries it is about; others are not checked, and
    // an empty vector checks nothing.
    std::vector<const char*> shownEntries;
    std::vector<const char*> hiddenEntries;
};

// Must stay in FrameCase's namespace for googletest to find it.
void PrintTo(const FrameCase& c, std::ostream* out)
{
    testsupport::printCase(out, c.name, {{"scene", std::string(c.sceneId)}});
}

// One counter covers both packs: at 0 the welcome pack shows, at 1 the boss pack takes its place,
// and at 2 neither is left.
void packages(int bought)
{
    TutorialSettings::getInstance().SetInt("NumberOfBoughtPackages", bought);
}

const FrameCase kFrameCases[] = {
    {"NoPackBought",
     "A1",
     nullptr,
     {"Packages/WelcomePackButton"},
     {"Packages/BossPackButton", "Packages/ChicagoPackButton", "Packages/HollywoodPackage",
      "Packages/LasVegasPackage"}},
    {"WelcomePackBought", "A1", [] { packages(1); }, {"Packages/BossPackButton"}, {"Packages/WelcomePackButton"}},
    {"BothPacksBought", "A1", [] { packages(2); }, {}, {"Packages/WelcomePackButton", "Packages/BossPackButton"}},
    {"InChicago",
     "A2",
     nullptr,
     {"Packages/ChicagoPackButton"},
     {"Packages/HollywoodPackage", "Packages/LasVegasPackage"}},
    {"ChicagoPackBought",
     "A2",
     [] { TutorialSettings::getInstance().SetInt("ChicagoBought", 1); },
     {},
     {"Packages/ChicagoPackButton"}},
    {"InHollywood", "A3", nullptr, {"Packages/HollywoodPackage"}, {"Packages/ChicagoPackButton"}},
    {"InLasVegas", "A4", nullptr, {"Packages/LasVegasPackage"}, {"Packages/HollywoodPackage"}},
    {"NothingOwned",
     "A1",
     nullptr,
     {"SpecialDeals/removeAdsGO", "SpecialDeals/chestOfferGO", "SpecialDeals/cardPackOfferGO",
      "BlockadeRemover/removeBlockadesGO", "DoubleIncome/doubleINCButton"},
     {"referal code", "ReferalCode"}},
    {"OneTimeOfferNotActivated",
     "A1",
     [] { ShopItemsManager::state().oneTimeOfferActivated = false; },
     {},
     {"SpecialDeals/OneTimeOffer"}},
    {"OffersOwned",
     "A1",
     []
     {
         // A reference to the live state, so the assignments below change what the shop reads when
         // it opens.
         ShopItemsData& s = ShopItemsManager::state();
         s.removeAds = s.chestOffer = s.cardPackOffer = s.blockadeRemover = true;
         // The offer is activated as well as owned, so owning it is what hides it. The row
         // "OneTimeOfferActivated" shows the same entry visible when only the activation is set.
         s.oneTimeOfferActivated = s.oneTimeOfferPack = true;
         // Double income is recorded in the tutorial settings and not with the other shop items.
         TutorialSettings::getInstance().SetInt("BoughtDoubleINC", 1);
     },
     {},
     {"SpecialDeals/removeAdsGO", "SpecialDeals/chestOfferGO", "SpecialDeals/cardPackOfferGO",
      "BlockadeRemover/removeBlockadesGO", "DoubleIncome/doubleINCButton", "SpecialDeals/OneTimeOffer"}},
    {"OneTimeOfferActivated",
     "A1",
     [] { ShopItemsManager::state().oneTimeOfferActivated = true; },
     {"SpecialDeals/OneTimeOffer"},
     {}},
};

// Adds the parameter to ShopScreenTest and reuses its listShows().
class ShopFrameTest : public ShopScreenTest, public ::testing::WithParamInterface<FrameCase>
{
};

TEST_P(ShopFrameTest, EveryFrameShowsTheEntriesForWhatIsOwnedAndWhere)
{
    const FrameCase& c = GetParam();
    openBusinessWithStore();
    // The business is opened in A1 already, so only the other scenes need loading: "A2" becomes
    // "Scene_A2".
    if (std::string(c.sceneId) != "A1")
    {
        engine->scenes().loadScene(std::string("Scene_") + c.sceneId);
        frames(engine::SceneManager::kPrepareFrames + 2);
        gameSeconds(1.0);
    }
    // Calling an empty std::function throws, so rows with a null step skip it.
    if (c.before)
        c.before();
    openShop();
    for (const char* entry : c.shownEntries)
        EXPECT_TRUE(listShows(entry)) << entry;
    for (const char* entry : c.hiddenEntries)
        EXPECT_FALSE(listShows(entry)) << entry;
}

INSTANTIATE_TEST_SUITE_P(FrameTable, ShopFrameTest, ::testing::ValuesIn(kFrameCases),
                         [](const auto& c) { return testsupport::caseName(c.param.name); });

TEST_F(ShopScreenTest, TheFreeBoostHidesItsButtonAddsNoBoostReportsItsStepOnceAndIsSaved)
{
    openShopWithStore();
    ASSERT_TRUE(listShows("Boosts/freeBoostButton"));
    tapList("Boosts/freeBoostButton/OpenFreeX2Boost");
    ASSERT_TRUE(shownInShop("ConfirmPurchasePanel1h2xFree"));
    tapShop("ConfirmPurchasePanel1h2xFree/BuyBoost1h2xFree");
    EXPECT_FALSE(listShows("Boosts/freeBoostButton"));
    EXPECT_FALSE(shownInShop("ConfirmPurchasePanel1h2xFree"));
    EXPECT_TRUE(shownInShop("BoostPanel"));
    EXPECT_EQ(text(at("BoostPanel/BoostTextLabel")), "x2");
    EXPECT_TRUE(BoostManager::getInstance().availableBoostsList().empty()) << "the tutorial grants its own boost";
    // Exactly one step may be reported, and the next line relies on that entry being there.
    ASSERT_EQ(tracking.steps.size(), 1u);
    EXPECT_EQ(tracking.steps[0], std::make_pair(9, std::string("A1")));
    // A missing key reads as false, so this passes only if the claim was really written.
    EXPECT_TRUE(savedFile("ShopItems.dat").value("freeBoost", false));
}

TEST_F(ShopScreenTest, PastTheTwentySixthTutorialStepTheFreeBoostIsHiddenFromTheStart)
{
    openBusinessWithStore();
    // The first value past the limit: 27 is the lowest step that is beyond 26.
    TutorialSettings::getInstance().SetInt("A1", 27);
    openShop();
    EXPECT_FALSE(listShows("Boosts/freeBoostButton"));
    // The flag is still unset, so the button is hidden by the tutorial step and not because the
    // boost was claimed.
    EXPECT_FALSE(ShopItemsManager::state().freeBoost);
}

TEST_F(ShopScreenTest, TheWelcomePackAndRemoveAdsPanelsOpenAtOnceAndThePreferenceIsEmptied)
{
    openBusinessWithStore();
    SceneChangeManager::find()->LoadShopWithPanel("welcomepack");
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_TRUE(shownInShop("WelcomePackPanel"));
    // The fallback "unset" tells an emptied preference from a removed one: only a stored empty
    // string passes.
    EXPECT_EQ(engine::PlayerPrefs::GetString(ShopManager::kPanelToOpenPref, "unset"), "");
    // The first shop has to be gone before the second is requested, so that a new one reads the
    // new panel name.
    SceneChangeManager::find()->UnloadScene();
    frames(engine::SceneManager::kPrepareFrames + 3);
    SceneChangeManager::find()->LoadShopWithPanel("removeads");
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_TRUE(shownInShop("RemoveAdsPanel"));
    // The first request must not linger and open its panel again beside the second.
    EXPECT_FALSE(shownInShop("WelcomePackPanel"));
    EXPECT_EQ(engine::PlayerPrefs::GetString(ShopManager::kPanelToOpenPref, "unset"), "");
}

TEST_F(ShopScreenTest, ClosingAChestOrCardSetResultFliesAnIconOfTheSoldRarityToTheChestCounter)
{
    openShopWithStore();
    // The counter also supplies the expected picture: itemSprite() is asked below for the sprite
    // of the sold type and rarity.
    auto* counter = engine::GameObject::find(RewardsHud::kChestButton)->getComponent<AnimateRewardsScript>();
    // Rarities count from 1 here, so rare is 2 and legendary is 4, unlike the 0 to 3 used in the
    // sales table.
    const struct
    {
        const char* entry;
        const char* buy;
        const char* result;
        const char* closer;
        AnimateRewardsScript::TARGETTYPE type;
        int rarity;
    } sold[] = {
        {"CardPack/OpenLegendaryCardPackPanel", "ConfirmPurchasePanelLegendaryCardPack/BuyLegendaryCardPack",
         "CardSetPanel", "closeCardSetPanel", AnimateRewardsScript::TARGETTYPE::CardPack, 4},
        {"Crates/OpenRareChestPanel", "ConfirmPurchasePanelRareChest/BuyRareChest", "ChestPanel", "CloseChestPanel",
         AnimateRewardsScript::TARGETTYPE::Chest, 2},
    };
    for (const auto& s : sold)
    {
        // Refilled on each turn, and enough for either item.
        setBossMoney(5000);
        tapList(s.entry);
        tapShop(s.buy);
        ASSERT_TRUE(shownInShop(s.result));
        // Counted at the close: the icon reaches the counter within the taps' settling time.
        ASSERT_TRUE(tap(at(std::string(s.result) + "/" + s.closer)).clicked());
        frames(1);
        EXPECT_FALSE(shownInShop(s.result));
        const std::vector<SuperCashFlyer*> icons =
            engine::GameObject::find(at("Top Nav"))->getComponentsInChildren<SuperCashFlyer>();
        // Exactly one icon also means the previous turn's icon has gone, which is why each turn
        // ends by letting it arrive.
        ASSERT_EQ(icons.size(), 1u) << s.result;
        auto* image = icons[0]->gameObject().getComponent<engine::Image>();
        EXPECT_EQ(image->sprite(), counter->itemSprite(s.type, s.rarity)) << s.result;
        gameSeconds(5.0); // the icon arrives
    }
}

TEST_F(ShopScreenTest, TheExitAndTheBackKeyCloseTheShopAndEndAStartedPurchase)
{
    openShopWithStore();
    EXPECT_EQ(text(at("Top Nav/Super Cash/Text")), std::to_string(bossMoney()));
    EXPECT_EQ(text(at("Top Nav/Cash/Text")), IdleNumber(cash()).ToString());
    // Set by hand so that closing has something to reset; otherwise the check after the exit would
    // pass without proving anything.
    Service<IShopManager>::get().setStartedInAppPurchase(true);
    tapShop("Top Nav/Exit");
    // The exit only starts the unloading, so the scene is checked after the frames it needs.
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_FALSE(sceneLoaded(ShopScene::kSceneName));
    EXPECT_FALSE(Service<IShopManager>::get().startedInAppPurchase());
    // A second visit, because the back key needs an open shop to close.
    openShop();
    pressBack();
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_FALSE(sceneLoaded(ShopScene::kSceneName));
}

TEST_F(ShopScreenTest, ATapClicksAndASalePlaysThePurchaseSoundWhileTheSoundIsOn)
{
    openShopWithStore();
    // Finds the audio source afresh on each call and reports whether it is playing at that moment,
    // so when it is called matters.
    const auto playing = [this](const char* name)
    { return engine::GameObject::find(at(name))->getComponent<engine::AudioSource>()->isPlaying(); };
    // Off first, to show that the same tap on the same entry stays silent.
    GameManager::statics().soundOn = false;
    tapList("Boosts/OpenPurchasePanel1h2x");
    EXPECT_FALSE(playing("Sound"));
    // Closes the panel so that the entry can be tapped again with the sound on.
    tapShop("ConfirmPurchasePanel1h2x/ClosePurchasePanel1h2x");
    GameManager::statics().soundOn = true;
    // Exactly the price of this boost, so the sale goes through and the purchase sound has a
    // reason to play.
    setBossMoney(70);
    // A click lasts a few hundredths of a second: it plays at the tap, not after the panel's wait.
    scrollTo("Boosts");
    ASSERT_TRUE(tap(at(std::string(ShopScene::kContentPath) + "/Boosts/OpenPurchasePanel1h2x")).clicked());
    EXPECT_TRUE(playing("Sound"));
    // Gives the confirm panel time to open before its button is tapped, which the direct tap above
    // leaves to the test.
    gameSeconds(0.6);
    ASSERT_TRUE(tap(at("ConfirmPurchasePanel1h2x/BuyBoost1h2x")).clicked());
    // The purchase sound has its own source, apart from the click's, so the click of this tap
    // cannot satisfy the check.
    EXPECT_TRUE(playing("winning"));
}
} // namespace
