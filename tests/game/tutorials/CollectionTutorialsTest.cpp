// The crafting and poster tutorials as the player meets them: the crafting screen opened from the
// HUD's "CardCraftButton" over the business, the poster wall from its "PosterButton", the steps
// kept in the tutorial settings, and what the screenshots show.
#include "tests/game/collection/PosterScreensFixture.h"

#include "game/collection/CraftCardSceneManager.h"
#include "game/collection/PosterSceneController.h"
#include "game/foundation/IQuestManager.h"
#include "game/foundation/TutorialSettings.h"
#include "support/CasePrinter.h"

#include <gtest/gtest.h>

namespace
{
using Id = POSTERELEMENTID;
using Type = PosterElementType;
// Checks two tutorials that keep their steps under separate settings keys: CardCraftingTut, which
// ends at 3, and PosterSceneTut, which ends at 4. A case first puts the preference, the steps, the
// quest and the crafted elements in place, then opens the crafting screen and from there the
// poster wall, because the tutorials choose their hints from that state. The visible hints are
// joined into one string, so comparing it also proves that no other listed hint is shown. The
// poster tutorial begins only with the crafting step at 3, which ties the two together.
const std::string kCraft = "CraftCanvas/SafeAreaPanel/CraftingTutorial/";
const std::string kPoster = "PosterCanvas/SafeAreaPanel/PosterTutorial/";
const std::string kWall = "PosterCanvas/SafeAreaPanel/UIPanel/";
const std::string kList = "PosterCanvas/SafeAreaPanel/AvailableObjectsPanel/";
// The order here is the order of names in the joined string; a hint missing from the list would go
// unnoticed.
const std::string kCraftHints[] = {"TutorialPanel", "tut1", "tut2", "howToPanel"};
const std::string kPosterHints[] = {"TutorialPanel", "tut1", "tut2", "tut3"};
/// A story task that lets the HUD open the crafting screen at every quest id.
constexpr int kUnlockBusinessTask = 3;

// Answers with whatever step holds at the moment of the call, so a case can change or empty the
// quest after the object was installed.
class StoryQuestAt : public IQuestManager
{
public:
    std::optional<StoryQuestStep> activeStoryQuestNewYork() const override { return step; }
    // Empty means no active New York story quest, which is not the same as a quest with id 0.
    std::optional<StoryQuestStep> step;
};

class CollectionTutorialsTest : public PosterScreensFixture
{
protected:
    CollectionTutorialsTest() : PosterScreensFixture(true)
    {
        quest.step = StoryQuestStep{1, kUnlockBusinessTask};
        Service<IQuestManager>::install(quest);
    }
    // Runs before the member quest is destroyed, so the service does not keep an object that is
    // gone.
    ~CollectionTutorialsTest() override { Service<IQuestManager>::uninstall(quest); }
    using StoryQuestStep = IQuestManager::StoryQuestStep;

    static int stored(const char* key) { return TutorialSettings::getInstance().GetInt(key); }
    static void store(const char* key, int value) { TutorialSettings::getInstance().SetInt(key, value); }
    void openCraft()
    {
        tapOn("Game_UI/CardCraftButton");
        // The scene counts as loaded only after its prepare frames; without them the check below
        // would come too early. A failed ASSERT leaves just this method, not the calling case.
        frames(engine::SceneManager::kPrepareFrames + 3);
        ASSERT_TRUE(sceneLoaded(CraftCardSceneManager::kSceneName));
    }
    void openPosters()
    {
        // The button is part of the crafting screen, so openCraft must have run first.
        tapOn("CraftCanvas/SafeAreaPanel/UIPanel/PosterButton");
        frames(engine::SceneManager::kPrepareFrames + 3);
        ASSERT_TRUE(sceneLoaded(PosterSceneController::kSceneName));
    }
    /// The hint objects of the tutorial that are shown, joined by blanks.
    template <size_t N> static std::string shownOf(const std::string& base, const std::string (&names)[N])
    {
        std::string joined;
        for (const std::string& name : names)
            if (shown(base + name))
                joined += (joined.empty() ? "" : " ") + name;
        return joined;
    }
    static std::string craftHints() { return shownOf(kCraft, kCraftHints); }
    static std::string posterHints() { return shownOf(kPoster, kPosterHints); }
    // Crafts without activating, which is enough to end step 1 of the crafting tutorial but not
    // step 2 of the poster tutorial.
    void ownElement() { craft(Id::Car01, Type::CAR, statCards(1, 1, 1, 1)); }
    /// The player's way to the poster tutorial: two crafted elements, the crafting tutorial's last
    /// text moved on by its button, then the screen's poster button.
    void reachPosterTutorial()
    {
        // Without this preference the crafting screen shows its how-to panel, and the tap on tut2
        // below would find nothing.
        engine::PlayerPrefs::SetInt("FirstCardsetToOpen", 1);
        // Step 2 with an owned element shows tut2, whose button stores 3. The poster step is left
        // alone, so a caller that wants to begin past the intro stores it beforehand.
        store("CardCraftingTut", 2);
        ownElement();
        craft(Id::Car02, Type::CAR, statCards(2, 2, 2, 2));
        openCraft();
        tapOn(kCraft + "tut2/NextButton");
        ASSERT_EQ(stored("CardCraftingTut"), 3);
        openPosters();
    }

    StoryQuestAt quest;
};

struct CraftStartCase
{
    const char* name;
    bool cardSetOpened;
    int questId;
    int step;
    // Read only when elementActive is false, since activating crafts the element as well.
    bool elementOwned;
    bool elementActive;
    const char* shows;
    // Differs from step where the start itself moves the tutorial, as from 1 to 2 or from 3 back
    // to 2.
    int storedAfter;
};

void PrintTo(const CraftStartCase& c, std::ostream* os)
{
    testsupport::printCase(os, c.name, {{"step", c.step}, {"quest", c.questId}});
}

class CraftingTutorialStart : public CollectionTutorialsTest, public ::testing::WithParamInterface<CraftStartCase>
{
};

TEST_P(CraftingTutorialStart, ShowsWhatTheStepTheQuestAndTheCollectionAllow)
{
    const CraftStartCase& c = GetParam();
    if (c.cardSetOpened)
        engine::PlayerPrefs::SetInt("FirstCardsetToOpen", 1);
    quest.step = StoryQuestStep{c.questId, kUnlockBusinessTask};
    store("CardCraftingTut", c.step);
    if (c.elementActive)
        craftAndActivate(Id::Car01, Type::CAR, statCards(1, 1, 1, 1));
    else if (c.elementOwned)
        ownElement();
    openCraft();
    frames(2);
    EXPECT_EQ(craftHints(), c.shows);
    EXPECT_EQ(stored("CardCraftingTut"), c.storedAfter);
}

// The rows show which condition wins: an unset card-set preference gives the how-to even at quest
// id 0, then quest id 0 hides everything, and only then does the step count. At quest 3, step 3
// falls back to 2 and tut2 when the owned element is not active. A value such as 7 is kept as it
// is and shows nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, CraftingTutorialStart,
    ::testing::Values(CraftStartCase{"NoCardSetOpenedShowsOnlyTheHowTo", false, 1, 0, false, false, "howToPanel", 0},
                      CraftStartCase{"NoCardSetOpenedEvenAtQuestZero", false, 0, 0, false, false, "howToPanel", 0},
                      CraftStartCase{"QuestIdZeroShowsNothing", true, 0, 0, false, false, "", 0},
                      CraftStartCase{"QuestIdZeroShowsNothingAtStepTwo", true, 0, 2, false, false, "", 2},
                      CraftStartCase{"TheIntroAtStepZero", true, 1, 0, false, false, "TutorialPanel", 0},
                      CraftStartCase{"AnOwnedElementAtStepOneMovesOnInTheFirstFrame", true, 1, 1, true, false, "tut2",
                                     2},
                      CraftStartCase{"StepOneWaitsForACraftedElement", true, 1, 1, false, false, "tut1", 1},
                      CraftStartCase{"TheEndWithoutAnActiveElementGoesBackToTwo", true, 3, 3, true, false, "tut2", 2},
                      CraftStartCase{"TheEndWithAnActiveElementStays", true, 3, 3, true, true, "", 3},
                      CraftStartCase{"AValueThatIsNoStepShowsNothing", true, 1, 7, false, false, "", 7}),
    [](const ::testing::TestParamInfo<CraftStartCase>& param) { return std::string(param.param.name); });

TEST_F(CollectionTutorialsTest, WithoutANewYorkStoryQuestTheCraftingScreenShowsNoTutorialNotEvenTheHowTo)
{
    quest.step.reset();
    openAdditive(CraftCardSceneManager::kSceneName); // the HUD's button opens it only after the first quest
    frames(2);
    EXPECT_EQ(craftHints(), "");
}

TEST_F(CollectionTutorialsTest, TheCraftingWalkFromTheIntroToTheEnd)
{
    engine::PlayerPrefs::SetInt("FirstCardsetToOpen", 1);
    openCraft();
    EXPECT_TRUE(shown(kCraft + "TutorialPanel/intro1"));
    const interfacetest::Screenshot intro = screenshot("crafting-intro.png");
    EXPECT_GT(intro.fill(kCraft + "TutorialPanel/Background"), 0.4) << "the panel is drawn over the screen";
    EXPECT_TRUE(intro.shows(kCraft + "TutorialPanel/NextButton", "Next"));

    tapOn(kCraft + "TutorialPanel/NextButton");
    EXPECT_EQ(craftHints(), "tut1");
    EXPECT_EQ(stored("CardCraftingTut"), 1);
    const interfacetest::Screenshot hint = screenshot("crafting-tut1.png");
    EXPECT_EQ(hint.textIn(kCraft + "tut1"), "Fill all four slots, then tap Craft");
    EXPECT_EQ(hint.overlaps(), "") << "the hint line lies beside the screen's own texts";

    ownElement(); // as the craft button makes it
    // The crafted element is noticed in the next frame, which takes step 1 to 2 without a tap.
    frames(1);
    EXPECT_EQ(craftHints(), "tut2");
    EXPECT_EQ(stored("CardCraftingTut"), 2);
    tapOn(kCraft + "tut2/NextButton");
    EXPECT_EQ(craftHints(), "");
    EXPECT_EQ(stored("CardCraftingTut"), 3);
}

TEST_F(CollectionTutorialsTest, TheHowToPanelClosesWithItsButton)
{
    openCraft();
    ASSERT_EQ(craftHints(), "howToPanel");
    tapOn(kCraft + "howToPanel/CloseButton");
    EXPECT_EQ(craftHints(), "");
}

struct PosterStartCase
{
    const char* name;
    int craftingStep;
    // Also the value expected after opening: no row lets the start move the poster step.
    int posterStep;
    const char* shows;
};

void PrintTo(const PosterStartCase& c, std::ostream* os)
{
    testsupport::printCase(os, c.name, {{"crafting", c.craftingStep}, {"poster", c.posterStep}});
}

class PosterTutorialStart : public CollectionTutorialsTest, public ::testing::WithParamInterface<PosterStartCase>
{
};

TEST_P(PosterTutorialStart, BeginsOnlyOnceTheCraftingTutorialHasEnded)
{
    store("CardCraftingTut", GetParam().craftingStep);
    store("PosterSceneTut", GetParam().posterStep);
    craftAndActivate(Id::Car01, Type::CAR, statCards(1, 1, 1, 1)); // the crafting tutorial keeps still
    openCraft();
    openPosters();
    EXPECT_EQ(posterHints(), GetParam().shows);
    EXPECT_EQ(stored("PosterSceneTut"), GetParam().posterStep);
}

// The first three rows differ only in the crafting step, 0 to 2, and show nothing; at 3 the same
// poster step 0 shows the intro. Poster step 4 is the end and shows nothing again.
INSTANTIATE_TEST_SUITE_P(Cases, PosterTutorialStart,
                         ::testing::Values(PosterStartCase{"CraftingNotStarted", 0, 0, ""},
                                           PosterStartCase{"CraftingAtItsFirstText", 1, 0, ""},
                                           PosterStartCase{"CraftingAtItsLastText", 2, 0, ""},
                                           PosterStartCase{"CraftingEndedShowsTheIntro", 3, 0, "TutorialPanel"},
                                           PosterStartCase{"AtTheFirstHint", 3, 1, "tut1"},
                                           PosterStartCase{"AtTheLastHint", 3, 3, "tut3"},
                                           PosterStartCase{"Finished", 3, 4, ""}),
                         [](const ::testing::TestParamInfo<PosterStartCase>& param)
                         { return std::string(param.param.name); });

TEST_F(CollectionTutorialsTest, ThePosterWalkOpensTheListActivatesAnElementAndOpensTheInformation)
{
    reachPosterTutorial();
    ASSERT_EQ(posterHints(), "TutorialPanel");
    EXPECT_TRUE(shown(kPoster + "TutorialPanel/intro1"));
    tapOn(kPoster + "TutorialPanel/NextButton");
    EXPECT_EQ(posterHints(), "tut1");
    const interfacetest::Screenshot hint = screenshot("poster-tut1.png");
    EXPECT_EQ(hint.textIn(kPoster + "tut1"), "Tap a slot to see your elements");
    EXPECT_EQ(hint.overlaps(), "");

    tapOn(kWall + "CarButton");
    EXPECT_EQ(posterHints(), "tut2");
    EXPECT_EQ(stored("PosterSceneTut"), 2);
    // Choosing Car02 works because reachPosterTutorial crafted it; neither car is active before,
    // or step 2 would pass as soon as the list opened.
    tapOn(kList + "CarsScrollView/Viewport/AvailableCardsGrid/Car02");
    tapOn(kList + "SelectButton");
    EXPECT_EQ(posterHints(), "tut3");
    EXPECT_EQ(stored("PosterSceneTut"), 3);
    tapOn(kWall + "InformationButton");
    EXPECT_EQ(posterHints(), "");
    EXPECT_EQ(stored("PosterSceneTut"), 4);
}

TEST_F(CollectionTutorialsTest, ClosingTheListUnusedGoesBackToTheFirstHint)
{
    // Stored before the helper opens the wall, so the tutorial begins at tut1 instead of the
    // intro.
    store("PosterSceneTut", 1);
    reachPosterTutorial();
    ASSERT_EQ(posterHints(), "tut1");
    tapOn(kWall + "CarButton");
    ASSERT_EQ(posterHints(), "tut2");
    tapOn(kList + "CloseButton");
    // The return from 2 to 1 gets a frame in which the list is closed and no element is active.
    frames(1);
    EXPECT_EQ(posterHints(), "tut1");
    EXPECT_EQ(stored("PosterSceneTut"), 1);
}

TEST_F(CollectionTutorialsTest, AnOpenListWithAnActiveElementPassesTwoStepsInOneFrame)
{
    store("CardCraftingTut", 3);
    store("PosterSceneTut", 1);
    craftAndActivate(Id::Car01, Type::CAR, statCards(1, 1, 1, 1));
    openCraft();
    openPosters();
    // Opening the list ends step 1, and the element already active ends step 2, so 1 becomes 3
    // without a selection.
    tapOn(kWall + "CarButton");
    EXPECT_EQ(stored("PosterSceneTut"), 3);
    EXPECT_EQ(posterHints(), "tut3");
}
} // namespace
