// The worker-card panel in the real business scene, as the player reaches it: the HUD's card button
// and the level-up dialog's card button open "ChestScene" with the stage's cards; taps on the cells,
// the stage bar and the activate button; what the cells and the active-card area show; the no-card
// panel; and where the screenshot shows the grid and the active-card area.
#include "CardFixture.h"

#include "engine/anim/ParentConstraint.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/collection/CardPanelController.h"
#include "support/ScopedScene.h"
#include "support/ui/ScreenCheck.h"
#include "support/ui/UiTestBed.h"
#include "tests/game/simulation/BusinessSceneFixture.h"

#include <gtest/gtest.h>
#include <optional>

namespace
{
using namespace cardtest;
const std::string kSafeArea = "ChestSceneCanvas/SafeAreaPanel/";
const std::string kPanel = kSafeArea + "CardPanel/";
const std::string kGrid = kPanel + "CardScrollView/Viewport/CardInventoryGrid/";
const std::string kActive = kPanel + "ActiveCard/";

// The path ends with a slash so that child names can be appended directly. Callers that want the
// cell object itself cut the last character off.
std::string cell(int i)
{
    return kGrid + "Card " + std::to_string(i) + "/";
}

class CardPanelTest : public BusinessSceneFixture
{
protected:
    /// Floor: card 3 with 3 copies at level 0, the Rare card 8 at its highest level and active, the
    /// Legendary card 19 at level 6 with one copy; Elevator: the Epic card 14 active, card 5 inactive.
    void ownTheCards()
    {
        // The order of the entries matters to tests that index the saved list: the three copies of
        // card 3 take 0 to 2, then card 19 is 3, card 14 is 4 and card 5 is 5.
        nlohmann::json copies = copiesOf(entry(3, 1, 0), 3);
        copies.push_back(entry(19, 1, 3, 6));
        copies.push_back(entry(14, 2, 2, 0, true));
        copies.push_back(entry(5, 2, 0));
        writeCardFile(dataDir.path(),
                      {{"savedCardList", copies}, {"savedCardsWithoutCopies", {entry(8, 1, 1, 17, true)}}});
    }
    void openCards()
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so later
        // expectations may still run and report more failures.
        ASSERT_TRUE(tap("Game_UI/CardSceneButton").clicked());
        frames(engine::SceneManager::kPrepareFrames + 3);
        ASSERT_TRUE(sceneLoaded("ChestScene"));
    }
    /// Registers a stand-in "ShopScene", for this test only, when the build has none.
    void standInShop()
    {
        if (!engine::SceneManager::isRegistered(CardPanelController::kShopScene))
            shopStandIn.emplace(CardPanelController::kShopScene,
                                [](engine::Scene& scene) { scene.createRoot("ShopStandIn"); });
    }
    /// A tap after the click debounce.
    engine::TapResult tapLater(const std::string& path)
    {
        // 0.6 s of game time is also longer than the 0.5 s in which a second activation is
        // dropped, so activations tapped through this helper are not held back by an earlier one.
        gameSeconds(0.6);
        return tap(path);
    }
    // False for an object that is not found as well as for one that is inactive itself or under an
    // inactive parent.
    static bool shown(const std::string& path)
    {
        engine::GameObject* object = engine::GameObject::find(path);
        return object && object->activeInHierarchy();
    }
    // The object and its Image must exist: the result is dereferenced without a check, so call
    // this only while the scene with that path is open.
    static engine::Image& image(const std::string& path)
    {
        return *engine::GameObject::find(path)->getComponent<engine::Image>();
    }
    /// The path of the sprite the cell's background shows.
    static std::string background(int i)
    {
        const engine::SpriteRef sprite = image(cell(i).substr(0, cell(i).size() - 1)).sprite();
        return sprite ? sprite->texturePath : std::string();
    }
    static CardPanelController& panel()
    {
        // Looked up anew on each call, because the panel belongs to "ChestScene" and is a
        // different object after the scene is opened again.
        return *engine::GameObject::find(kPanel.substr(0, kPanel.size() - 1))->getComponent<CardPanelController>();
    }
    /// Whether the activate button stands on the placeholder of cell i.
    static bool buttonOn(int i)
    {
        engine::GameObject* button = engine::GameObject::find(kPanel + "ActivateButton");
        engine::GameObject* placeholder = engine::GameObject::find(cell(i) + "Contents/ActivateButton");
        // The constraint's source shows which cell was chosen, and the equal positions show that
        // the button has really moved there; the source alone would already match before the
        // constraint had been applied.
        return button && placeholder && button->activeInHierarchy() &&
               button->getComponent<engine::ParentConstraint>()->source() == placeholder &&
               button->transform().position() == placeholder->transform().position();
    }

    // Empty unless standInShop() filled it. As a member it keeps the registration until the test
    // object is destroyed, which is after TearDown().
    std::optional<testsupport::ScopedScene> shopStandIn;
};

TEST_F(CardPanelTest, TheHudButtonShowsTheFloorCardsAndTheActiveOne)
{
    ownTheCards();
    openBusiness();
    openCards();
    EXPECT_EQ(text(kPanel + "Top Nav/Text"), "Floor");
    EXPECT_FALSE(shown(kSafeArea + "ChestPanel"));
    EXPECT_FALSE(shown(kSafeArea + "NoChestPanel"));

    // Cards 0 and 17 are not in the card file, so their cells take the locked background of their
    // rarity, and cell 0 hides its contents.
    EXPECT_EQ(background(0), "ChestScene/background_content_common_locked");
    EXPECT_FALSE(shown(cell(0) + "Contents"));
    EXPECT_EQ(background(17), "ChestScene/background_content_epic_locked");

    struct Owned
    {
        int cell;
        const char* frame;
        // One above the saved level, since levels are saved from 0 but shown from 1: card 19 is
        // saved at level 6 and shows "7".
        const char* level;
        float fill;
        const char* copies;
        const char* factor;
        bool active;
    };
    // The bar is copies owned divided by copies needed: 3 / 5 = 0.6 for card 3 and 1 / 30 for card
    // 19. Card 8 is saved at level 17, the highest, so its bar is full and a message replaces the
    // count.
    const Owned owned[] = {
        {3, "ChestScene/background_content_common", "1", 0.6f, "3 / 5", "x1.1", false},
        {8, "ChestScene/background_content_rare", "18", 1.f, "Maximum level reached", "x5", true},
        {19, "ChestScene/background_content_legendary", "7", 1.f / 30.f, "1 / 30", "x500", false},
    };
    for (const Owned& o : owned)
    {
        SCOPED_TRACE("cell " + std::to_string(o.cell));
        EXPECT_EQ(background(o.cell), o.frame);
        EXPECT_TRUE(shown(cell(o.cell) + "Contents"));
        EXPECT_EQ(text(cell(o.cell) + "Contents/LevelText"), o.level);
        EXPECT_FLOAT_EQ(image(cell(o.cell) + "Contents/LevelBar").fillAmount(), o.fill);
        EXPECT_EQ(text(cell(o.cell) + "Contents/LevelBar/Text"), o.copies);
        EXPECT_EQ(text(cell(o.cell) + "Contents/Boost/Text"), o.factor);
        EXPECT_EQ(shown(cell(o.cell) + "Contents/ActiveFlag"), o.active);
    }
    // Without a tap the active card fills the area and carries the button.
    ASSERT_TRUE(shown(kPanel + "ActiveCard"));
    EXPECT_EQ(text(kActive + "NameOutfit"), "Pinstripe Vest");
    EXPECT_EQ(text(kActive + "RarityLevel"), "Rare");
    EXPECT_EQ(text(kActive + "CoolText"), "Stacks cash faster than you can blink.");
    EXPECT_EQ(text(kActive + "Boost/Text"), "x5");
    EXPECT_TRUE(buttonOn(8));
}

TEST_F(CardPanelTest, TappedCardsAreActivatedPerStage)
{
    ownTheCards();
    openBusiness();
    openCards();
    // Card 8 is still the active one here. A tap only selects: the area and the button move to
    // card 3 before anything is activated.
    ASSERT_TRUE(tapLater(cell(3).substr(0, cell(3).size() - 1)).clicked());
    EXPECT_EQ(panel().selectedCard, 3);
    EXPECT_EQ(text(kActive + "RarityLevel"), "Common");
    EXPECT_TRUE(buttonOn(3));

    ASSERT_TRUE(tapLater(cell(1).substr(0, cell(1).size() - 1)).clicked());
    EXPECT_FALSE(shown(kPanel + "ActiveCard")) << "a locked card shows no area";
    EXPECT_FALSE(shown(kPanel + "ActivateButton")) << "and cannot be activated";

    ASSERT_TRUE(tapLater(kPanel + "BottomBar/BaseButton").clicked());
    EXPECT_EQ(text(kPanel + "Top Nav/Text"), "Base");
    EXPECT_FALSE(shown(kPanel + "ActiveCard")) << "no Base card is active and none is tapped";
    EXPECT_FALSE(shown(kPanel + "ActivateButton"));

    // Changing the stage clears the selection to -1, so the area falls back to the active card of
    // the new stage, card 14.
    ASSERT_TRUE(tapLater(kPanel + "BottomBar/ElevatorButton").clicked());
    EXPECT_EQ(text(kPanel + "Top Nav/Text"), "Elevator");
    EXPECT_EQ(panel().selectedCard, -1);
    EXPECT_EQ(text(kActive + "RarityLevel"), "Epic") << "the Elevator's active card";
    EXPECT_TRUE(buttonOn(14));

    ASSERT_TRUE(tapLater(cell(5).substr(0, cell(5).size() - 1)).clicked());
    ASSERT_TRUE(tapLater(kPanel + "ActivateButton").clicked());
    EXPECT_TRUE(shown(cell(5) + "Contents/ActiveFlag"));
    EXPECT_FALSE(shown(cell(14) + "Contents/ActiveFlag"));
    EXPECT_EQ(panel().selectedCard, 5) << "the selection stays";
    // The file is read straight after the tap, with no time passing and no scene closing, so the
    // activation itself must have written it. Card 14 has lost its active flag and card 5 has
    // gained it.
    const nlohmann::json file = cardFile(dataDir.path());
    EXPECT_EQ(file["savedCardList"][4], entry(14, 2, 2)) << "saved at once";
    EXPECT_EQ(file["savedCardList"][5], entry(5, 2, 0, 0, true));
    EXPECT_EQ(file["savedCardsWithoutCopies"][0], entry(8, 1, 1, 17, true)) << "the Floor card stays active";

    // An activation within 0.5 s of the last one is dropped.
    ASSERT_TRUE(tapLater(cell(14).substr(0, cell(14).size() - 1)).clicked());
    // These three taps use tap() and let no game time pass. Card 14 is activated, then card 5 is
    // selected, but its activation falls inside the 0.5 s. The button still reports a click, so
    // only the card manager shows that card 14 stayed active.
    ASSERT_TRUE(tap(kPanel + "ActivateButton").clicked());
    ASSERT_TRUE(tap(cell(5).substr(0, cell(5).size() - 1)).clicked());
    ASSERT_TRUE(tap(kPanel + "ActivateButton").clicked());
    EXPECT_TRUE(CardManager::getInstance().isBasicCardActive(Card(14, Kind::Elevator, Rarity::Epic)));
    EXPECT_FALSE(CardManager::getInstance().isBasicCardActive(Card(5, Kind::Elevator, Rarity::Common)));
}

// Five copies of the active card raise it to level 1 with none left: the cell still shows it owned
// and active at level 2 with "0 / 8", also after the game is started again.
TEST_F(CardPanelTest, ACardWithoutSpareCopiesShowsItsNextLevel)
{
    writeCardFile(dataDir.path(), {{"savedCardList", {entry(3, 1, 0, 0, true)}}});
    openBusiness();
    // The file holds one copy of card 3 and the scripted chest brings the rest of the five. The
    // script has to be in place before buyChest() draws.
    scriptCommonChest(engine->random(), Kind::Floor, 3, 4);
    CardManager::getInstance().buyChest(0, true);
    // The first pass sees the cards as the chest left them in memory. The second follows reopen(),
    // so it sees what was saved and loaded again.
    for (int run = 0; run < 2; ++run)
    {
        SCOPED_TRACE(run == 0 ? "after the chest" : "after a restart");
        openCards();
        EXPECT_EQ(text(cell(3) + "Contents/LevelText"), "2");
        // The first level took 5 copies and the next takes 8, so the bar starts again at 0 of 8.
        EXPECT_EQ(text(cell(3) + "Contents/LevelBar/Text"), "0 / 8");
        EXPECT_FLOAT_EQ(image(cell(3) + "Contents/LevelBar").fillAmount(), 0.f);
        EXPECT_TRUE(shown(cell(3) + "Contents/ActiveFlag"));
        EXPECT_EQ(text(cell(3) + "Contents/Boost/Text"), "x1.5");
        reopen(1.0);
    }
}

TEST_F(CardPanelTest, WithoutCardsTheShopIsOffered)
{
    standInShop();
    openBusiness();
    openCards();
    EXPECT_TRUE(shown(kSafeArea + "NoChestPanel"));
    EXPECT_EQ(text(kSafeArea + "NoChestPanel/Button/Text"), "Shop");
    ASSERT_TRUE(tapLater(kSafeArea + "NoChestPanel/Button").clicked());
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_TRUE(sceneLoaded(CardPanelController::kShopScene));
    // Buying a chest while the scene is open gives the player cards, yet the choice between the
    // two panels was made on opening and is not made again.
    CardManager::getInstance().buyChest(0, true);
    frames(3);
    EXPECT_TRUE(shown(kSafeArea + "NoChestPanel")) << "it stays until the scene closes";
    EXPECT_EQ(text(kPanel + "Top Nav/Text"), "") << "nothing is filled";
}

TEST_F(CardPanelTest, TheStageBarsShopButtonOpensTheShop)
{
    standInShop();
    ownTheCards();
    openBusiness();
    openCards();
    ASSERT_TRUE(tapLater(kPanel + "BottomBar/ShopButton").clicked());
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_TRUE(sceneLoaded(CardPanelController::kShopScene));
}

TEST_F(CardPanelTest, TheLevelUpDialogOpensTheCardsOfItsStage)
{
    ownTheCards();
    openBusiness();
    ASSERT_TRUE(tapLater("Canvas/ScrollView/ScrollContents/House/Hell/HellContent/Elevator/LevelButton").clicked());
    gameSeconds(0.2);
    ASSERT_TRUE(sceneLoaded("LevelScene"));
    ASSERT_TRUE(tapLater("PanelCanvas/SafeAreaPanel/LevelPopupPanel/CardButton").clicked());
    frames(engine::SceneManager::kPrepareFrames + 3);
    ASSERT_TRUE(sceneLoaded("ChestScene"));
    // From the HUD the panel opens on Floor, so "Elevator" here shows that the dialog passed on
    // its own stage.
    EXPECT_EQ(text(kPanel + "Top Nav/Text"), "Elevator");
    EXPECT_EQ(panel().shownIdleType(), Kind::Elevator);
    ASSERT_TRUE(tapLater(kPanel + "Top Nav/ExitButton").clicked());
    gameSeconds(0.2);
    EXPECT_FALSE(sceneLoaded("ChestScene"));
}

// The screen as drawn: the grid's locked and framed cells and the active-card area show their
// art where their rectangles are.
TEST_F(CardPanelTest, TheScreenshotShowsTheGridAndTheActiveCardWhereTheyStand)
{
    ownTheCards();
    openBusiness();
    openCards();
    frames(1);
    const auto pixels = engine::test::shootScreen(*engine->module<engine::Renderer>(), dataDir.path() / "cards.png");
    const engine::test::PngPixels& shot = *pixels;
    ASSERT_TRUE(shot.loaded());
    // A spot is an object's path, the offset at which it is sampled and the sprite expected there.
    // Cell 0 is locked while cells 3 and 19 are owned, so both kinds of background are covered.
    struct Spot
    {
        std::string path;
        engine::Vec2 offset;
        const char* sprite;
    };
    const Spot spots[] = {
        {kPanel + "ActiveCard", {420.f, -180.f}, "ChestScene/active_card_background"},
        {cell(0).substr(0, cell(0).size() - 1), {-80.f, 115.f}, "ChestScene/background_content_common_locked"},
        {cell(3).substr(0, cell(3).size() - 1), {60.f, 80.f}, "ChestScene/background_content_common"},
        {cell(19).substr(0, cell(19).size() - 1), {60.f, 80.f}, "ChestScene/background_content_legendary"},
    };
    for (const Spot& spot : spots)
    {
        SCOPED_TRACE(spot.path);
        // The share must exceed 0.9 rather than equal 1, which leaves room for a small part of the
        // sample to differ from the sprite.
        EXPECT_GT(engine::test::spriteShareAt(shot, spot.path, spot.sprite, spot.offset), 0.9);
    }
}
} // namespace
