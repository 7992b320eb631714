// The screen "PlayerProfile" opened from the HUD of the real business: its tab bar, Exit and the
// back key, a screenshot of each tab, the own-profile tab with the furthest business, the name
// field and the portrait chooser, as the player taps them; uploads go to the loopback server.
#include "ProfileScreenFixture.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/foundation/ScriptTexts.h"
#include "game/interface/ScreenshotChecks.h"
#include "game/online/PlayerProfileLayout.h"
#include "support/CaseName.h"
#include "support/CasePrinter.h"

namespace
{
using ravelwick::test::LoopbackResponse;

// The two arrays share one index: button i opens panel i, so their order must stay the same. Tests
// also use the plain numbers, 0 for the profile, 1 for the ranking and 2 for the boost.
constexpr const char* kTabs[] = {"ProfilePanel", "FriendRanking", "FriendshipBoost"};
constexpr const char* kTabButtons[] = {"ProfileTabButton", "RankingTabButton", "BoostTabButton"};
// These paths start below the canvas. object(), shown(), picture() and tapOn() put kCanvas in
// front themselves; tap() and text() take the full path, so callers add it there.
const std::string kContent = "ProfilePanel/Viewport/Content/";
const std::string kPortrait = kContent + "Profile/ProfilePicture";
const std::string kNameField = kContent + "Name/Name/InputField";
const std::string kChooser = "SelectProfilePanel/Content/";
constexpr const char* kUploads = "create_player_profile";
constexpr engine::Color kWhite{1.f, 1.f, 1.f, 1.f};
constexpr engine::Color kGrey{0.7f, 0.7f, 0.7f, 1.f};

// Adds the steps the tests share: openProfileTab() comes first, then openChooser() or rename(),
// which both tap objects inside that tab. Results are read from the scene, the controller, the
// Player file and the recorded uploads.
class ProfileScreenTest : public ProfileScreenFixture
{
protected:
    /// Exactly tab `index` shows and its button is white, the two others grey.
    void expectTabShown(int index)
    {
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(shown(kTabs[i]), i == index) << kTabs[i];
            EXPECT_EQ(colour(kTabButtons[i]), i == index ? kWhite : kGrey) << kTabButtons[i];
        }
    }
    // Waits for the start's own upload before the screen opens, so that uploads counted afterwards
    // come from what the test does. The screen opens on another tab, hence the last tap.
    void openProfileTab()
    {
        openBusiness();
        ASSERT_TRUE(waitForRequests(kUploads, 1));
        openScreen();
        tapOn("ProfileTabButton");
    }
    void openChooser()
    {
        ASSERT_TRUE(tapOn(kPortrait).clicked());
        ASSERT_TRUE(shown("SelectProfilePanel"));
    }
    // The child is optional: tile(6) ends in "Portrait6", tile(6, "LockIcon") in
    // "Portrait6/LockIcon".
    std::string tile(int i, const std::string& child = "") const
    {
        return kChooser + "Portrait" + std::to_string(i) + (child.empty() ? "" : "/" + child);
    }
    /// The glow and the check of each tile, as "g" / "c" / "-" per tile.
    std::string tileMarks() const
    {
        // Eight pairs parted by blanks, in tile order: "-- gc --" at the start means that tile 1
        // has both marks and its neighbours none.
        std::string marks;
        for (int i = 0; i < 8; ++i)
            marks += std::string(shown(tile(i, "SelectedGlow")) ? "g" : "-") +
                     (shown(tile(i, "SelectedIcon")) ? "c" : "-") + (i < 7 ? " " : "");
        return marks;
    }
    engine::InputField& nameField() { return *engine::componentAt<engine::InputField>(object(kNameField), ""); }
    /// Taps the name field, types, ends the edit with Return and waits for an upload's answer.
    void rename(const std::string& typed, int backspaces = 0)
    {
        // A plain tap() without the debounce wait of tapOn(), as typing follows at once. New text
        // goes behind the old name, so replacing a name takes one Backspace per character first.
        ASSERT_TRUE(tap(kCanvas + kNameField).clicked());
        for (int i = 0; i < backspaces; ++i)
            input->pressKey(engine::Key::Backspace);
        if (!typed.empty())
            input->typeText(typed);
        // The field gets frames to take the typed keys before Return ends the edit.
        frames(2);
        input->pressKey(engine::Key::Return);
        frames(2);
        // This is only time for an answer, not a check that one came; a test that expects an
        // upload calls waitForRequests() afterwards.
        gameSeconds(0.5);
    }
};

TEST_F(ProfileScreenTest, TheSocialButtonOpensTheFriendshipTabAndTheBarSwitchesTabs)
{
    openBusiness();
    openScreen();
    expectTabShown(2);
    // The screen starts on tab 2, so in this order each tap really changes the tab.
    for (int i : {0, 1, 2, 0})
    {
        ASSERT_TRUE(tapOn(kTabButtons[i]).clicked());
        expectTabShown(i);
    }
}

TEST_F(ProfileScreenTest, ExitAndTheBackKeyCloseTheScreenFromEveryTab)
{
    openBusiness();
    for (int i = 0; i < 3; ++i)
    {
        openScreen();
        tapOn(kTabButtons[i]);
        // The ranking tab leaves by Exit, the other two by the back key.
        if (i == 1)
            ASSERT_TRUE(tap(std::string(kCanvas) + "Exit").clicked());
        else
            pressBack();
        // Exit needs these frames to unload the screen; pressBack() has already run as many.
        frames(engine::SceneManager::kPrepareFrames + 3);
        EXPECT_FALSE(sceneLoaded(kScreen)) << kTabs[i];
        // The next round taps the social button again, which has to fall outside the click
        // debounce.
        gameSeconds(0.6);
    }
}

TEST_F(ProfileScreenTest, EachTabIsDrawnWhereItsRectanglesSay)
{
    openBusinessWithFriends({{"Bea", 2, 5.0}, {"Cy", 3, 1.0}});
    openScreen();
    // The entries follow the order of kTabs, because the loop below uses one index for both.
    const std::vector<std::pair<std::string, std::vector<std::string>>> labelled = {
        {"ProfilePanel", {kContent + "LocationInformations/InformationPanel/Label"}},
        {"FriendRanking",
         {"FriendRanking/CashSelection/SelectionPanel/ChicagoButton", "FriendRanking/ReloadButton",
          "FriendRanking/PlayerPanel/Panel/PlayerNameText"}},
        {"FriendshipBoost",
         {"FriendshipBoost/InviteButton", "FriendshipBoost/RewardsButton",
          "FriendshipBoost/FriendBoostBarPanel/SelectionPanel/Slider/ActualBoostFrame/ActualBoostText"}},
    };
    for (size_t i = 0; i < 3; ++i)
    {
        tapOn(kTabButtons[i]);
        const interfacetest::Screenshot screen =
            interfacetest::takeScreenshot(*engine, dataDir.path(), std::string(kTabs[i]) + ".png");
        EXPECT_EQ(screen.overlaps(), "") << kTabs[i];
        // The tab bar stays on the screen whichever tab is open, so its three buttons are checked
        // in each picture.
        for (const char* button : kTabButtons)
            EXPECT_GT(screen.fill(kCanvas + std::string(button)), 0.9) << button;
        for (const std::string& path : labelled[i].second)
        {
            const std::string full = kCanvas + path;
            // A path may name a text itself or a button around one; without a Text of its own, the
            // child "Text" supplies the words.
            const std::string expected = text(object(path)->getComponent<engine::Text>() ? full : full + "/Text");
            // An empty text would also match a spot where nothing is drawn, and the comparison
            // below would prove nothing.
            EXPECT_FALSE(expected.empty()) << path;
            EXPECT_EQ(screen.textIn(full), expected) << path;
        }
    }
}

// The number is used twice, as the text shown and as the end of the picture's name: "8" also
// expects "Location8". The list of cities needs four entries, as the test reads indices 0 to 3.
struct FurthestCase
{
    const char* sceneId;
    const char* number;
    const char* city;
    std::vector<bool> cities; // New York, Chicago, Hollywood, Las Vegas
};

// GoogleTest calls this to print a case in its messages, here by its scene id instead of its raw
// bytes.
void PrintTo(const FurthestCase& c, std::ostream* os)
{
    testsupport::printCase(os, c.sceneId);
}

// TEST_P needs a fixture with a parameter, while the TEST_F tests use ProfileScreenTest, which has
// none.
class FurthestBusinessTest : public ProfileScreenTest, public ::testing::WithParamInterface<FurthestCase>
{
};

TEST_P(FurthestBusinessTest, TheProfileTabShowsTheFurthestBusinessAndTheCitiesReached)
{
    const FurthestCase& c = GetParam();
    openBusiness();
    // The first upload shows that the profile has been made, so the business set next has a
    // profile to go into.
    ASSERT_TRUE(waitForRequests(kUploads, 1));
    controller().setSceneIdLastUnlockedLocation(c.sceneId); // as a bought business does
    openScreen();
    tapOn("ProfileTabButton");
    EXPECT_EQ(screenText(kContent + "LocationInformations/InformationPanel/NumberText"), c.number);
    EXPECT_EQ(picture(kContent + "Profile/LocationInformation/Image"), std::string("Location") + c.number);
    EXPECT_EQ(screenText(kContent + "Profile/LocationInformation/ContentText01"),
              ScriptTexts::Localize(c.sceneId) + " - " + c.city);
    // Same order as the flags in FurthestCase.
    const char* images[] = {"NewYorkImage", "ChicagoImage", "HollywoodImage", "LasVegasImage"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(shown(kContent + "CityInformations/InformationPanel/Cities/" + images[i]), c.cities[i]) << images[i];
    // Setting the furthest business changes no earnings, so Chicago's figure stays at zero even in
    // the case "D2", which lies there.
    EXPECT_EQ(screenText(kContent + "TotalIdleCash/InformationPanel/ChicagoText"), "0/s");
    EXPECT_EQ(nameField().text(), controller().getPlayerProfile()->name);
}

// The cases reach two, three and one cities: each city up to that of the furthest business is
// shown, and the later ones stay hidden.
INSTANTIATE_TEST_SUITE_P(Businesses, FurthestBusinessTest,
                         ::testing::Values(FurthestCase{"D2", "8", "Chicago", {true, true, false, false}},
                                           FurthestCase{"F3", "15", "Hollywood", {true, true, true, false}},
                                           FurthestCase{"A1", "1", "New York", {true, false, false, false}}),
                         [](const ::testing::TestParamInfo<FurthestCase>& param)
                         { return testsupport::caseName(param.param.sceneId); });

TEST_F(ProfileScreenTest, TheChooserOpensOnTheProfilesPortraitAndAnUnchangedCloseWritesNothing)
{
    openProfileTab();
    // The file and the number of uploads are taken before the chooser opens and compared after it
    // closes.
    const nlohmann::ordered_json before = file(SaveFileType::Player);
    const size_t uploads = requestsOf(kUploads).size();
    openChooser();
    EXPECT_EQ(tileMarks(), "-- gc -- -- -- -- -- --");
    EXPECT_EQ(screenText(kChooser + "SelectedProfilePanel/ProfilePictureName"), "Lou The Glazier");
    EXPECT_EQ(picture(kChooser + "SelectedProfilePanel/ProfilePicture"), "Portrait1");

    // A locked portrait: its requirement shows and it glows without the check; the profile keeps 1.
    ASSERT_TRUE(tapOn(tile(6)).clicked());
    EXPECT_EQ(screenText(kChooser + "SelectedProfilePanel/ProfilePictureName"), "Rosetta Nightshade");
    EXPECT_EQ(screenText(kChooser + "SelectedProfilePanel/ContentText02"), "Unlock Las Vegas");
    // The check leaves tile 1 although the profile still holds portrait 1: the marks follow the
    // tapped tile, not the profile.
    EXPECT_EQ(tileMarks(), "-- -- -- -- -- -- g- --");
    EXPECT_TRUE(shown(tile(6, "LockIcon")));
    EXPECT_FALSE(shown(tile(1, "LockIcon")));
    EXPECT_EQ(controller().getPlayerProfile()->pictureIndex, 1);

    ASSERT_TRUE(tapOn(kChooser + "Exit").clicked());
    EXPECT_FALSE(shown("SelectProfilePanel"));
    EXPECT_TRUE(sceneLoaded(kScreen));
    // Gives an unwanted upload time to arrive before the count is compared.
    gameSeconds(0.5);
    EXPECT_EQ(file(SaveFileType::Player), before);
    EXPECT_EQ(requestsOf(kUploads).size(), uploads);
}

TEST_F(ProfileScreenTest, AnUnlockedPortraitTappedBeforeALockedOneIsWrittenAndUploadedOnceAtExit)
{
    openProfileTab();
    const size_t uploads = requestsOf(kUploads).size();
    openChooser();
    tapOn(tile(0));
    // Portrait 0 is already in the profile in memory; tapping the locked 7 moves the glow only and
    // does not undo that choice.
    tapOn(tile(7));
    EXPECT_EQ(tileMarks(), "-- -- -- -- -- -- -- g-");
    EXPECT_EQ(controller().getPlayerProfile()->pictureIndex, 0);
    tapOn(kChooser + "Exit");
    ASSERT_TRUE(waitForRequests(kUploads, uploads + 1));
    // waitForRequests() runs on for 0.2 seconds after the request came, so a second upload in that
    // time would show in this exact count.
    EXPECT_EQ(requestsOf(kUploads).size(), uploads + 1);
    // The same value has two names: "picture" in the upload, "pictureIndex" in the file.
    EXPECT_EQ(nlohmann::json::parse(requestsOf(kUploads).back().body)["picture"], 0);
    EXPECT_EQ(savedProfile()["pictureIndex"], 0);
    EXPECT_TRUE(sceneLoaded(kScreen));
    EXPECT_TRUE(shown("ProfilePanel"));
    EXPECT_FALSE(shown("SelectProfilePanel"));
    EXPECT_EQ(picture(kContent + "Profile/ProfilePicture/ProfileImage"), "Portrait0");
    // The next opening starts from the new portrait.
    openChooser();
    EXPECT_EQ(tileMarks(), "gc -- -- -- -- -- -- --");
}

TEST_F(ProfileScreenTest, APortraitOfAnUnlockedCityCanBeChosen)
{
    openProfileTab();
    // This makes a Las Vegas business known to the game, which lifts the lock that tile 6 has in
    // the tests without it.
    game().getSceneInfo("A4", true);
    openChooser();
    tapOn(tile(6));
    EXPECT_EQ(tileMarks(), "-- -- -- -- -- -- gc --");
    EXPECT_FALSE(shown(tile(6, "LockIcon")));
    tapOn(kChooser + "Exit");
    EXPECT_EQ(savedProfile()["pictureIndex"], 6);
}

TEST_F(ProfileScreenTest, ARenameIsWrittenAndUploadedTheSameTextIsNotAndTheThirtyFirstCharacterIsRefused)
{
    openProfileTab();
    const std::string name = controller().getPlayerProfile()->name;
    size_t uploads = requestsOf(kUploads).size();

    // Ends an edit without typing: the text equals the old name, so nothing is uploaded and the
    // file keeps it.
    rename("");
    EXPECT_EQ(requestsOf(kUploads).size(), uploads);
    EXPECT_EQ(savedProfile()["name"], name);

    rename("X");
    ASSERT_TRUE(waitForRequests(kUploads, uploads + 1));
    EXPECT_EQ(savedProfile()["name"], name + "X");
    EXPECT_EQ(nlohmann::json::parse(requestsOf(kUploads).back().body)["name"], name + "X");
    // Counted again, so that the next wait asks for an upload beyond those of "X".
    uploads = requestsOf(kUploads).size();

    // The name is one character longer since the "X", hence the + 1 to empty the field. Of the 31
    // letters typed, 30 stay.
    rename(std::string(31, 'a'), static_cast<int>(name.size()) + 1);
    EXPECT_EQ(nameField().text(), std::string(30, 'a'));
    ASSERT_TRUE(waitForRequests(kUploads, uploads + 1));
    EXPECT_EQ(savedProfile()["name"], std::string(30, 'a'));
}

TEST_F(ProfileScreenTest, ATakenNameShowsTheNoticeAndPutsTheOldNameBack)
{
    openProfileTab();
    const std::string name = controller().getPlayerProfile()->name;
    // Set only after the start's upload was answered "added", so the rename is the first to meet
    // the refusal.
    respond("create_player_profile/", LoopbackResponse::json(R"({"status":"duplicate_key"})"));
    rename("Z");
    // The refusal arrives with the server's answer, some frames after the edit ended.
    ASSERT_TRUE(stepUntil([] { return shown("NameAlreadyExistsPanel"); }));
    EXPECT_EQ(nameField().text(), name);
    EXPECT_EQ(controller().getPlayerProfile()->name, name);
    tapOn("NameAlreadyExistsPanel/Panel/CloseButton");
    EXPECT_FALSE(shown("NameAlreadyExistsPanel"));
}

TEST_F(ProfileScreenTest, WithoutAUserIdTheNameFieldAndThePortraitTakeNoInput)
{
    // The fixture's constructor stored an identity. It has to go before the business opens, or a
    // profile would be made from it.
    engine::PlayerPrefs::DeleteKey("userid");
    openBusiness();
    openScreen();
    tapOn("ProfileTabButton");
    EXPECT_FALSE(nameField().isInteractable());
    // The result of this tap is not asserted; what counts is that the chooser stays closed.
    tapOn(kPortrait);
    EXPECT_FALSE(shown("SelectProfilePanel"));
    tap(kCanvas + kNameField);
    input->typeText("Hi");
    frames(2);
    // Neither the typed text nor a name appears, as there is no profile to take one from.
    EXPECT_EQ(nameField().text(), "");
    // Without a profile no Player file is written, and file() gives null for a missing one.
    EXPECT_TRUE(file(SaveFileType::Player).is_null());
    // No profile to show: the default portrait and the first business stand in its place, no blank box.
    for (const auto& [image, sprite] : {std::pair{kPortrait + "/ProfileImage", "Portrait1"},
                                        std::pair{kContent + "Profile/LocationInformation/Image", "Location1"}})
    {
        const engine::SpriteRef shown = engine::componentAt<engine::Image>(object(image), "")->sprite();
        // Stops here on a missing sprite, as the next line reads through it.
        ASSERT_TRUE(shown) << image << " is blank";
        EXPECT_EQ(shown->texturePath, PlayerProfileLayout::sprite(sprite)->texturePath) << image;
    }
}

// Leaving by the back key skips the chooser's Exit, which is the step that writes the file. The
// tap on tile 0 has therefore changed the controller's profile to 0, while the file still holds 1.
TEST_F(ProfileScreenTest, TheBackKeyWithTheChooserOpenClosesTheScreenAndKeepsTheTappedPortraitInMemory)
{
    openProfileTab();
    openChooser();
    tapOn(tile(0));
    pressBack();
    EXPECT_FALSE(sceneLoaded(kScreen));
    EXPECT_EQ(controller().getPlayerProfile()->pictureIndex, 0);
    EXPECT_EQ(savedProfile()["pictureIndex"], 1);
}
} // namespace
