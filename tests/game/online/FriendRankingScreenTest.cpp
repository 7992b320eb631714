// The ranking tab of the screen "PlayerProfile" and the friend dialog, with the friends handed over
// by the loopback server: the order per city, the ranks and the own row, the no-friends notice, the
// reload (also with the server unreachable), and what the dialog shows of a friend, server values
// that point past the portraits and businesses included.
#include "ProfileScreenFixture.h"

#include "game/foundation/ScriptTexts.h"
#include "game/online/FriendListReloadPanel.h"

namespace
{
using ravelwick::test::LoopbackResponse;

// Has no closing slash because the tests also look up the container itself; the three paths below
// end in one, so a child name can be appended directly.
const std::string kRows = "FriendRanking/Scroll View/Viewport/Content";
const std::string kOwnRow = "FriendRanking/PlayerPanel/Panel/";
const std::string kCities = "FriendRanking/CashSelection/SelectionPanel/";
const std::string kFriendDialog = "FriendProfilePanel/Content/";
// The chosen city's button is white and the other three are grey.
constexpr engine::Color kWhite{1.f, 1.f, 1.f, 1.f};
constexpr engine::Color kGrey{0.7f, 0.7f, 0.7f, 1.f};
// The order matters: it is the order of a friend's four values in the test data, and the colour
// check compares the index, so 1 must stay Chicago.
constexpr const char* kCityButtons[] = {"NewYorkButton", "ChicagoButton", "HollywoodButton", "LasVegasButton"};

class FriendRankingScreenTest : public ProfileScreenFixture
{
protected:
    // Returns void because ASSERT_TRUE leaves a function by a plain return. A failure here
    // therefore ends this helper, and the test that called it runs on.
    void openRanking()
    {
        openScreen();
        ASSERT_TRUE(tapOn("RankingTabButton").clicked());
    }
    std::string row(size_t i, const std::string& child) const
    {
        return kRows + "/Row" + std::to_string(i) + "/Panel/" + child;
    }
    // Counts active children only, because rows no longer needed are hidden and stay in the
    // container.
    size_t rowsShown() const
    {
        size_t count = 0;
        for (const auto& child : object(kRows)->children())
            count += child->activeSelf() ? 1 : 0;
        return count;
    }
    /// The names of the rows shown, top down, each with its value and rank: "Bea 5/s #1".
    std::vector<std::string> ranking() const
    {
        std::vector<std::string> rows;
        // Activity is checked by child position and the texts are read by the name RowN, so
        // position and name have to agree.
        for (size_t i = 0; i < object(kRows)->childCount(); ++i)
            if (object(kRows)->child(i)->activeSelf())
                rows.push_back(screenText(row(i, "FriendNameText")) + " " + screenText(row(i, "CashText")) + " #" +
                               screenText(row(i, "GoldenFrame/RankText")));
        return rows;
    }
    std::string own() const { return controller().getPlayerProfile()->name; }
    // Dereferenced without a check, so call it, or own(), only after the business has been opened.
    PlayerProfileController& controller() const { return *PlayerProfileController::find(); }
};

TEST_F(FriendRankingScreenTest, TheChosenCitySortsTheRowsAndRanksThePlayer)
{
    // After name and portrait number come the values for New York, Chicago, Hollywood and Las
    // Vegas: Bea has 9, 5, 0 and 1, Cy has 1, 3, 0 and 2.
    openBusinessWithFriends({{"Bea", 2, 9.0, 5.0, 0.0, 1.0}, {"Cy", 3, 1.0, 3.0, 0.0, 2.0}});
    // Gives the player 4/s in Chicago only. That lies between Bea's 5 and Cy's 3, so the own row
    // moves from third to second there and is third again in Las Vegas.
    game().getSceneInfo("A2", true)->IdleCash = IdleNumber(4.0);
    openRanking();
    EXPECT_EQ(ranking(), (std::vector<std::string>{"Bea 9/s #1", "Cy 1/s #2", own() + " 0/s #3"}));

    ASSERT_TRUE(tapOn(kCities + "ChicagoButton").clicked());
    EXPECT_EQ(ranking(), (std::vector<std::string>{"Bea 5/s #1", own() + " 4/s #2", "Cy 3/s #3"}));
    // The player's separate panel must agree with the player's row in the list, which is second as
    // well.
    EXPECT_EQ(screenText(kOwnRow + "GoldenFrame/RankText"), "2");
    EXPECT_EQ(screenText(kOwnRow + "CashText"), "4/s");
    EXPECT_EQ(screenText(kOwnRow + "PlayerNameText"), own());
    // The coin follows the city, Coin2 for the second and Coin4 for the fourth. Portrait2 below is
    // Bea's portrait number, and the matching digit is chance.
    EXPECT_EQ(picture(kOwnRow + "Image"), "Coin2");
    EXPECT_EQ(picture(row(0, "Image")), "Coin2");
    EXPECT_EQ(picture(row(0, "ProfilePicture")), "Portrait2");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(colour(kCities + kCityButtons[i]), (i == 1 ? kWhite : kGrey)) << kCityButtons[i];

    ASSERT_TRUE(tapOn(kCities + "LasVegasButton").clicked());
    EXPECT_EQ(ranking(), (std::vector<std::string>{"Cy 2/s #1", "Bea 1/s #2", own() + " 0/s #3"}));
    EXPECT_EQ(picture(kOwnRow + "Image"), "Coin4");
    EXPECT_FALSE(shown("FriendRanking/NoFriendPanel"));
}

TEST_F(FriendRankingScreenTest, AFriendWithThePlayersValueStaysAbove)
{
    // Only New York is given. Dee's 0 equals the player's, so the order of equal values alone
    // decides, and the two get ranks 1 and 2 instead of sharing one.
    openBusinessWithFriends({{"Dee", 1, 0.0}});
    openRanking();
    EXPECT_EQ(ranking(), (std::vector<std::string>{"Dee 0/s #1", own() + " 0/s #2"}));
    EXPECT_EQ(screenText(kOwnRow + "GoldenFrame/RankText"), "2");
}

TEST_F(FriendRankingScreenTest, WithoutFriendsThePlayerIsFirstAndTheNoticeShows)
{
    openBusinessWithFriends({});
    openRanking();
    // The player's own row is listed even with no friends, so the notice cannot depend on an empty
    // list.
    EXPECT_EQ(ranking(), (std::vector<std::string>{own() + " 0/s #1"}));
    EXPECT_TRUE(shown("FriendRanking/NoFriendPanel"));
}

TEST_F(FriendRankingScreenTest, AReloadRefillsBothTabsAndHidesRowsBeyondTheList)
{
    openBusinessWithFriends({{"Bea", 2, 5.0}, {"Cy", 3, 1.0}});
    openRanking();
    // The new answer has to be in place before the tap, which starts the download.
    respond(std::string(kFriends) + "/", friendsAnswer({{"Eve", 4, 7.0}}));
    ASSERT_TRUE(tapOn("FriendRanking/ReloadButton").clicked());
    // The answer arrives some frames after the tap; the end of the animation tells that the rows
    // have been filled again.
    ASSERT_TRUE(stepUntil([] { return !shown("FriendRanking/RefreshAnimation"); }));
    EXPECT_EQ(ranking(), (std::vector<std::string>{"Eve 7/s #1", own() + " 0/s #2"}));
    // Three rows were shown before, Bea, Cy and the player, so one of them must now be hidden.
    EXPECT_EQ(rowsShown(), 2u);
    // This tab has no row for the player: Eve alone leaves Row0, and Row1, which stood for the
    // second friend, must not be seen.
    tapOn("BoostTabButton");
    const std::string boostRows = "FriendshipBoost/Scroll View/Viewport/Content";
    EXPECT_EQ(screenText(boostRows + "/Row0/Panel/FriendNameText"), "Eve");
    EXPECT_TRUE(shown(boostRows + "/Row0"));
    EXPECT_FALSE(shown(boostRows + "/Row1"));
}

TEST_F(FriendRankingScreenTest, AReloadWithTheServerUnreachableAnimatesTenSecondsThenShowsTheErrorAndTheOldRows)
{
    openBusinessWithFriends({{"Bea", 2, 5.0}});
    openRanking();
    const std::vector<std::string> before = ranking();
    // The request is held without an answer, so the reload can end only by its own time limit and
    // not by a failed connection.
    respond(std::string(kFriends) + "/", LoopbackResponse::never());
    ASSERT_TRUE(tapOn("FriendRanking/ReloadButton").clicked());
    EXPECT_TRUE(shown("FriendRanking/RefreshAnimation"));
    EXPECT_FALSE(shown(kRows));
    // Checks both sides of the limit: with ten seconds this stops at 9, and the 1.5 added below
    // reach 10.5.
    gameSeconds(FriendListReloadPanel::kReloadTimeoutSeconds - 1.0);
    EXPECT_TRUE(shown("FriendRanking/RefreshAnimation"));
    EXPECT_FALSE(shown("RefreshErrorPanel"));
    gameSeconds(1.5);
    EXPECT_FALSE(shown("FriendRanking/RefreshAnimation"));
    EXPECT_TRUE(shown(kRows));
    EXPECT_TRUE(shown("RefreshErrorPanel"));
    EXPECT_EQ(ranking(), before);
    // The timeout has to clear this flag itself, as no answer came that could do it.
    EXPECT_FALSE(controller().waitingForFriendRequestResponse);
    tapOn("RefreshErrorPanel/Panel/ExitButton");
    EXPECT_FALSE(shown("RefreshErrorPanel"));
    server.releaseHeld();
}

TEST_F(FriendRankingScreenTest, TheFriendDialogShowsTheFriendsBusinessAndOnlyItsCity)
{
    // The last field is the business the friend is in; it decides the location name, the icon, the
    // number and the city image checked below.
    openBusinessWithFriends({{"Bea", 5, 1.0, 2.0, 3.0, 4.0, "D3"}});
    openRanking();
    ASSERT_TRUE(tapOn(kRows + "/Row0").clicked());
    ASSERT_TRUE(shown("FriendProfilePanel"));
    EXPECT_EQ(screenText(kFriendDialog + "Header"), "Bea");
    EXPECT_EQ(picture(kFriendDialog + "Profile/ProfilePicture/ProfileImage"), "Portrait5");
    EXPECT_EQ(screenText(kFriendDialog + "Profile/LocationDetails/LocationName"),
              ScriptTexts::Localize("D3") + " - Hollywood");
    EXPECT_EQ(picture(kFriendDialog + "Profile/LocationDetails/LocationIcon"), "Location13");
    EXPECT_EQ(screenText(kFriendDialog + "LocationInformations/InformationPanel/NumberText"), "13");
    const char* images[] = {"NewYorkImage", "ChicagoImage", "HollywoodImage", "LasVegasImage"};
    // Exactly one of the four images may show; index 2 is Hollywood, the city of D3.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(shown(kFriendDialog + "CityInformations/InformationPanel/Cities/" + images[i]), i == 2) << images[i];
    // The fourth value of the friend, which shows that the totals are the friend's and not the
    // player's.
    EXPECT_EQ(screenText(kFriendDialog + "TotalIdleCash/InformationPanel/LasVegasText"), "4/s");
    tapOn(kFriendDialog + "Exit");
    EXPECT_FALSE(shown("FriendProfilePanel"));
}

TEST_F(FriendRankingScreenTest, ServerValuesPastThePortraitsAndBusinessesDrawPortraitOneAndNoBusiness)
{
    // Portrait 12 and business Z9 do not exist in the game, and the name carries a markup tag; all
    // three arrive as ordinary server data.
    openBusinessWithFriends({{"<size=300>Eve", 12, 1.0, 0.0, 0.0, 0.0, "Z9"}});
    openRanking();
    EXPECT_EQ(screenText(row(0, "FriendNameText")), "<size=300>Eve");
    // With rich text on, the tag would change the size of the drawn name; with it off, the tag
    // appears as plain characters.
    EXPECT_FALSE(object(row(0, "FriendNameText"))->getComponent<engine::Text>()->supportRichText());
    EXPECT_EQ(picture(row(0, "ProfilePicture")), "Portrait1");
    tapOn(kRows + "/Row0");
    EXPECT_EQ(screenText(kFriendDialog + "Header"), "<size=300>Eve");
    EXPECT_EQ(picture(kFriendDialog + "Profile/ProfilePicture/ProfileImage"), "Portrait1");
    // An unknown business leaves the icon without a picture, the number at 0 and the name blank,
    // while an unknown portrait falls back to the first.
    EXPECT_EQ(picture(kFriendDialog + "Profile/LocationDetails/LocationIcon"), "<none>");
    EXPECT_EQ(screenText(kFriendDialog + "LocationInformations/InformationPanel/NumberText"), "0");
    EXPECT_EQ(screenText(kFriendDialog + "Profile/LocationDetails/LocationName"), "");
}

TEST_F(FriendRankingScreenTest, TheInformationToggleShowsThenHides)
{
    openBusinessWithFriends({});
    openRanking();
    tapOn("FriendRanking/InfoButton");
    EXPECT_TRUE(shown("FriendRanking/InformationPanel"));
    // The same button opens and closes the panel, so the second tap is the one that hides it.
    tapOn("FriendRanking/InfoButton");
    EXPECT_FALSE(shown("FriendRanking/InformationPanel"));
}

TEST_F(FriendRankingScreenTest, AfterAnUpdatedUploadTheRankingTabOpensOnNewYorkAgain)
{
    // Has to be set before the screen opens, because the upload goes out as the screen starts.
    respond("create_player_profile/", LoopbackResponse::json(R"({"status":"updated"})"));
    openBusinessWithFriends({{"Bea", 2, 5.0, 1.0}});
    openRanking(); // its start uploads the own profile, answered "updated"
    // Without this wait the tabs could be changed before the answer is in, and the case would not
    // be tested.
    ASSERT_TRUE(stepUntil([&] { return controller().profileHasBeenUpdated; }));
    tapOn(kCities + "ChicagoButton");
    EXPECT_EQ(colour(kCities + "ChicagoButton"), kWhite);
    tapOn("BoostTabButton");
    tapOn("RankingTabButton");
    EXPECT_EQ(colour(kCities + "NewYorkButton"), kWhite);
    EXPECT_EQ(colour(kCities + "ChicagoButton"), kGrey);
    // The rows must follow the buttons: Bea shows her New York value 5 and not the 1 of Chicago,
    // which was chosen before the tab was left.
    EXPECT_EQ(ranking(), (std::vector<std::string>{"Bea 5/s #1", own() + " 0/s #2"}));
}
} // namespace
