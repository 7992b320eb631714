// The forge as the player uses it over the real business scene: the stacks of the card list, the
// chosen type's needed amount, price and preview, the forge button's conditions, forging through
// the confirm panel (cards, item, boss money, both files and the reward screen), the checks at the
// confirm tap, the explanation and what a screenshot shows.
#include "PosterScreensFixture.h"

#include "game/collection/ForgePanelController.h"
#include "game/collection/PosterUpgradeItemCard.h"
#include "game/interface/CongratulationPanelController.h"
#include "support/CasePrinter.h"

#include <gtest/gtest.h>

namespace
{
using C = CARDTYPE;
using R = PosterCardRarityType;
// Plays the forge through taps: cards and boss money are set up first, the forge is opened over
// the business, then a category box, a stack, the forge button and the confirm button are tapped
// in that order. Results are read from the screen, from the poster manager and from the saved
// record, because a forge must change all of them together. The fixture's helpers build those
// steps, and the price table runs as a parameterised test on top of the same fixture. The scene
// paths below end with a slash so that child names can be appended.
constexpr const char* kForge = "ForgeCanvas/SafeAreaPanel/ForgeContent/";
constexpr const char* kStage = "ForgeCanvas/SafeAreaPanel/ForgeContent/Stage1/";
constexpr const char* kPreview = "ForgeCanvas/SafeAreaPanel/ForgeContent/Stage1/ForgedItem/PosterUpgradeItem/";
constexpr const char* kCards = "ForgeCanvas/SafeAreaPanel/AvailableCardsPanel/";
constexpr const char* kLuck = "ForgeCanvas/SafeAreaPanel/AvailableCardsPanel/LuckScrollView/Viewport/Content/";

class ForgeTest : public PosterScreensFixture
{
protected:
    /// Opens the forge as a player who has read its explanation before.
    void openForge()
    {
        // The preference has to be set before the scene opens. Otherwise the explanation opens by
        // itself and takes the taps meant for the forge's buttons.
        engine::PlayerPrefs::SetInt(ForgePanelController::kForgeTutorialPref, 1);
        openAdditive(ForgePanelController::kSceneName);
    }
    // Cards are added one by one, so the order of the calls in a test is the owned order, which
    // decides which cards a forge uses up. The boost kind is derived from the type, but the rarity
    // is the caller's choice.
    void own(C type, int value, int count, R rarity = R::COMMON)
    {
        for (int i = 0; i < count; ++i)
            posters().addNewPosterCard(card(type, PosterCard::boostTypeOfType(type), value, rarity));
    }
    // Reads the saved record and not the cards in memory, so a forge that changed only the memory
    // would fail here. The names keep the record's order.
    std::vector<std::string> ownedInFile()
    {
        std::vector<std::string> names;
        for (const PosterCard& c : recordOf(fileText()).allOwnedPosterCardsToSave)
            names.push_back(c.toString());
        return names;
    }
    std::vector<PosterUpgradeItem> itemsInFile() { return recordOf(fileText()).ownedPosterUpgradeItemsToSave; }
    /// Ten Dice cards (worth 2 each) and the boss money of the price; the forge opened on them and
    /// its forge button tapped.
    void openConfirmPanelForTenLuckCards()
    {
        // Ten common cards and 25 boss money are exactly what one common forge takes, so taking
        // away one card or one coin is enough to make it impossible.
        own(C::Dice, 2, 10);
        setBossMoney(25);
        openForge();
        tapOn(std::string(kCards) + "LuckBox");
        tapOn(std::string(kLuck) + "Card 0");
        tapOn(std::string(kStage) + "ForgeButton");
    }
    /// Taps the stack, the forge button and the confirm panel's forge button.
    void forge(const std::string& stack)
    {
        // The stack's category must already be open, as only the stack itself is tapped here. The
        // frames at the end give the reward scene time to load.
        tapOn(stack);
        tapOn(std::string(kStage) + "ForgeButton");
        ASSERT_TRUE(shown(std::string(kForge) + "ConfirmPanel"));
        tapOn(std::string(kForge) + "ConfirmPanel/ForgeConfirmButton");
        frames(engine::SceneManager::kPrepareFrames + 3);
    }
    static std::string rewardCardStat()
    {
        // "(Clone)" is part of the name of the card that the reward screen creates from its
        // template, so this finds a text only while that screen is open.
        return textOf(std::string(CongratulationPanelController::kCanvasObject) + "/" +
                      CongratulationPanelController::kPanelObject + "/CongratulationsUpgradeItem(Clone)/StatBox/Stat");
    }
    static std::string textOf(const std::string& path)
    {
        engine::GameObject* found = object(path);
        engine::Text* t = found ? found->getComponent<engine::Text>() : nullptr;
        // A missing object or text gives a message with its path instead of an empty string. An
        // expectation of "" therefore passes only when the text exists and is empty.
        return t ? t->text() : "<none at " + path + ">";
    }
};

TEST_F(ForgeTest, TwoStacksOfOneTypeBothShowTheTypesCountAndForgingTakesTenCardsAndThePrice)
{
    // Four Dice worth 3 and six worth 5, with a Cigar between them.
    own(C::Dice, 3, 2);
    own(C::Dice, 5, 3);
    own(C::Cigar, 2, 1);
    // The second lots of the same values join the first ones although other cards were added in
    // between: 2 + 2 gives "x4" and 3 + 3 gives "x6".
    own(C::Dice, 3, 2);
    own(C::Dice, 5, 3);
    setBossMoney(25);
    openForge();
    tapOn(std::string(kCards) + "LuckBox");
    EXPECT_EQ(childNames(kLuck), (std::vector<std::string>{"Card 0", "Card 1"}));
    EXPECT_EQ(textOf(std::string(kLuck) + "Card 0/CardCounter/Text"), "x4");
    EXPECT_EQ(textOf(std::string(kLuck) + "Card 1/CardCounter/Text"), "x6");
    EXPECT_FALSE(interactable(std::string(kStage) + "ForgeButton")) << "nothing is chosen yet";
    EXPECT_TRUE(shown(std::string(kStage) + "ItemNeeded/EmptyImage"));

    // The needed amount counts the whole type, 4 + 6 = 10, whichever of its stacks is tapped. The
    // loop ends with "Card 0" chosen.
    for (const char* stack : {"Card 1", "Card 0"})
    {
        tapOn(std::string(kLuck) + stack);
        EXPECT_EQ(textOf(std::string(kStage) + "ItemNeeded/AmountNeeded"), "10/10") << stack;
    }
    EXPECT_TRUE(interactable(std::string(kStage) + "ForgeButton")) << "a balance equal to the price";
    EXPECT_EQ(textOf(std::string(kPreview) + "StatBox/Stat"), "1");
    EXPECT_EQ(spriteOf(std::string(kPreview) + "TypeImage"), "Posters/UpgradeItem0");
    EXPECT_EQ(spriteOf(std::string(kPreview) + "Banner"), "Posters/UpgradeBanner0");
    EXPECT_EQ(spriteOf(std::string(kPreview) + "StatBox/StatIcon"), "Posters/UpgradeStatIcon0");

    // The tapped stack holds only four cards, so the other six have to come from the second Dice
    // stack.
    forge(std::string(kLuck) + "Card 0");
    // The panel is already hidden by now, but textOf() does not look at the active state, so its
    // last price can still be read.
    EXPECT_EQ(textOf(std::string(kForge) + "ConfirmPanel/DiamondsText"), "25")
        << "the forge's price of common cards: 25 boss money";
    EXPECT_EQ(ownedInFile(), std::vector<std::string>{"Cigar OUTFIT 2 COMMON"});
    ASSERT_EQ(itemsInFile().size(), 1u);
    EXPECT_EQ(itemsInFile()[0], (PosterUpgradeItem{1, K::LUCK}));
    EXPECT_EQ(GameManager::getBossMoney(), 0);
    EXPECT_EQ(gameSave()["savedBossMoney"], 0);
    EXPECT_TRUE(sceneLoaded(SceneChangeManager::kCongratulationsScene));
    EXPECT_EQ(rewardCardStat(), "1");
    EXPECT_FALSE(shown(std::string(kForge) + "ConfirmPanel"));
    EXPECT_TRUE(childNames(kLuck).empty()) << "both stacks are used up";
    EXPECT_FALSE(interactable(std::string(kStage) + "ForgeButton"));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u) << "a normal forge logs no error";
}

TEST_F(ForgeTest, ForgingUsesTheFirstCardsInOwnedOrderAndWaitsForANewTapAfterwards)
{
    // The cards are owned in the order 3, 2, 1 while the stacks are sorted 1, 2, 3, so the two
    // orders can be told apart. "Card 2" is the stack worth 3.
    own(C::Horseshoe, 3, 10);
    own(C::Horseshoe, 2, 10);
    own(C::Horseshoe, 1, 2);
    setBossMoney(60);
    openForge();
    tapOn(std::string(kCards) + "LuckBox");
    // Stacks by value: Horseshoe 1, 2, 3.
    forge(std::string(kLuck) + "Card 2");
    std::vector<std::string> left(10, "Horseshoe LUCK 2 COMMON");
    left.insert(left.end(), 2, "Horseshoe LUCK 1 COMMON");
    EXPECT_EQ(ownedInFile(), left) << "the ten worth 3 came first";
    EXPECT_EQ(GameManager::getBossMoney(), 35);
    SceneChangeManager::find()->UnloadScene(); // the reward screen
    frames(engine::SceneManager::kPrepareFrames + 3);

    EXPECT_EQ(childNames(kLuck), (std::vector<std::string>{"Card 0", "Card 1"})) << "the emptied stack is gone";
    EXPECT_EQ(textOf(std::string(kLuck) + "Card 1/CardCounter/Text"), "x10");
    // 35 boss money and 12 cards would pay for another forge, so the button is off only because no
    // stack is chosen any more.
    EXPECT_FALSE(interactable(std::string(kStage) + "ForgeButton"));
    EXPECT_EQ(textOf(std::string(kStage) + "ItemNeeded/AmountNeeded"), "");
    tapOn(std::string(kLuck) + "Card 1");
    // The count is that of the type again: 10 worth 2 and 2 worth 1 are left of the 22 cards.
    EXPECT_EQ(textOf(std::string(kStage) + "ItemNeeded/AmountNeeded"), "12/10");
    EXPECT_TRUE(interactable(std::string(kStage) + "ForgeButton"));
}

struct PriceCase
{
    // Becomes the last part of the generated test's name, so it must be unique in the table and
    // consist of letters, digits or underscores.
    const char* name;
    C type;
    R rarity;
    int cards;
    int balance;
    bool enabled;
    // Cards owned of the type, a slash, then the cards its rarity needs, as in "9/10".
    std::string needed;
};

// GoogleTest finds this by argument lookup when it prints a parameter, so it must stay in the
// namespace of PriceCase.
void PrintTo(const PriceCase& c, std::ostream* out)
{
    testsupport::printCase(out, c.name,
                           {{"cards", c.cards}, {"balance", c.balance}, {"enabled", c.enabled}, {"needed", c.needed}});
}

class ForgePriceTest : public ForgeTest, public ::testing::WithParamInterface<PriceCase>
{
};

TEST_P(ForgePriceTest, TheForgeButtonNeedsTheCardsAndThePrice)
{
    const PriceCase& c = GetParam();
    // One value for all the cards gives a single stack, which is why "Card 0" is always the right
    // one. The types in the table all belong to the tools list.
    own(c.type, 5, c.cards, c.rarity);
    setBossMoney(c.balance);
    openForge();
    tapOn(std::string(kCards) + "ToolsBox");
    tapOn(std::string(kCards) + "ToolsScrollView/Viewport/Content/Card 0");
    // The count ignores the balance: with 24 boss money it still reads "10/10" while the button is
    // off. With 9 cards even 1000 boss money does not turn it on.
    EXPECT_EQ(textOf(std::string(kStage) + "ItemNeeded/AmountNeeded"), c.needed);
    EXPECT_EQ(interactable(std::string(kStage) + "ForgeButton"), c.enabled);
}

// The rarity table: common 10 cards for 25, rare 5 for 100, epic 3 for 250, legendary 1 for 500.
INSTANTIATE_TEST_SUITE_P(
    Table, ForgePriceTest,
    ::testing::Values(PriceCase{"CommonExactPrice", C::Slingshot, R::COMMON, 10, 25, true, "10/10"},
                      PriceCase{"CommonOneShort", C::Slingshot, R::COMMON, 10, 24, false, "10/10"},
                      PriceCase{"CommonTooFewCards", C::Slingshot, R::COMMON, 9, 1000, false, "9/10"},
                      PriceCase{"RareExactPrice", C::SwitchBlade, R::RARE, 5, 100, true, "5/5"},
                      PriceCase{"EpicOneShort", C::TNT, R::EPIC, 3, 249, false, "3/3"},
                      PriceCase{"LegendaryExactPrice", C::TommyGun, R::LEGENDARY, 1, 500, true, "1/1"}),
    [](const ::testing::TestParamInfo<PriceCase>& param) { return std::string(param.param.name); });

TEST_F(ForgeTest, OneLegendaryCardForgesAnItemOfFourForFiveHundred)
{
    own(C::Ruby, 7, 1, R::LEGENDARY);
    own(C::Coins, 1, 1);
    setBossMoney(520);
    openForge();
    tapOn(std::string(kCards) + "WealthBox");
    // Common Coins first, then the legendary Ruby.
    forge(std::string(kCards) + "WealthScrollView/Viewport/Content/Card 1");
    ASSERT_EQ(itemsInFile().size(), 1u);
    // The item's value comes from the rarity, not from the card: the Ruby is worth 7 and gives 4,
    // while common cards give 1.
    EXPECT_EQ(itemsInFile()[0], (PosterUpgradeItem{4, K::WEALTH}));
    EXPECT_EQ(GameManager::getBossMoney(), 20);
    EXPECT_EQ(ownedInFile(), std::vector<std::string>{"Coins WEALTH 1 COMMON"});
    EXPECT_EQ(rewardCardStat(), "4");
}

TEST_F(ForgeTest, TheConfirmTapChecksTheBalanceAndTheCardsAgain)
{
    openConfirmPanelForTenLuckCards();
    // The saved bytes are kept from before the refused tap, so that any write at all to this file
    // with other content would show.
    const std::string file = bytesOf(twinFile());

    setBossMoney(24); // spent elsewhere while the confirm panel is open
    tapOn(std::string(kForge) + "ConfirmPanel/ForgeConfirmButton");
    EXPECT_EQ(GameManager::getBossMoney(), 24);
    EXPECT_EQ(bytesOf(twinFile()), file) << "nothing is used";
    EXPECT_FALSE(sceneLoaded(SceneChangeManager::kCongratulationsScene));

    // The balance is put back to the full price and one of the ten cards is removed, so that this
    // time only the card check can refuse the forge.
    setBossMoney(25);
    posters().removePosterCard(card(C::Dice, K::LUCK, 2));
    tapOn(std::string(kForge) + "ConfirmPanel/ForgeConfirmButton");
    EXPECT_TRUE(shown(std::string(kForge) + "InfoPanelRessources"));
    EXPECT_EQ(GameManager::getBossMoney(), 25);
    EXPECT_TRUE(posters().getAllPosterUpgradeItems().empty());
    gameSeconds(2.1);
    EXPECT_FALSE(shown(std::string(kForge) + "InfoPanelRessources"));
}

TEST_F(ForgeTest, TheExplanationOpensByItselfUntilItHasBeenClosedOnce)
{
    // Opened without openForge(), which would mark the explanation as already read. Closing it
    // sets the preference, and the second opening below relies on that value.
    openAdditive(ForgePanelController::kSceneName);
    EXPECT_TRUE(shown(std::string(kForge) + "ForgeInfo"));
    tapOn(std::string(kForge) + "ForgeInfo/CloseButton");
    EXPECT_FALSE(shown(std::string(kForge) + "ForgeInfo"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ForgePanelController::kForgeTutorialPref), 1);
    tapOn(std::string(kForge) + "ExitButton");
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_FALSE(sceneLoaded(ForgePanelController::kSceneName));

    openAdditive(ForgePanelController::kSceneName);
    EXPECT_FALSE(shown(std::string(kForge) + "ForgeInfo"));
    tapOn(std::string(kForge) + "InfoButton");
    EXPECT_TRUE(shown(std::string(kForge) + "ForgeInfo")) << "still there on demand";
}

TEST_F(ForgeTest, AKindOutsideTheFourLeavesThePreviewWithoutPicturesAndIsLogged)
{
    openForge();
    engine::GameObject& preview = *object(std::string(kPreview));
    // A valid kind is shown first so that the preview has pictures. The empty sprites below then
    // prove that the bad kind cleared them and did not merely leave them unset.
    PosterUpgradeItemCard::show(preview, 2, K::LUCK);
    PosterUpgradeItemCard::show(preview, 3, static_cast<K>(9));
    EXPECT_EQ(spriteOf(std::string(kPreview) + "TypeImage"), "");
    EXPECT_EQ(spriteOf(std::string(kPreview) + "Banner"), "");
    EXPECT_EQ(spriteOf(std::string(kPreview) + "StatBox/StatIcon"), "");
    EXPECT_TRUE(log.contains(std::string(PosterUpgradeItemCard::kBadKindMessage) + "9"));
}

TEST_F(ForgeTest, AScreenshotShowsTheChosenTypesPreview)
{
    own(C::Cigar, 4, 3);
    openForge();
    // The outfit list is used without tapping a category box first, unlike the luck, tools and
    // wealth lists in the other tests. Three cards are too few to forge, but the preview and
    // "3/10" appear all the same.
    tapOn(std::string(kCards) + "OutfitScrollView/Viewport/Content/Card 0");
    const interfacetest::Screenshot screen = screenshot("forge.png");
    EXPECT_EQ(screen.overlaps(), "");
    // Outfit is index 2 of the item pictures.
    EXPECT_EQ(spriteOf(std::string(kPreview) + "TypeImage"), "Posters/UpgradeItem2");
    EXPECT_GT(screen.fill(std::string(kPreview) + "TypeImage"), 0.8);
    EXPECT_GT(screen.fill(std::string(kPreview) + "Banner"), 0.8);
    EXPECT_TRUE(screen.shows(std::string(kPreview) + "StatBox/Stat", "1"));
    EXPECT_TRUE(screen.shows(std::string(kStage) + "ItemNeeded/AmountNeeded", "3/10"));
}
// The confirm panel and the explanation lie over the forge's own buttons and title: a tap there
// lands on the panel, and the forge stays open with the panel shown.
TEST_F(ForgeTest, TheConfirmPanelAndTheExplanationTakeTheTapsOnTheForgesButtonsAndTitle)
{
    openConfirmPanelForTenLuckCards();
    struct Covering
    {
        const char* panel;
        const char* close;
        /// What it covers; the confirm panel's own X lies where the forge's is.
        std::vector<std::string> below;
    };
    // The confirm panel has to come first because it is already open when the loop starts. Closing
    // it at the end of its round uncovers the info button that opens the explanation for the
    // second round.
    const Covering panels[] = {
        {"ConfirmPanel",
         "ConfirmPanel/CloseButton",
         {std::string(kForge) + "InfoButton", std::string(kStage) + "HeaderText"}},
        {"ForgeInfo",
         "ForgeInfo/CloseButton",
         {std::string(kForge) + "ExitButton", std::string(kForge) + "InfoButton", std::string(kStage) + "HeaderText"}}};
    for (const auto& [panel, close, covered] : panels)
    {
        if (std::string(panel) == "ForgeInfo")
            tapOn(std::string(kForge) + "InfoButton");
        ASSERT_TRUE(shown(std::string(kForge) + panel));
        for (const std::string& below : covered)
        {
            // The pause outlasts the click debounce, so a tap that does not click was stopped by
            // the panel and not by its closeness to the previous tap.
            gameSeconds(0.6);
            const engine::TapResult result = tap(below);
            EXPECT_FALSE(result.clicked()) << below << " took a tap through " << panel << ": " << result.handlerPath;
        }
        EXPECT_TRUE(sceneLoaded(ForgePanelController::kSceneName));
        EXPECT_TRUE(shown(std::string(kForge) + panel));
        tapOn(std::string(kForge) + close);
        EXPECT_FALSE(shown(std::string(kForge) + panel));
    }
}
} // namespace
