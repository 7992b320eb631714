/*
 * Runs the game against save files in a scratch data folder and checks what is written, what is
 * read back and when. Each test drives the game through startGame and enter, then compares the
 * deciphered files with the state held in memory. Tests that plant a file do so after restartApp,
 * because quitting a business scene saves and would overwrite it. The later tests cover the
 * triggers (elapsed game time, pause and quit), the reminders a pause schedules and the upload it
 * sends to a local server.
 */
#include "GameSaveFixture.h"
#include "game/simulation/BusinessBuilding.h"
#include "game/simulation/IdleManager.h"

#include "engine/core/PlayerPrefs.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/RewardedVideoInterface.h"
#include "game/foundation/SecurePlayerPrefs.h"
#include "game/foundation/TutorialSettings.h"
#include "platform/device/DeviceInfo.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UriEscape.h"
#include "platform/sdk/LocalNotifications.h"
#include "support/LoopbackServer.h"
#include "support/ScopedTemplate.h"

#include <functional>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace
{
using City = GameManager::Location;
using Result = SaveLoadManager::LoadResult;

class GameSavesTest : public GameSaveFixture
{
protected:
    /// A game save as an older version wrote it: only the members given, enciphered.
    void writeGameSave(const nlohmann::json& members) { writeEnciphered("Game_save.dat", members); }
    // A money amount in the form the save stores it, an object with a text and a value. The tests
    // compare only the value.
    static nlohmann::json number(double value) { return {{"stringRepresentation", ""}, {"value", value}}; }
};

// The two files come into being at different moments: startGame writes the game save alone, and
// the scene save follows when A1 opens. The cash defaults differ by city, 10 for the first three
// and 0 for Las Vegas.
TEST_F(GameSavesTest, TheFirstStartCreatesTheGameSaveAndEnteringA1ItsSceneSave)
{
    startGame();
    ASSERT_TRUE(exists("Game_save.dat"));
    EXPECT_FALSE(exists("Game_save.json")) << "only the enciphered twin is written";
    nlohmann::json game = json("Game_save.dat");
    EXPECT_EQ(game["savedActiveSceneId"], "A1");
    EXPECT_EQ(game["savedCashMoney"]["value"], 10.0);
    EXPECT_EQ(game["savedCashMoneyChicago"]["value"], 10.0);
    EXPECT_EQ(game["savedCashMoneyHollywood"]["value"], 10.0);
    EXPECT_EQ(game["savedCashMoneyLasVegas"]["value"], 0.0);
    EXPECT_EQ(game["savedSuperCacheMoney"]["value"], 20.0);
    EXPECT_EQ(game["savedBossMoney"], 20);
    EXPECT_EQ(game["savedVersion"], "1.2");
    EXPECT_EQ(GameManager::getBossMoney(), 20);
    // The fallback of -1 tells a missing key from a stored one, so reading 0 proves the step was
    // written.
    EXPECT_EQ(TutorialSettings::getInstance().GetInt("F4", -1), 0) << "tutorial steps zeroed";
    EXPECT_FALSE(exists("Scene_A1_save.dat")) << "the start scene makes no scene save";
    EXPECT_FALSE(SaveLoadManager::SceneLoaded());

    enter("A1");
    ASSERT_TRUE(exists("Scene_A1_save.dat"));
    nlohmann::json scene = json("Scene_A1_save.dat");
    EXPECT_EQ(scene["savedVersion"], "1.0");
    // The size is asserted, not just expected, since the next lines index floors 0 and 1.
    ASSERT_EQ(scene["savedHellIdles"].size(), static_cast<size_t>(BusinessBuilding::kFloorCount));
    EXPECT_EQ(scene["savedHellIdles"][0]["idleName"], "Floor -1");
    EXPECT_TRUE(scene["savedHellIdles"][0]["unlocked"]);
    EXPECT_FALSE(scene["savedHellIdles"][1]["unlocked"]);
    EXPECT_EQ(scene["savedBoostInfo"]["name"], "x2");
    EXPECT_EQ(scene["savedBoostInfo"]["factor"], 2);
    EXPECT_EQ(scene["savedElevatorIdleProps"]["idleName"], "Elevator");
    EXPECT_EQ(scene["savedBaseIdleProps"]["idleName"], "Base");
    EXPECT_TRUE(SaveLoadManager::SceneLoaded());
    EXPECT_EQ(gm().getActiveSceneId(), "A1");
    EXPECT_EQ(cash(City::Location1), 10.0);
    EXPECT_EQ(cash(City::Location4), 0.0);
    EXPECT_EQ(gm().getCashMoney().getValue(), 10.0) << "the current cash is that of the open city";
}

// One stored game save and the balances expected after loading it. chicago, hollywood and lasVegas
// are compared with Location2, Location3 and Location4.
struct GameFileCase
{
    // Labels the row in a failure message, as all rows share one test body.
    const char* what;
    nlohmann::json members;
    double chicago, hollywood, lasVegas;
    int bossMoney;
};

TEST_F(GameSavesTest, OlderGameSavesAreMigratedAndGetTheirDefaults)
{
    // Each row leaves out or changes one thing. Under 1.1 the 5 stored for Las Vegas becomes
    // Hollywood's cash, the stored 4 is dropped and Las Vegas gets 0. A 1.2 file without the Las
    // Vegas member gives 0 there and also sets Hollywood to 10 in place of its stored 4. Boss
    // money comes from savedSuperCacheMoney: a missing member gives 20 while a stored 0 stays 0,
    // so the loader must tell absent from zero.
    const std::vector<GameFileCase> cases{
        {"current file",
         {{"savedVersion", "1.2"},
          {"savedCashMoneyChicago", number(3)},
          {"savedCashMoneyHollywood", number(4)},
          {"savedCashMoneyLasVegas", number(5)},
          {"savedSuperCacheMoney", number(7)}},
         3,
         4,
         5,
         7},
        {"version 1.1 keeps Hollywood under Las Vegas",
         {{"savedVersion", "1.1"},
          {"savedCashMoneyChicago", number(3)},
          {"savedCashMoneyHollywood", number(4)},
          {"savedCashMoneyLasVegas", number(5)},
          {"savedSuperCacheMoney", number(7)}},
         3,
         5,
         0,
         7},
        {"no Chicago yet",
         {{"savedVersion", "1.2"},
          {"savedCashMoneyHollywood", number(4)},
          {"savedCashMoneyLasVegas", number(5)},
          {"savedSuperCacheMoney", number(7)}},
         10,
         4,
         5,
         7},
        {"no Las Vegas yet",
         {{"savedVersion", "1.2"},
          {"savedCashMoneyChicago", number(3)},
          {"savedCashMoneyHollywood", number(4)},
          {"savedSuperCacheMoney", number(7)}},
         3,
         10,
         0,
         7},
        {"no boss money member",
         {{"savedVersion", "1.2"},
          {"savedCashMoneyChicago", number(3)},
          {"savedCashMoneyHollywood", number(4)},
          {"savedCashMoneyLasVegas", number(5)}},
         3,
         4,
         5,
         20},
        {"boss money 0 stays 0",
         {{"savedVersion", "1.2"},
          {"savedCashMoneyChicago", number(3)},
          {"savedCashMoneyHollywood", number(4)},
          {"savedCashMoneyLasVegas", number(5)},
          {"savedSuperCacheMoney", number(0)}},
         3,
         4,
         5,
         0},
    };
    // The rows follow one another without a restartApp, so what one row loaded may still be held
    // when the next loads. The first two rows both store 7 boss money; a load that added to the
    // held balance would show 14 in the second.
    for (const GameFileCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        writeGameSave(c.members);
        startGame();
        EXPECT_EQ(cash(City::Location2), c.chicago);
        EXPECT_EQ(cash(City::Location3), c.hollywood);
        EXPECT_EQ(cash(City::Location4), c.lasVegas);
        EXPECT_EQ(GameManager::getBossMoney(), c.bossMoney) << "the held balance is replaced, not added to";
        EXPECT_EQ(gm().getActiveSceneId(), "A1") << "an empty saved scene id reads as A1";
    }
}

TEST_F(GameSavesTest, AnOutdatedSaveInABusinessSceneStopsTheGameBehindTheRestartDialog)
{
    // Registers a minimal dialog, a root with one child named Button, for as long as this test
    // runs. It has to exist before the outdated save is loaded, as that load is what shows the
    // dialog.
    const testsupport::ScopedTemplate dialog(SaveLoadManager::kRestartDialogTemplate,
                                             [](engine::GameObject& root) { root.createChild("Button"); });
    startGame();
    enter("A1");
    restartApp();
    // Only the game save is replaced, and with an outdated version. The cash of 55 differs from
    // the default 10, so it shows later whether the file's members were still read after the
    // version was rejected.
    writeGameSave({{"savedVersion", "1.0"}, {"savedCashMoney", number(55)}});
    enter("A1");
    EXPECT_FALSE(GameSceneManager::gameStarted());
    EXPECT_FALSE(SaveLoadManager::SceneLoaded());
    // The dialog goes under the HUD's canvas, over everything that takes taps.
    ASSERT_NE(engine::GameObject::find("Game_UI/DaCapoAlFine"), nullptr);
    EXPECT_EQ(cash(City::Location1), 55.0) << "loading went on";
    // A second load meets the same outdated version and so has the same cause to show the dialog.
    saves().Load(false);
    int dialogs = 0;
    // Counting the children is needed because a lookup by path yields one object and could not
    // reveal a second dialog of the same name.
    for (const auto& child : engine::GameObject::find("Game_UI")->children())
        dialogs += child->name() == "DaCapoAlFine" ? 1 : 0;
    EXPECT_EQ(dialogs, 1) << "the dialog is shown once";
}

TEST_F(GameSavesTest, ADamagedGameSaveWithoutAGoodGenerationGivesTheFirstStartDefaultsOfTheGameSaveAlone)
{
    startGame();
    enter("A1");
    restartApp();
    // Taken after restartApp, so these are the bytes the quit left behind. The comparison below
    // then shows that loading beside a damaged game save does not touch them.
    const std::string sceneSave = read("Scene_A1_save.dat");
    dataDir.write("Game_save.dat", "this is no cipher text");
    // With the previous generation still there the load would fall back to it, and the defaults
    // would not be reached.
    std::filesystem::remove(dataDir / "Game_save.dat.prev");
    enter("A1");
    EXPECT_TRUE(log.contains("Game_save.dat cannot be read", engine::LogLevel::Error));
    EXPECT_TRUE(log.contains("the game save starts from its first-start defaults", engine::LogLevel::Error));
    EXPECT_EQ(read("Game_save.dat.bad"), "this is no cipher text");
    EXPECT_EQ(cash(City::Location1), 10.0) << "the first-start cash, not 0";
    EXPECT_EQ(GameManager::getBossMoney(), 20);
    EXPECT_EQ(json("Game_save.dat")["savedCashMoney"]["value"], 10.0);
    EXPECT_EQ(read("Scene_A1_save.dat"), sceneSave) << "the readable scene save is neither deleted nor rewritten";
    EXPECT_TRUE(SaveLoadManager::SceneLoaded());
    // A normal save replaces Game_save.dat, which by now holds the defaults. The copy set aside as
    // .bad must not be taken along by that rotation.
    saves().Save(true, false);
    EXPECT_EQ(read("Game_save.dat.bad"), "this is no cipher text") << "the damaged file survives the next save";
}

TEST_F(GameSavesTest, ADamagedGameSaveGivesWayToItsPreviousGeneration)
{
    startGame();
    gm().setCashMoney(City::Location2, IdleNumber(77.0));
    saves().Save(true, false);
    gm().setCashMoney(City::Location2, IdleNumber(88.0));
    // The second save turns the file holding 77 into the .prev generation and writes 88 as the
    // current one. A third save before the damage would move 88 into .prev, and the 77 expected
    // below would be gone.
    saves().Save(true, false);
    restartApp();
    // This text deciphers and parses as JSON, but savedCashMoney is a string where an object
    // belongs. Damage therefore has to be recognised by the type of a member too, not only by a
    // failed decipher or parse.
    writeEnciphered("Game_save.dat", std::string("{\"savedCashMoney\": \"a text\"}"));
    startGame();
    EXPECT_EQ(cash(City::Location2), 77.0);
    EXPECT_TRUE(log.contains("Game_save.dat cannot be read", engine::LogLevel::Error));
    enter("A1"); // reads the game save again
    EXPECT_EQ(log.linesWith("the previous generation Game_save.dat.prev is read instead"), 1u)
        << "once a start, however often the file is read";
    EXPECT_FALSE(log.contains("first-start defaults"));
}

// A dangling link, a named pipe or a folder in the game save's place is no reason to lose the
// scene save, nor to hang.
TEST_F(GameSavesTest, AMissingGameSaveLeavesTheSceneSaveAlone)
{
    startGame();
    enter("A1");
    // A level of 12 marks the scene save. It can come back in the cases below only if that file
    // was kept and read.
    IdleManager::find()->HellIdles[0].idleLevel = 12;
    saves().Save(false, false);
    restartApp();
    // Each function puts something in the place of the game save after the folder has been
    // cleared. The link matters because an existence check that follows it reports nothing there,
    // and the pipe because opening one for reading normally blocks until a writer appears.
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"removed", [] {}},
        {"a dangling link",
         [this] { std::filesystem::create_symlink(dataDir / "nowhere", dataDir / "Game_save.dat"); }},
        {"a named pipe", [this] { ASSERT_EQ(::mkfifo((dataDir / "Game_save.dat").c_str(), 0644), 0); }},
        {"a folder", [this] { std::filesystem::create_directory(dataDir / "Game_save.dat"); }},
    };
    for (const auto& [name, place] : cases)
    {
        SCOPED_TRACE(name);
        // All three names are cleared so that no case can recover from an earlier case's
        // generation. remove_all also takes a folder with contents, and it deletes a link itself,
        // not its target.
        for (const char* file : {"Game_save.dat", "Game_save.dat.prev", "Game_save.dat.bad"})
            std::filesystem::remove_all(dataDir / file);
        place();
        // The log is emptied for each case, as the "removed" case expects no error and must not
        // see one from elsewhere.
        log.clear();
        enter("A1");
        // A save that is simply gone is a first start of the game save; anything standing in its
        // place is named, kept aside and replaced by the first-start defaults.
        const bool damaged = std::string(name) != "removed";
        EXPECT_EQ(log.contains("Game_save.dat cannot be read", engine::LogLevel::Error), damaged);
        EXPECT_EQ(log.contains("the game save starts from its first-start defaults", engine::LogLevel::Error), damaged);
        EXPECT_EQ(IdleManager::find()->HellIdles[0].idleLevel, 12);
        EXPECT_EQ(cash(City::Location1), 10.0);
        EXPECT_TRUE(std::filesystem::is_regular_file(dataDir / "Game_save.dat"));
        // Quits before the next round clears the folder. In the other order this quit's save would
        // put a regular Game_save.dat back where the next case wants its own object.
        restartApp();
    }
}

// The first flag of Save asks for the game save alone. Without it a save in the start scene writes
// nothing, so the file keeps Chicago's first-start 10 although 77 is held; with it the 77 is
// written.
TEST_F(GameSavesTest, TheStartSceneWritesOnlyGameOnlySaves)
{
    startGame();
    gm().setCashMoney(City::Location2, IdleNumber(77.0));
    saves().Save(false, false);
    EXPECT_EQ(json("Game_save.dat")["savedCashMoneyChicago"]["value"], 10.0);
    saves().Save(true, false);
    EXPECT_EQ(json("Game_save.dat")["savedCashMoneyChicago"]["value"], 77.0);
}

// Save triggers.

TEST_F(GameSavesTest, ABusinessSceneSavesOnce300GameSecondsAfterItOpened)
{
    startGame();
    enter("A1");
    // These seconds must pass before the cash is added, or the save made at the scene's start
    // would already store 15.
    gameSeconds(2); // the floors already unlocked save once as the scene starts
    gm().addCashMoney(IdleNumber(5.0));
    // 2 + 293 = 295 seconds, just short of 300, so the file still has 10. The next 10 seconds
    // reach 305 and the save writes 15.
    gameSeconds(293);
    EXPECT_EQ(json("Game_save.dat")["savedCashMoney"]["value"], 10.0);
    gameSeconds(10);
    EXPECT_EQ(json("Game_save.dat")["savedCashMoney"]["value"], 15.0);
    gm().addCashMoney(IdleNumber(5.0));
    // The held cash is now 20. Another 400 seconds would bring a second save if the trigger
    // repeated, yet the file stays at 15.
    gameSeconds(400);
    EXPECT_EQ(json("Game_save.dat")["savedCashMoney"]["value"], 15.0) << "only once";
}

// One unit of cash is added before each step, so the stored amount tells which step saved: 11
// after the plain pause, still 11 during the ad, 12 after the next pause and 13 after the quit.
TEST_F(GameSavesTest, PausingSavesUnlessAnAdCausedThePauseQuittingAlwaysSaves)
{
    startGame();
    enter("A1");
    gm().addCashMoney(IdleNumber(1.0));
    engine->pause(true);
    EXPECT_EQ(json("Game_save.dat")["savedCashMoney"]["value"], 11.0);
    engine->pause(false);

    // The flag is read when the pause comes and cleared when the game resumes, so it excuses one
    // pause only. If it stayed set, later pauses would go unsaved.
    RewardedVideoInterface::setWatchingAddOnly(true);
    gm().addCashMoney(IdleNumber(1.0));
    engine->pause(true);
    EXPECT_EQ(json("Game_save.dat")["savedCashMoney"]["value"], 11.0) << "the ad's pause does no save work";
    engine->pause(false);
    EXPECT_FALSE(RewardedVideoInterface::watchingAddOnly()) << "the return clears the flag";
    engine->pause(true);
    EXPECT_EQ(json("Game_save.dat")["savedCashMoney"]["value"], 12.0) << "the next ordinary pause saves";
    engine->pause(false);

    // Set again so that the quit is tested with the flag on: quitting ignores it and writes both
    // the game save and the scene save.
    RewardedVideoInterface::setWatchingAddOnly(true);
    gm().addCashMoney(IdleNumber(1.0));
    engine->quit();
    EXPECT_EQ(json("Game_save.dat")["savedCashMoney"]["value"], 13.0);
    EXPECT_EQ(json("Scene_A1_save.dat")["savedHellIdles"].size(), static_cast<size_t>(BusinessBuilding::kFloorCount));
}

TEST_F(GameSavesTest, ThePauseSchedulesBothRemindersUnlessTheyAreSwitchedOff)
{
    startGame();
    engine->pause(true);
    platform::LocalNotifications& notifications = platform::LocalNotifications::instance();
    EXPECT_EQ(notifications.status(2), platform::NotificationStatus::Scheduled);
    EXPECT_EQ(notifications.status(3), platform::NotificationStatus::Scheduled);
    // The fire times are compared to the tick, so the present moment is read from the same device
    // clock the pause used, with no frame in between.
    const int64_t now = engine::DeviceClock::now();
    EXPECT_EQ(notifications.notification(2)->fireTimeTicks, now + engine::DeviceClock::ticksFromSeconds(86400));
    EXPECT_EQ(notifications.notification(3)->fireTimeTicks, now + engine::DeviceClock::ticksFromSeconds(43200));
    EXPECT_EQ(notifications.notification(2)->channelId, "oneday_channel");
    engine->pause(false);

    // 13 hours are 46800 seconds, past the 43200 of reminder 3 but short of the 86400 of reminder
    // 2. One is therefore delivered while the other is still waiting, and the next pause meets
    // both states.
    clock->advance(13 * 3600.0);
    frames(1); // the come-back reminder is delivered
    ASSERT_EQ(notifications.status(3), platform::NotificationStatus::Delivered);
    engine->pause(true);
    EXPECT_EQ(notifications.status(3), platform::NotificationStatus::Unknown) << "a delivered one is only removed";
    EXPECT_EQ(notifications.notification(2)->fireTimeTicks,
              engine::DeviceClock::now() + engine::DeviceClock::ticksFromSeconds(86400))
        << "a scheduled one is moved";
    engine->pause(false);

    // Clears reminder 2, which the last pause left scheduled. Unknown afterwards then means that
    // the pause scheduled nothing, with the preference at 1 switching reminders off.
    notifications.cancelAll();
    engine::PlayerPrefs::SetInt("Notifications", 1);
    engine->pause(true);
    EXPECT_EQ(notifications.status(2), platform::NotificationStatus::Unknown);
    EXPECT_EQ(notifications.status(3), platform::NotificationStatus::Unknown);
}

// The upload.

TEST_F(GameSavesTest, ThePauseUploadsEveryFileToTheGameServerWithoutLoggingTheSecret)
{
    ravelwick::test::LoopbackServer server;
    // Any request gets an empty JSON object in reply, so requests beside the upload are answered
    // as well.
    server.setDefault(ravelwick::test::LoopbackResponse::json("{}"));
    platform::Settings::current().setString(platform::SettingKey::kGameServerUrl, server.url("api/V1/"));
    startGame();
    enter("A1");
    // The user id and the secret go into the upload's path, so both are stored before the pause
    // that sends it.
    engine::PlayerPrefs::SetString("userid", "4711");
    SecurePlayerPrefs::SetString("secret", "0123abcdef");
    engine->pause(true);
    // Built while the game is still paused, so no later frame can change the state before it is
    // compared with the body that was sent.
    const std::string bundle = saves().createAllJSonsString();
    engine->pause(false);
    // Other requests (the player profile's) may go beside the upload.
    const auto upload = [&server]
    {
        std::optional<ravelwick::test::RecordedRequest> found;
        for (const ravelwick::test::RecordedRequest& r : server.requests())
            if (!found && r.path.starts_with("/api/V1/saveJSON/"))
                found = r;
        return found;
    };
    // The request is completed while frames run, so the test steps frame by frame and stops once
    // the upload is there. The limit of 300 turns a missing upload into a failure, not an endless
    // wait.
    for (int i = 0; i < 300 && !upload(); ++i)
        frames(1);
    ASSERT_TRUE(upload());
    const ravelwick::test::RecordedRequest request = *upload();
    using platform::UriEscape;
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/api/V1/saveJSON/4711/0123abcdef/1.0/" +
                                UriEscape::escape(platform::DeviceInfo::appVersion()) + "/" +
                                UriEscape::escape(platform::DeviceInfo::deviceModel()) + "/" +
                                UriEscape::escape(platform::DeviceInfo::operatingSystem()) + "/0");
    EXPECT_EQ(request.body, bundle);
    EXPECT_EQ(request.body.find('\n'), std::string::npos) << "minified";
    EXPECT_NE(request.body.find("{\"Game\":{"), std::string::npos);
    EXPECT_NE(request.body.find("{\"A1\":{"), std::string::npos);
    EXPECT_EQ(request.header("Content-Type").value_or(""), "application/json");
    // The secret is a part of the request path, so a line that logged the full address would
    // contain it. Every line of the log is searched, not just those about the upload.
    for (const auto& line : log.lines())
        EXPECT_EQ(line.text.find("0123abcdef"), std::string::npos) << line.text;
}

// With no server address set, the pause creates no upload object and leaves no request pending.
// The save does not depend on either: 10 + 2 = 12 reaches the file.
TEST_F(GameSavesTest, WithoutAGameServerNothingIsSentAndTheSaveStillHappens)
{
    startGame();
    enter("A1");
    gm().addCashMoney(IdleNumber(2.0));
    engine->pause(true);
    EXPECT_EQ(saves().lastUpload(), nullptr);
    EXPECT_EQ(platform::HttpClient::instance().pendingCount(), 0u);
    EXPECT_EQ(json("Game_save.dat")["savedCashMoney"]["value"], 12.0);
}

} // namespace
