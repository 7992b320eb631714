// The poster scene's upgrade panel as the player uses it: an owned element's list cell, the upgrade
// button, the item cells and their preview, the upgrade itself in the collection, the poster file
// and the factors, closing, and the way to the forge when no item is owned.
#include "PosterScreensFixture.h"

#include "engine/anim/Animator.h"
#include "game/collection/PosterSceneController.h"
#include "game/collection/UpgradePosterElementsPanelController.h"

#include <gtest/gtest.h>

namespace
{
using Id = POSTERELEMENTID;
using Type = PosterElementType;
// The path prefixes end in a slash so that a child's name can be appended. object() strips closing
// slashes, so a prefix also stands for the object itself, as shown(kPanel) and childNames(kItems)
// use it.
constexpr const char* kWall = "PosterCanvas/SafeAreaPanel/UIPanel/";
constexpr const char* kList = "PosterCanvas/SafeAreaPanel/AvailableObjectsPanel/";
constexpr const char* kMobGrid = "PosterCanvas/SafeAreaPanel/AvailableObjectsPanel/MobScrollView/Viewport/"
                                 "AvailableCardsGrid/";
constexpr const char* kPanel = "PosterCanvas/SafeAreaPanel/UpgradePanel/";
constexpr const char* kItems = "PosterCanvas/SafeAreaPanel/UpgradePanel/UpgradeItemsView/Viewport/UpgradeItemsContent/";
constexpr const char* kStats = "PosterCanvas/SafeAreaPanel/UpgradePanel/PosterElementCard/Statbox/";

// The base fixture's constructor has already opened the business scene with the tutorials off. A
// test therefore crafts its element and adds its items first, and only then calls openUpgradeOf,
// so that the panel opens on a finished collection.
class PosterUpgradePanelTest : public PosterScreensFixture
{
protected:
    void item(int amount, K kind) { posters().addPosterUpgradeItem(PosterUpgradeItem{amount, kind}); }
    /// Opens the poster scene, the mob list, taps the element's cell and the upgrade button.
    void openUpgradeOf(const char* element)
    {
        // The order matters, since each tap needs what the one before it brought up: the mob list,
        // then the element's cell, then the button. A failed ASSERT ends only this helper; the
        // lines of the calling test still run.
        openAdditive(PosterSceneController::kSceneName);
        tapOn(std::string(kWall) + "MobButton");
        tapOn(std::string(kMobGrid) + element);
        tapOn(std::string(kList) + "UpgradeButton");
        ASSERT_TRUE(shown(kPanel));
    }
    // Reads the live collection and not the screen, so a test can tell a preview from a real
    // upgrade. The numbers come in the order of statCards. The element is dereferenced unchecked,
    // so the id must be one the collection returns an element for.
    std::vector<int> values(Id id)
    {
        std::vector<int> shownValues;
        for (const PosterBonus* bonus :
             std::as_const(*posters().getPosterElementBasedOnElementId(id)).getTotalBonusOfElement())
            shownValues.push_back(bonus->value);
        return shownValues;
    }
    // The four stats as the card displays them, Stat01 to Stat04 matching the positions in
    // values(). During a preview the two differ.
    static std::vector<std::string> statTexts()
    {
        std::vector<std::string> texts;
        for (const char* stat : {"Stat01", "Stat02", "Stat03", "Stat04"})
            texts.push_back(textAt(std::string(kStats) + stat + "/Text"));
        return texts;
    }
    static std::string textAt(const std::string& path)
    {
        engine::GameObject* found = object(path);
        engine::Text* t = found ? found->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // Parses the saved text anew on each call, so it sees what was written and not what is in
    // memory. An element absent from the file gives an empty list, which cannot equal the four
    // values a test expects.
    std::vector<int> fileValues(Id id)
    {
        for (const PosterElement& e : recordOf(fileText()).allOwnedPosterElementsToSave)
            if (e._posterElementId == id)
            {
                std::vector<int> v;
                for (const PosterCard& c : e._elementCards)
                    v.push_back(c.posterBonus.value);
                return v;
            }
        return {};
    }
    // Reads a bool of the stat box's animator. The preview of a luck item sets isStat02 and that
    // of a tools item isStat03, the numbers being those of the stat texts.
    static bool flag(const char* name)
    {
        return object(std::string(kStats).substr(0, std::string(kStats).size() - 1))
            ->getComponent<engine::Animator>()
            ->getBool(name);
    }
};

// Luck is the second stat: 4 + 3 = 7, while 2, 1 and 1 stay. The test follows that number through
// the preview, the collection and the file, and checks at each stage which of them may have
// changed.
TEST_F(PosterUpgradePanelTest, ALuckItemOfThreeRaisesLuckFourToSevenInTheCollectionAndTheFileInOneSave)
{
    craft(Id::Mob01, Type::MOB, statCards(2, 4, 1, 1));
    item(3, K::LUCK);
    openUpgradeOf("Mob01");
    EXPECT_EQ(statTexts(), (std::vector<std::string>{"+ 2", "+ 4", "+ 1", "+ 1"}));
    EXPECT_FALSE(shown(std::string(kPanel) + "NoAvailableUpgradeItems"));
    EXPECT_EQ(textAt(std::string(kItems) + "Item 0/StatBox/Stat"), "3");
    EXPECT_EQ(spriteOf(std::string(kItems) + "Item 0/TypeImage"), "Posters/UpgradeItem0");
    // Owning an item is not enough: the button reacts only once an item cell has been chosen.
    EXPECT_FALSE(interactable(std::string(kPanel) + "UpgradeButton"));

    tapOn(std::string(kItems) + "Item 0");
    EXPECT_EQ(statTexts(), (std::vector<std::string>{"+ 2", "+ 7", "+ 1", "+ 1"})) << "the preview";
    EXPECT_TRUE(flag("isStat02"));
    EXPECT_EQ(values(Id::Mob01), (std::vector<int>{2, 4, 1, 1})) << "a preview changes nothing";
    tapOn(std::string(kPanel) + "UpgradeButton");

    EXPECT_EQ(values(Id::Mob01), (std::vector<int>{2, 7, 1, 1}));
    EXPECT_EQ(fileValues(Id::Mob01), (std::vector<int>{2, 7, 1, 1}));
    EXPECT_TRUE(posters().getAllPosterUpgradeItems().empty());
    EXPECT_TRUE(recordOf(fileText()).ownedPosterUpgradeItemsToSave.empty());
    // One write: the generation it replaced still has the item and the old value.
    const PosterSaveData before = recordOf(previousFileText());
    // If the spent item and the raised value were saved one after the other, this earlier
    // generation would already hold one of the two changes. Card 1 is luck, still 4.
    EXPECT_EQ(before.ownedPosterUpgradeItemsToSave.size(), 1u);
    EXPECT_EQ(before.allOwnedPosterElementsToSave[0]._elementCards[1].posterBonus.value, 4);
    EXPECT_EQ(statTexts(), (std::vector<std::string>{"+ 2", "+ 7", "+ 1", "+ 1"}));
    // The last item is gone, so the open panel turns to its empty state by itself, without being
    // closed and opened again.
    EXPECT_TRUE(shown(std::string(kPanel) + "NoAvailableUpgradeItems"));
    EXPECT_FALSE(interactable(std::string(kPanel) + "UpgradeButton"));
    EXPECT_FALSE(flag("isStat02"));
    // The upgrade leaves the reward screen's record alone.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("ItemUpgraded"));
    EXPECT_EQ(posters().getLastUpgradedPosterElement(), nullptr);
}

// The second tap must undo the first preview: luck goes back from 5 + 2 = 7 to 5, and tools shows
// 6 + 3 = 9.
TEST_F(PosterUpgradePanelTest, TappingItemsOneAfterAnotherPreviewsOnlyTheLastAndChangesNothingUntilTheUpgrade)
{
    craft(Id::Mob01, Type::MOB, statCards(1, 5, 6, 1));
    item(2, K::LUCK);
    item(3, K::TOOLS);
    openUpgradeOf("Mob01");
    // Taken after the panel is open, so the comparison covers the item taps alone and not anything
    // saved on the way there.
    const std::string file = bytesOf(twinFile());
    tapOn(std::string(kItems) + "Item 0");
    tapOn(std::string(kItems) + "Item 1");
    EXPECT_EQ(statTexts(), (std::vector<std::string>{"+ 1", "+ 5", "+ 9", "+ 1"}));
    EXPECT_TRUE(flag("isStat03"));
    EXPECT_FALSE(flag("isStat02"));
    EXPECT_EQ(values(Id::Mob01), (std::vector<int>{1, 5, 6, 1}));
    EXPECT_EQ(bytesOf(twinFile()), file);

    tapOn(std::string(kPanel) + "UpgradeButton");
    EXPECT_EQ(values(Id::Mob01), (std::vector<int>{1, 5, 9, 1}));
    // The collection has the new value straight after the tap; the item cells are read one frame
    // later.
    frames(1);
    EXPECT_EQ(childNames(kItems), std::vector<std::string>{"Item 0"});
    EXPECT_EQ(textAt(std::string(kItems) + "Item 0/StatBox/Stat"), "2") << "the luck item is left";
}

// The two items are alike in amount and kind, so a removal that matched by content could take
// both. One must remain in memory and in the file, and wealth, the fourth stat, rises only once: 1
// + 1 = 2.
TEST_F(PosterUpgradePanelTest, OfTwoEqualItemsOneUpgradeSpendsOne)
{
    craft(Id::Mob01, Type::MOB, statCards(1, 1, 1, 1));
    item(1, K::WEALTH);
    item(1, K::WEALTH);
    openUpgradeOf("Mob01");
    tapOn(std::string(kItems) + "Item 1");
    tapOn(std::string(kPanel) + "UpgradeButton");
    EXPECT_EQ(values(Id::Mob01), (std::vector<int>{1, 1, 1, 2}));
    EXPECT_EQ(posters().getAllPosterUpgradeItems().size(), 1u);
    EXPECT_EQ(recordOf(fileText()).ownedPosterUpgradeItemsToSave.size(), 1u);
    frames(1);
    EXPECT_EQ(childNames(kItems), std::vector<std::string>{"Item 0"});
}

TEST_F(PosterUpgradePanelTest, ClosingAfterATapLeavesEverythingAndReopensTheTypesList)
{
    craft(Id::Mob01, Type::MOB, statCards(1, 1, 3, 1));
    item(2, K::TOOLS);
    openUpgradeOf("Mob01");
    const std::string file = bytesOf(twinFile());
    tapOn(std::string(kItems) + "Item 0");
    tapOn(std::string(kPanel) + "CloseButton");
    EXPECT_FALSE(shown(kPanel));
    frames(1);
    EXPECT_TRUE(shown(kMobGrid));
    // The list has a cell for each of these five mobs although only Mob01 was crafted here.
    EXPECT_EQ(childNames(kMobGrid), (std::vector<std::string>{"Mob01", "Mob02", "Mob03", "Mob04", "Mob05"}));
    EXPECT_EQ(values(Id::Mob01), (std::vector<int>{1, 1, 3, 1}));
    EXPECT_EQ(posters().getAllPosterUpgradeItems().size(), 1u);
    EXPECT_EQ(bytesOf(twinFile()), file);

    // The mob list is already back, so this way in needs no tap on MobButton. Tools must start
    // from 3 again and preview 3 + 2 = 5; a preview left over from before the close would give 7.
    tapOn(std::string(kMobGrid) + "Mob01");
    tapOn(std::string(kList) + "UpgradeButton");
    EXPECT_EQ(statTexts(), (std::vector<std::string>{"+ 1", "+ 1", "+ 3", "+ 1"})) << "no preview is left over";
    tapOn(std::string(kItems) + "Item 0");
    EXPECT_EQ(statTexts(), (std::vector<std::string>{"+ 1", "+ 1", "+ 5", "+ 1"}));
}

// The element is activated here, not just crafted, because the factor and the wall's frame are
// what is tested. Outfit goes from 1 to 1 + 4 = 5, the two numbers in the formula below, and the
// factor is read right after the tap with no extra frame.
TEST_F(PosterUpgradePanelTest, UpgradingTheActiveElementMovesTheFactorsAndTheFrameAtOnce)
{
    craftAndActivate(Id::Mob01, Type::MOB, statCards(1, 1, 1, 1));
    item(4, K::OUTFIT);
    openUpgradeOf("Mob01");
    // Outfit 1.1 + 1 / 80 x 0.9 = 1.11125 before, 1.1 + 5 / 80 x 0.9 = 1.15625 after.
    EXPECT_DOUBLE_EQ(PosterBoostHandler::getInstance().getOutfitBonusFactor(), 1.11125);
    tapOn(std::string(kItems) + "Item 0");
    tapOn(std::string(kPanel) + "UpgradeButton");
    EXPECT_DOUBLE_EQ(PosterBoostHandler::getInstance().getOutfitBonusFactor(), 1.15625);
    EXPECT_EQ(text(std::string(kWall) + "InformationFrame/OutfitNumber"), "+5");
}

TEST_F(PosterUpgradePanelTest, WithoutItemsThePanelLeadsToTheForgeInPlaceOfThePosterScene)
{
    craft(Id::Mob01, Type::MOB, statCards(1, 1, 1, 1));
    openUpgradeOf("Mob01");
    EXPECT_TRUE(shown(std::string(kPanel) + "NoAvailableUpgradeItems"));
    EXPECT_TRUE(childNames(kItems).empty());
    EXPECT_FALSE(interactable(std::string(kPanel) + "UpgradeButton"));
    tapOn(std::string(kPanel) + "NoAvailableUpgradeItems/Button");
    // The scene change takes its prepare frames and a few more. Afterwards the poster scene must
    // be gone, so the forge is loaded in its place and not on top of it.
    frames(engine::SceneManager::kPrepareFrames + 4);
    EXPECT_TRUE(sceneLoaded(UpgradePosterElementsPanelController::kForgeScene));
    EXPECT_FALSE(sceneLoaded(PosterSceneController::kSceneName));
}
} // namespace
