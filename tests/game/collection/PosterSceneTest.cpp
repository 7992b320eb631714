// The poster scene as the player uses it over the real business scene: the slots and the bonus
// frame of the active elements, the element list of a type, selecting an element, the information
// panel's percentages and locks, and what a screenshot shows.
#include "PosterScreensFixture.h"

#include "engine/anim/Animator.h"
#include "game/collection/PosterElementCardDisplay.h"
#include "game/collection/PosterSceneController.h"
#include "game/foundation/ScriptTexts.h"
#include "support/CasePrinter.h"

#include <gtest/gtest.h>

namespace
{
using Id = POSTERELEMENTID;
using Type = PosterElementType;
// Object paths within the poster scene, each ending in a slash so that a child's name can be
// appended directly. The frame lies below the wall, while the list and the information panel stand
// beside it.
constexpr const char* kWall = "PosterCanvas/SafeAreaPanel/UIPanel/";
constexpr const char* kFrame = "PosterCanvas/SafeAreaPanel/UIPanel/InformationFrame/";
constexpr const char* kList = "PosterCanvas/SafeAreaPanel/AvailableObjectsPanel/";
constexpr const char* kInfo = "PosterCanvas/SafeAreaPanel/InformationPanel/";

// Gives the path of the cells in one type's list: grid("MobScrollView") + "Mob02" is the cell of
// Mob02.
std::string grid(const std::string& view)
{
    return std::string(kList) + view + "/Viewport/AvailableCardsGrid/";
}

// Opens the poster scene on top of the running business scene and drives it by taps. Results are
// read in up to three places: the widgets, the collection in memory and the saved file. Elements
// have to be crafted or put in the file before openPosters, as the tests do, for the slots and
// lists to show them.
class PosterSceneTest : public PosterScreensFixture
{
protected:
    // The scene is added to the business scene, whose PosterController the tests go on using.
    void openPosters() { openAdditive(PosterSceneController::kSceneName); }
    // Reads the ids from the saved file and not from memory, so a selection that was never saved
    // is noticed. The ids come in file order, and the result is empty when no element is active.
    std::vector<Id> activeInFile()
    {
        std::vector<Id> ids;
        for (const PosterElement& e : recordOf(fileText()).allOwnedPosterElementsToSave)
            if (e._isActive)
                ids.push_back(e._posterElementId);
        return ids;
    }
    /// The widget's grey flag; a shown cell's animator must carry it too.
    static bool greyedOut(const std::string& cell)
    {
        engine::GameObject* found = object(cell);
        const bool flag = found->getComponent<PosterElementCardDisplay>()->isGreyedOut();
        // The animator is asked only while the cell is active in the hierarchy; a cell in a hidden
        // list is judged by its flag alone.
        if (found->activeInHierarchy())
        {
            EXPECT_EQ(found->getComponent<engine::Animator>()->getBool("GreyedOut"), flag) << cell;
        }
        return flag;
    }
};

TEST_F(PosterSceneTest, TheSlotsShowTheActivePicturesOfAPreparedFileAndTheFrameTheirTotals)
{
    PosterSaveData file;
    // Mob01 is owned but inactive and carries nines, so a total that counted owned elements would
    // show outfit 15 instead of 6.
    file.allOwnedPosterElementsToSave = {PosterElement(Id::Car01, Type::CAR, statCards(1, 2, 3, 4), true),
                                         PosterElement(Id::Home02, Type::HOUSE, statCards(5, 6, 7, 8), true),
                                         PosterElement(Id::Mob01, Type::MOB, statCards(9, 9, 9, 9), false)};
    // The file is swapped while the game is closed, so the slots are filled from a real load and
    // not from calls made in this run.
    reopenWithFile(0.0, platform::JsonRecord::write(file));
    openPosters();

    EXPECT_EQ(spriteOf(std::string(kWall) + "CarButton/CarImage"), "Posters/Car01");
    EXPECT_EQ(spriteOf(std::string(kWall) + "HomeButton/HomeImage"), "Posters/Home02");
    EXPECT_FALSE(shown(std::string(kWall) + "CarButton/Text"));
    EXPECT_FALSE(shown(std::string(kWall) + "HomeButton/Text"));
    // The owned but inactive Mob01 leaves its slot empty; nobody owns a wealth element.
    for (const char* slot : {"MobButton/", "WealthButton/"})
    {
        EXPECT_TRUE(shown(std::string(kWall) + slot + "Text")) << slot;
        // An empty slot has no sprite name. The first letter of the path tells which of the two
        // image names belongs to it.
        EXPECT_EQ(spriteOf(std::string(kWall) + slot + (slot[0] == 'M' ? "MobImage" : "WealthImage")), "");
    }
    // Car01 and Home02 only: outfit 1 + 5, luck 2 + 6, tools 3 + 7, wealth 4 + 8.
    EXPECT_EQ(text(std::string(kFrame) + "OutfitNumber"), "+6");
    EXPECT_EQ(text(std::string(kFrame) + "LuckNumber"), "+8");
    EXPECT_EQ(text(std::string(kFrame) + "ToolsNumber"), "+10");
    EXPECT_EQ(text(std::string(kFrame) + "WealthNumber"), "+12");
}

TEST_F(PosterSceneTest, WithNoActiveElementTheSlotsKeepTheirCaptionsAndTheFrameItsTexts)
{
    openPosters();
    for (const char* slot : {"MobButton/Text", "HomeButton/Text", "CarButton/Text", "WealthButton/Text"})
        EXPECT_TRUE(shown(std::string(kWall) + slot)) << slot;
    // Without active elements the sum is shown as "+0" and not left blank.
    EXPECT_EQ(text(std::string(kFrame) + "LuckNumber"), "+0");
}

TEST_F(PosterSceneTest, ATypesListHasFiveCellsInIdOrderOwnedFirstAndLockedOnesGreyedWithoutStats)
{
    // Mob04 is crafted before Mob02, so a list in order of crafting would fail the check of the
    // names below.
    craft(Id::Mob04, Type::MOB, statCards(4, 3, 2, 1));
    craft(Id::Mob02, Type::MOB, statCards(1, 2, 3, 4));
    openPosters();
    tapOn(std::string(kWall) + "MobButton");

    const std::string mob = grid("MobScrollView");
    // Owned cells come first in id order (02, 04), then the locked ones in id order (01, 03, 05).
    EXPECT_EQ(childNames(mob), (std::vector<std::string>{"Mob02", "Mob04", "Mob01", "Mob03", "Mob05"}));
    EXPECT_TRUE(shown(mob));
    EXPECT_FALSE(shown(grid("CarsScrollView")));
    EXPECT_EQ(text(mob + "Mob02/NameText"), ScriptTexts::Localize("PosterMob02"));
    EXPECT_EQ(text(mob + "Mob04/Statbox/Stat01/Text"), "+ 4");
    EXPECT_EQ(text(mob + "Mob04/Statbox/Stat04/Text"), "+ 1");
    for (const char* owned : {"Mob02", "Mob04"})
    {
        EXPECT_TRUE(shown(mob + owned + "/Statbox")) << owned;
        EXPECT_TRUE(interactable(mob + owned)) << owned;
        EXPECT_FALSE(greyedOut(mob + owned)) << owned;
    }
    // Locked cells, also in a type of which nothing is owned (every grid is filled).
    for (const std::string& cell :
         {mob + "Mob01", mob + "Mob05", grid("CarsScrollView") + "Car01", grid("CarsScrollView") + "Car05"})
    {
        // Asks for the box's own switch. The cars list is hidden as a whole, so a check of
        // visibility would pass there even with the stats left on.
        EXPECT_FALSE(object(cell + "/Statbox")->activeSelf()) << cell;
        EXPECT_FALSE(interactable(cell)) << cell;
        EXPECT_TRUE(greyedOut(cell)) << cell;
    }
    EXPECT_EQ(childNames(grid("CarsScrollView")).size(), 5u);
    // Both buttons stay disabled until an owned cell is tapped; opening the list is not enough.
    EXPECT_FALSE(interactable(std::string(kList) + "SelectButton"));
    EXPECT_FALSE(interactable(std::string(kList) + "UpgradeButton"));
}

TEST_F(PosterSceneTest, TappingAnOwnedCellOnlyEnablesTheButtonsAndClosingKeepsTheActiveElement)
{
    craftAndActivate(Id::Car01, Type::CAR, statCards(1, 1, 1, 1));
    craft(Id::Car02, Type::CAR, statCards(2, 2, 2, 2));
    openPosters();
    tapOn(std::string(kWall) + "CarButton");
    const std::string cars = grid("CarsScrollView");
    EXPECT_TRUE(shown(cars + "Car01/Card_selection")) << "the active element is selected";
    EXPECT_FALSE(shown(cars + "Car02/Card_selection"));
    // Keeps the file's bytes, to show further down that tapping cells alone writes nothing.
    const std::string before = bytesOf(twinFile());

    gameSeconds(0.6);
    // A locked cell must not enable the buttons; the same check after the owned Car02 has the
    // opposite result.
    tap(cars + "Car03"); // locked
    EXPECT_FALSE(interactable(std::string(kList) + "SelectButton"));
    tapOn(cars + "Car02");
    EXPECT_TRUE(interactable(std::string(kList) + "SelectButton"));
    EXPECT_TRUE(interactable(std::string(kList) + "UpgradeButton"));
    // Tapping marks a choice only. The active element changes through the select button, which
    // this test never presses.
    EXPECT_EQ(PosterController::getActivePosterElementForPosterElementType(Type::CAR)->_posterElementId, Id::Car01);
    EXPECT_EQ(bytesOf(twinFile()), before);

    tapOn(std::string(kList) + "CloseButton");
    EXPECT_FALSE(shown(std::string(kList)));
    // The cells are looked for one frame after closing, when the lists have been emptied.
    frames(1);
    EXPECT_TRUE(childNames(cars).empty()) << "closing clears the lists";
    // Reopening lets the test see what was stored: closing the list must not have saved the tapped
    // Car02 as active.
    reopen(0.0);
    EXPECT_EQ(activeInFile(), std::vector<Id>{Id::Car01});
}

TEST_F(PosterSceneTest, SelectingAnotherCarReplacesTheActiveOneInTheSlotTheFileTheFrameAndTheFactors)
{
    craftAndActivate(Id::Car01, Type::CAR, statCards(1, 1, 1, 1));
    craft(Id::Car02, Type::CAR, statCards(2, 2, 2, 2));
    openPosters();
    // The value before the selection, so the later "+2" is known to come from the change.
    EXPECT_EQ(text(std::string(kFrame) + "OutfitNumber"), "+1");
    tapOn(std::string(kWall) + "CarButton");
    tapOn(grid("CarsScrollView") + "Car02");
    tapOn(std::string(kList) + "SelectButton");

    EXPECT_EQ(spriteOf(std::string(kWall) + "CarButton/CarImage"), "Posters/Car02");
    // Exactly one id is expected: Car02 must be stored as active and Car01 must have lost its flag
    // in the same file.
    EXPECT_EQ(activeInFile(), std::vector<Id>{Id::Car02});
    EXPECT_EQ(text(std::string(kFrame) + "OutfitNumber"), "+2");
    // The other kinds are refreshed too. Car02 replaces Car01 in the sum, so it is 2 and not 1 + 2
    // = 3.
    EXPECT_EQ(text(std::string(kFrame) + "WealthNumber"), "+2");
    // Outfit 1.1 + 2 / 80 x (2.0 - 1.1) = 1.1225.
    EXPECT_DOUBLE_EQ(PosterBoostHandler::getInstance().getOutfitBonusFactor(), 1.1225);
    EXPECT_FALSE(shown(std::string(kList)));
    // After a selection the button is disabled again, so the next visit to the list needs a new
    // tap on a cell.
    EXPECT_FALSE(interactable(std::string(kList) + "SelectButton"));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u) << "a normal selection logs no error";
}

TEST_F(PosterSceneTest, SelectingAnElementNoLongerOwnedIsLoggedAndActivatesNothing)
{
    craftAndActivate(Id::Car01, Type::CAR, statCards(1, 1, 1, 1));
    craft(Id::Car02, Type::CAR, statCards(2, 2, 2, 2));
    openPosters();
    tapOn(std::string(kWall) + "CarButton");
    tapOn(grid("CarsScrollView") + "Car02");
    // Car02 goes while the list is open.
    posters().setAllOwnedPosterElements({*posters().getPosterElementBasedOnElementId(Id::Car01)});
    tapOn(std::string(kList) + "SelectButton");
    EXPECT_TRUE(log.contains("Didn't found poster element for card = Car02"));
    // The failed selection must leave the old element active, in the collection and in its slot,
    // and not clear the type first.
    EXPECT_EQ(PosterController::getActivePosterElementForPosterElementType(Type::CAR)->_posterElementId, Id::Car01);
    EXPECT_EQ(spriteOf(std::string(kWall) + "CarButton/CarImage"), "Posters/Car01");
}

// One row of the parameterised test: the points given to the two crafted elements and what the
// panel must show for them.
struct InformationCase
{
    const char* name;
    int toolsOfEach;
    int luck;
    /// Move speed, earn speed, capacity, upgrade cost, luck: the text and whether it is locked.
    std::vector<std::pair<std::string, bool>> rows;
};

// GoogleTest finds this overload by the type's namespace and uses it to print a parameter, so a
// failed case shows its name and points instead of raw bytes. It has to stay in the namespace of
// InformationCase.
void PrintTo(const InformationCase& c, std::ostream* out)
{
    testsupport::printCase(out, c.name, {{"tools of each", c.toolsOfEach}, {"luck", c.luck}, {"rows", c.rows}});
}

// Takes the scene helpers from PosterSceneTest and the access to GetParam from the interface. As a
// class of its own it leaves the plain tests of PosterSceneTest without a parameter.
class PosterInformationPanelTest : public PosterSceneTest, public ::testing::WithParamInterface<InformationCase>
{
};

TEST_P(PosterInformationPanelTest, TheRowsShowThePercentagesAndLockWhatGivesNothing)
{
    const InformationCase& c = GetParam();
    // Two active elements, so the tools sum is twice toolsOfEach.
    craftAndActivate(Id::Car01, Type::CAR, statCards(0, c.luck, c.toolsOfEach, 0));
    craftAndActivate(Id::Home01, Type::HOUSE, statCards(0, 0, c.toolsOfEach, 0));
    openPosters();
    tapOn(std::string(kWall) + "InformationButton");
    ASSERT_TRUE(shown(kInfo));
    // The order must match the rows of InformationCase, since the loop pairs the two by index.
    const char* rows[] = {"ToolsMoveSpeedPanel", "ToolsEarnSpeedPanel", "ToolsCapacityPanel", "ToolsUpgradeCostPanel",
                          "LuckPanel"};
    for (size_t i = 0; i < c.rows.size(); ++i)
    {
        const std::string row = std::string(kInfo) + rows[i] + "/";
        EXPECT_EQ(text(row + "NumberText"), c.rows[i].first) << rows[i];
        // The lock and the sprite have to agree: a bonus that gives nothing shows its lock and the
        // locked picture, and any other shows the plus picture with the lock off.
        EXPECT_EQ(object(row + "LockedImage")->activeSelf(), c.rows[i].second) << rows[i];
        EXPECT_EQ(spriteOf(row + "PlusLockImage"), c.rows[i].second ? "Posters/LockedBonus" : "Posters/PlusBonus")
            << rows[i];
    }
    tapOn(std::string(kInfo) + "CloseButton");
    EXPECT_FALSE(shown(kInfo));
}

// Tools 10: move time only, 1.1 + 10 / 80 x 0.2 = 1.125 (+12.5%); luck 0 gives the factor 1 (+0%).
// Tools 80: move time 1.3 (+30%), load speed 1.6 (+60%), capacity 1.9 (+90%), upgrade cost 0.3
// (-70%); luck 8: 1.01 + 8 / 80 x 0.09 = 1.019 (+1.9%).
INSTANTIATE_TEST_SUITE_P(
    Sums, PosterInformationPanelTest,
    ::testing::Values(
        InformationCase{
            "MoveTimeOnly", 5, 0, {{"+12.5%", false}, {"+0%", true}, {"+0%", true}, {"+0%", true}, {"+0%", true}}},
        InformationCase{
            "AllTools", 40, 8, {{"+30%", false}, {"+60%", false}, {"+90%", false}, {"-70%", false}, {"+1.9%", false}}}),
    [](const ::testing::TestParamInfo<InformationCase>& param) { return std::string(param.param.name); });

TEST_F(PosterSceneTest, TheCardsButtonClosesTheScene)
{
    openPosters();
    tapOn(std::string(kWall) + "CardsSceneButton");
    // Closing is not finished at the tap, so frames are run before the scenes are looked up.
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_FALSE(sceneLoaded(PosterSceneController::kSceneName));
    // Only the poster scene goes; the business scene below it must still be loaded.
    EXPECT_TRUE(sceneLoaded(kScene));
}

TEST_F(PosterSceneTest, AScreenshotShowsTheFrameAndTheActivePictureInItsSlot)
{
    craftAndActivate(Id::Car01, Type::CAR, statCards(1, 1, 1, 1));
    openPosters();
    // Checks the rendered picture, where the other tests read object state. Covered, blank or
    // overlapping widgets would pass those.
    const interfacetest::Screenshot screen = screenshot("poster.png");
    EXPECT_EQ(screen.overlaps(), "");
    EXPECT_GT(screen.fill(std::string(kWall) + "CarButton/CarImage"), 0.8) << "the active car's picture";
    // The empty slot has a lower limit than the filled one, 0.5 against 0.8, as its caption lies
    // over the image.
    EXPECT_GT(screen.fill(std::string(kWall) + "MobButton/MobImage"), 0.5) << "the empty slot under its caption";
    EXPECT_EQ(screen.textIn(std::string(kWall) + "MobButton"), "Mob");
    EXPECT_EQ(screen.textIn(std::string(kWall) + "CarButton"), "Car01") << "the picture's label, no caption";
    // Cuts the slash at the end of the constant, so that the path names the frame itself and not a
    // child of it.
    EXPECT_GT(screen.fill(std::string(kFrame).substr(0, std::string(kFrame).size() - 1)), 0.5);
    EXPECT_TRUE(screen.shows(std::string(kFrame) + "OutfitNumber", "+1"));
}
} // namespace
