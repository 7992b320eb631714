// The restore dialog "RestoreScoreScene" as the player reaches it from the settings of the real
// "Scene_A1", against a loopback game server: the sign-in it waits for, the linked account it finds
// and the files it downloads. Only a download that can be restored writes anything, as one commit
// with the account's identity; every refusal leaves the files and the identity as they were.
#include "engine/core/AtomicFile.h"
#include "engine/core/FileCommit.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/collection/CardManager.h"
#include "game/foundation/GameSaveData.h"
#include "game/foundation/MessageSceneController.h"
#include "game/foundation/SaveFileStore.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/ServerIdentity.h"
#include "game/foundation/TutorialSettings.h"
#include "game/online/RestoreScorePanelController.h"
#include "game/online/SocialUser.h"
#include "game/shop/ShopItemsManager.h"
#include "platform/json/JsonRecord.h"
#include "platform/sdk/GameServices.h"
#include "support/KilledChild.h"

#include "../interface/ScreenshotChecks.h"
#include "ProfileFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace
{
using ravelwick::test::LoopbackResponse;
using Json = nlohmann::json;
namespace fs = std::filesystem;

// Walks the restore dialog from the settings to its end against scripted server answers, then
// compares save files, identity and running game with their state before. The fixture signs the
// local game in under one account, while the platform lookup names another, so a switch of
// identity can be told from none. restoreWith leads up to the finished view and continueGame
// leaves it for the business. One test kills the restore after each step in turn and accepts just
// two outcomes, the old game or the restored one, each with its own account.
constexpr const char* kPanel = "RestoreScoreCanvas/SafeAreaPanel/RestoreScorePanel";
constexpr const char* kOldId = "old-7";
constexpr const char* kOldSecret = "old-s3cret";

// Gives the full path of an object below the dialog's panel: at("RequestPanel") becomes
// "RestoreScoreCanvas/SafeAreaPanel/RestoreScorePanel/RequestPanel".
std::string at(const std::string& rest)
{
    return std::string(kPanel) + "/" + rest;
}

/// The save files of every type as the folder holds them (deciphered), with their previous generations.
std::map<std::string, std::string> savedSet(const std::function<Json(const std::string&)>& read)
{
    std::map<std::string, std::string> set;
    // Counts through the enum's numbers, so the file types from Game to kLast have to stay
    // consecutive; a type placed after kLast would not be compared.
    for (int n = static_cast<int>(SaveFileType::Game); n <= static_cast<int>(SaveFileTypes::kLast); ++n)
    {
        const std::string path = SaveLoadManager::find()->getPathFromFileType(static_cast<SaveFileType>(n));
        const std::string twin = fs::path(SaveFileStore::twinOf(path)).filename().string();
        // A name for which `read` gives no JSON object is left out, so a deleted file shows as a
        // missing key when two sets are compared.
        for (const std::string& name : {twin, twin + ".prev"})
            if (const Json file = read(name); file.is_object())
                set[name] = file.dump();
    }
    return set;
}

class RestoreScoreTest : public ProfileFixture
{
protected:
    RestoreScoreTest()
    {
        // The identity and the lookup's answer are set before the business opens, so the game is
        // running under the local account when playABit saves.
        storeIdentity();
        // Names an account other than the stored one; a test that needs an unlinked platform
        // account replaces this answer.
        respond("check_platform_saved", LoopbackResponse::json(Json{{"id", kOldId}, {"secret", kOldSecret}}.dump()));
        openBusiness();
        playABit();
    }

    /// What the local game holds before a restore: cards, a finished tutorial, a shop purchase.
    void playABit()
    {
        CardManager::getInstance().buyChest(0, false);
        // A value other than the 0 read after a successful restore: 41 afterwards means that the
        // old tutorial state was kept.
        TutorialSettings::getInstance().SetInt("A1", 41);
        TutorialSettings::getInstance().Save(true);
        // Set in the running state and saved below, so that a restore has to clear both the file
        // and the state in memory.
        ShopItemsManager::state().removeAds = true;
        ShopItemsManager* shop = engine::GameObject::find("Scripts")->getComponent<ShopItemsManager>();
        shop->SaveShopItemsToJSON();
        SaveLoadManager::find()->Save(false, false);
        // The tests read the files straight from the folder, so pending writes have to be finished
        // first.
        engine::FileCommit::waitForDisk();
    }

    /// The account's game file: the local one with other boss money, continuing in `sceneId`.
    Json gameFile(const std::string& sceneId, double bossMoney = 777.0)
    {
        // Works on a loaded copy and writes nothing back: the local file keeps its own money and
        // scene. The result passes through the same record writer as a save, so it can be compared
        // with the restored file as JSON.
        SaveFileRecord<GameSaveData> game = SaveLoadManager::find()->LoadFromJSon<GameSaveData>(SaveFileType::Game);
        game.record.savedActiveSceneId = sceneId;
        game.record.savedSuperCacheMoney = IdleNumber(bossMoney);
        return Json::parse(platform::JsonRecord::write(game.record));
    }
    // Parsing throws if the local A1 file holds no valid JSON, so the business must have been
    // saved before.
    Json sceneFile() { return Json::parse(SaveLoadManager::find()->LoadJSon(SaveFileType::A1).text); }

    void settleScenes() { frames(engine::SceneManager::kPrepareFrames + 3); }
    // Gives an empty name when no scene is active, which makes a comparison fail instead of
    // crashing.
    std::string activeScene() const
    {
        engine::Scene* active = engine->scenes().activeScene();
        return active ? active->name() : std::string();
    }
    // Gives false for a missing object or a missing button as well as for a disabled one.
    bool interactable(const std::string& path) const
    {
        engine::GameObject* object = engine::GameObject::find(path);
        engine::Button* found = object ? object->getComponent<engine::Button>() : nullptr;
        return found && found->interactable();
    }
    // Goes through the settings as a player does and returns once the dialog's scene is loaded;
    // the sign-in may still be running then, so callers wait for the view they expect.
    void openRestore()
    {
        ASSERT_TRUE(tap("Game_UI/Settings Button").clicked());
        settleScenes();
        gameSeconds(0.6);
        ASSERT_TRUE(tap("SettingsCanvas/Settings/Settings_UI/Scroll View/Viewport/Content/RestoreScore").clicked());
        settleScenes();
        ASSERT_TRUE(sceneLoaded(RestoreScorePanelController::kSceneName));
    }
    // Neither the object nor the component is checked for null, so call this while the dialog's
    // scene is loaded, and do not keep the reference beyond it.
    RestoreScorePanelController& dialog()
    {
        return *engine::GameObject::find(kPanel)->getComponent<RestoreScorePanelController>();
    }
    bool shown(const std::string& path) const
    {
        engine::GameObject* object = engine::GameObject::find(path);
        return object && object->activeInHierarchy();
    }
    /// Signs in, finds the account and downloads the files the server holds for it.
    void restoreWith(LoopbackResponse download)
    {
        // The answer has to be in place before the restore button sends the request.
        respond("loadJSON", std::move(download));
        openRestore();
        ASSERT_TRUE(stepUntil([&] { return shown(at("RequestPanel")); })) << "the sign-in ends";
        gameSeconds(0.6);
        ASSERT_TRUE(tap(at("RequestPanel/FindButton")).clicked());
        // The restore button stays hidden until the account is found, so the tap has to wait for
        // the id to appear.
        ASSERT_TRUE(stepUntil([&] { return text(at("RequestPanel/NewUserId")) == kOldId; }));
        ASSERT_TRUE(tap(at("RequestPanel/RestoreButton")).clicked());
        // This view ends a refused restore as well as a successful one. Tests tell them apart by
        // the message panel, whose scene gets its frames to load below.
        ASSERT_TRUE(stepUntil([&] { return shown(at("RestoreFinishedPanel")); }));
        settleScenes();
    }
    void continueGame()
    {
        // The message of a failed restore closes first, then the dialog continues.
        if (MessageSceneController::isPanelOpen())
        {
            gameSeconds(0.6);
            ASSERT_TRUE(tap("MessageCanvas/SafeAreaPanel/MessagePanel/OKButton").clicked());
            settleScenes();
        }
        ASSERT_TRUE(tap(at("RestoreFinishedPanel/ContinueButton")).clicked());
        settleScenes();
        gameSeconds(0.6);
    }
    // Waits for the disk first, so that a commit still being written is not read half done.
    std::map<std::string, std::string> saved() const
    {
        engine::FileCommit::waitForDisk();
        return savedSet([this](const std::string& name) { return savedFile(name); });
    }
};

TEST_F(RestoreScoreTest, AGameAndTwoSceneFilesReplaceEveryLocalFileAndTheIdentity)
{
    // The local game runs in A1. Naming B1 here shows that the game continues where the download
    // says.
    const Json game = gameFile("B1");
    Json first = sceneFile();
    // Differs from the first A1 file, so the comparison below can tell which of the two was kept.
    const Json second = Json{{"second", true}};
    ASSERT_TRUE(saved().count("CardList.dat") > 0) << "the local game has cards";
    // The download is an array of objects with one key each: the key names the file type, the
    // value is the file's content.
    restoreWith(LoopbackResponse::json(Json::array({{{"Game", game}}, {{"A1", first}}, {{"A1", second}}}).dump()));

    EXPECT_EQ(dialog().newSceneId(), "B1");
    EXPECT_FALSE(MessageSceneController::isPanelOpen());
    EXPECT_EQ(ServerIdentity::userId(), kOldId);
    EXPECT_EQ(ServerIdentity::secret(), kOldSecret);
    // The request must carry the id and secret of the account that was found, not those of the
    // local one.
    EXPECT_EQ(requestsOf("loadJSON").front().path, path(std::string("loadJSON/") + kOldId + "/" + kOldSecret));
    // Exactly the two files, each without an older generation; the rest deleted.
    std::vector<std::string> names;
    for (const auto& [name, content] : saved())
        names.push_back(name);
    // The map is sorted by name, so the order is fixed. A remaining card list or a ".prev"
    // generation would appear as an extra name.
    EXPECT_EQ(names, (std::vector<std::string>{"Game_save.dat", "Scene_A1_save.dat"}));
    EXPECT_EQ(Json::parse(SaveLoadManager::find()->LoadJSon(SaveFileType::Game).text), game);
    EXPECT_EQ(Json::parse(SaveLoadManager::find()->LoadJSon(SaveFileType::A1).text), first) << "the first A1 counts";
    // The stores that outlive scenes read the restored (here: missing) files.
    EXPECT_EQ(TutorialSettings::getInstance().GetInt("A1"), 0);
    EXPECT_FALSE(CardManager::getInstance().ownsAnyCard());
    EXPECT_FALSE(interactable(at("Titel/ExitButton"))) << "only the continue button leads on";

    continueGame();
    EXPECT_EQ(activeScene(), "Scene_B1");
    // The list holds just the business, so the dialog and the settings must both have been
    // unloaded.
    EXPECT_EQ(loadedScenes(), std::vector<std::string>{"Scene_B1"});
    EXPECT_EQ(GameManager::getBossMoney(), 777);
    EXPECT_FALSE(ShopItemsManager::state().removeAds) << "the shop state was read again";
    EXPECT_EQ(ServerIdentity::userId(), kOldId);
}

// One server answer that must be refused: a label for the failure trace, the HTTP status and the
// body.
struct RefusedDownload
{
    const char* what;
    int status;
    std::string body;
};

TEST_F(RestoreScoreTest, ADownloadThatCannotBeRestoredTouchesNothingAndContinuesTheOldGame)
{
    // Both files are valid, so a case built from them is refused for the one thing it changes. The
    // keyless element and the text in place of a file stand beside a good game file: one bad
    // element refuses the whole download.
    const Json game = gameFile("A1");
    const Json scene = sceneFile();
    const RefusedDownload cases[] = {
        {"an empty array", 200, "[]"},
        {"no array", 200, Json{{"Game", game}}.dump()},
        {"no game file", 200, Json::array({{{"A1", scene}}}).dump()},
        {"a keyless element", 200, Json::array({{{"Game", game}}, Json::object()}).dump()},
        {"a file that is no object", 200, Json::array({{{"Game", game}}, {{"A1", "text"}}}).dump()},
        {"a scene id outside the businesses", 200, Json::array({{{"Game", gameFile("../x")}}}).dump()},
        {"a server error", 500, "[]"},
    };
    // The cases share one running game: continueGame brings it back to the business, from where
    // the next round opens the dialog again.
    for (const RefusedDownload& refused : cases)
    {
        SCOPED_TRACE(refused.what);
        // Taken anew in each round, so saves made while the game continued are not mistaken for
        // writes of the restore.
        const std::map<std::string, std::string> before = saved();
        LoopbackResponse download = LoopbackResponse::json(refused.body);
        download.status = refused.status;
        restoreWith(download);
        EXPECT_TRUE(MessageSceneController::isPanelOpen());
        EXPECT_EQ(text("MessageCanvas/SafeAreaPanel/MessagePanel/MessageText"),
                  ScriptTexts::Localize(RestoreScorePanelController::kFailedKey));
        EXPECT_EQ(ServerIdentity::userId(), kUserId);
        EXPECT_EQ(ServerIdentity::secret(), kSecret);
        EXPECT_EQ(saved(), before) << "no file written or deleted";
        continueGame();
        // The old game goes on in its own scene, whatever scene id the refused file named.
        EXPECT_EQ(loadedScenes(), std::vector<std::string>{"Scene_A1"});
        EXPECT_EQ(TutorialSettings::getInstance().GetInt("A1"), 41);
        gameSeconds(0.6);
        log.clear();
    }
}

TEST_F(RestoreScoreTest, AKillDuringTheRestoreLeavesTheOldGameOrTheRestoredOneWhole)
{
    const Json game = gameFile("A1");
    const Json scene = sceneFile();
    // This test takes the steps of restoreWith by hand, because it has to stop just before the
    // restore button; that tap belongs to the killed child.
    respond("loadJSON", LoopbackResponse::json(Json::array({{{"Game", game}}, {{"A1", scene}}}).dump()));
    openRestore();
    ASSERT_TRUE(stepUntil([&] { return shown(at("RequestPanel")); }));
    gameSeconds(0.6);
    ASSERT_TRUE(tap(at("RequestPanel/FindButton")).clicked());
    ASSERT_TRUE(stepUntil([&] { return text(at("RequestPanel/NewUserId")) == kOldId; }));
    // Preferences and save files must be complete on disk before the folder is copied, since each
    // round starts from that copy.
    engine::PlayerPrefs::Save();
    engine::FileCommit::waitForDisk();

    const auto read = [this](const std::string& name) { return savedFile(name); };
    const std::map<std::string, std::string> oldSet = savedSet(read);
    // The state after a complete restore, in the form savedSet gives: the twin's file name and the
    // dumped JSON, without previous generations.
    const std::map<std::string, std::string> newSet{{"Game_save.dat", game.dump()},
                                                    {"Scene_A1_save.dat", scene.dump()}};
    // Copies the files' raw content, unlike savedSet, so the folder can be rebuilt exactly. Each
    // entry must be a readable file, because the result of the read is used unchecked.
    const auto snapshot = [this]
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(dataDir.path()))
            files[entry.path().filename().string()] = *engine::AtomicFile::read(entry.path());
        return files;
    };
    const std::map<std::string, std::string> folderBefore = snapshot();
    bool killed = true;
    // Kills after step 1, then 2, then 3, until a run ends without being killed. The limit stops
    // the loop after 99 rounds if that never happens.
    for (int kill = 1; killed && kill < 100; ++kill)
    {
        SCOPED_TRACE("killed after step " + std::to_string(kill));
        // The folder is emptied and refilled each time, so what one killed run left behind cannot
        // affect the next.
        fs::remove_all(dataDir.path());
        fs::create_directories(dataDir.path());
        for (const auto& [name, content] : folderBefore)
            dataDir.write(name, content);
        killed = testsupport::KilledChild::run(kill,
                                               [&](const testsupport::KilledChild::Arm& arm)
                                               {
                                                   // Armed directly before the tap, so that the counted
                                                   // steps belong to the restore and not to the
                                                   // preparation.
                                                   arm();
                                                   tap(at("RequestPanel/RestoreButton"));
                                                   stepUntil([&] { return shown(at("RestoreFinishedPanel")); });
                                               });
        // Has to run before the files are read: a kill can leave a commit unfinished, and the
        // comparison is about the state after recovery.
        engine::FileCommit::recover(dataDir.path());
        const std::map<std::string, std::string> files = savedSet(read);
        // Read from the file and not through PlayerPrefs, because this process still holds the old
        // account in memory; the restore ran in the child.
        const Json prefs = Json::parse(*engine::AtomicFile::read(dataDir / "prefs.json"), nullptr, false);
        // A missing or unreadable entry gives an empty string, so the comparison below fails
        // instead of throwing.
        const std::string account = prefs.is_object() && prefs.contains("userid") ? prefs["userid"].value("s", "") : "";
        if (files == newSet)
            EXPECT_EQ(account, kOldId) << "the restored files come with their account";
        else
        {
            // A mixture of old and new files equals neither set, ends up in this branch and fails
            // here.
            EXPECT_EQ(files, oldSet) << "the old game stays whole";
            EXPECT_EQ(account, kUserId);
        }
        log.clear();
    }
    // If the 99th run was still killed, the restore has more steps than were tried and its later
    // ones are untested.
    EXPECT_FALSE(killed) << "the restore ended within the steps tried";
}

// An unknown key is skipped along with its content: "Bogus" holds a number and does no harm, while
// a known key such as "A1" without an object refuses the whole download.
TEST_F(RestoreScoreTest, ElementsOfNoKnownTypeAreLeftOut)
{
    const Json game = gameFile("A1");
    restoreWith(LoopbackResponse::json(
        Json::array({{{"Undefined", Json::object()}}, {{"Bogus", 5}}, {{"Game", game}}}).dump()));
    EXPECT_FALSE(MessageSceneController::isPanelOpen());
    EXPECT_EQ(dialog().newSceneId(), "A1");
    EXPECT_EQ(Json::parse(SaveLoadManager::find()->LoadJSon(SaveFileType::Game).text), game);
    EXPECT_EQ(ServerIdentity::userId(), kOldId);
}

TEST_F(RestoreScoreTest, ARefusedSignInShowsTheSetupViewAndNoLinkedAccountOnlyTheExit)
{
    // Scripted before the dialog opens, because the dialog starts the sign-in itself. It applies
    // to the next attempt alone, so the later one from the settings succeeds.
    platform::GameServices::instance().scriptNextSignIn(platform::GameServices::failure("cancelled"));
    openRestore();
    ASSERT_TRUE(stepUntil([&] { return shown(at("ActivateInSetupPanel")); }));
    EXPECT_FALSE(shown(at("RequestPanel")));
    EXPECT_EQ(text(at("ActivateInSetupPanel/Panel/Platform")), ScriptTexts::Localize(SocialUser::kAndroidPlatformKey));
    gameSeconds(0.6);
    ASSERT_TRUE(tap(at("ActivateInSetupPanel/SettingsButton")).clicked());
    settleScenes();
    EXPECT_TRUE(sceneLoaded("SettingsScene"));
    EXPECT_FALSE(sceneLoaded(RestoreScorePanelController::kSceneName));

    // Signed in there, but the platform account is linked to no game account.
    respond("check_platform_saved", LoopbackResponse::json("{}"));
    gameSeconds(0.6);
    ASSERT_TRUE(tap("SettingsCanvas/Settings/Settings_UI/Scroll View/Viewport/Content/GooglePlay/Button").clicked());
    // The sign-in started from the settings takes some steps; opening the dialog earlier would not
    // show the signed-in case.
    ASSERT_TRUE(stepUntil([] { return SocialUser::Instance()->HasInfos(); }));
    gameSeconds(0.6);
    ASSERT_TRUE(tap("SettingsCanvas/Settings/Settings_UI/Scroll View/Viewport/Content/RestoreScore").clicked());
    settleScenes();
    ASSERT_TRUE(stepUntil([&] { return shown(at("RequestPanel")); }));
    gameSeconds(0.6);
    ASSERT_TRUE(tap(at("RequestPanel/FindButton")).clicked());
    ASSERT_TRUE(stepUntil([&] { return shown(at("UserNotFoundPanel")); }));
    EXPECT_FALSE(shown(at("RequestPanel")));
    EXPECT_EQ(dialog().state(), RestoreScorePanelController::State::WaitForExitButtonClicked);
    gameSeconds(0.6);
    ASSERT_TRUE(tap(at("Titel/ExitButton")).clicked());
    settleScenes();
    EXPECT_FALSE(sceneLoaded(RestoreScorePanelController::kSceneName));
    // Without a linked account there is nothing to download, so no request may have been sent.
    EXPECT_TRUE(requestsOf("loadJSON").empty());
}

TEST_F(RestoreScoreTest, TheRequestViewShowsTheAccountsButNeverTheSecret)
{
    openRestore();
    ASSERT_TRUE(stepUntil([&] { return shown(at("RequestPanel")); }));
    EXPECT_FALSE(shown(at("RequestPanel/RestoreButton"))) << "no account found yet";
    gameSeconds(0.6);
    ASSERT_TRUE(tap(at("RequestPanel/FindButton")).clicked());
    // The picture is taken after the account is found, when the restore button and the new id are
    // visible too.
    ASSERT_TRUE(stepUntil([&] { return text(at("RequestPanel/NewUserId")) == kOldId; }));
    const interfacetest::Screenshot screen = interfacetest::takeScreenshot(*engine, dataDir.path(), "restore.png");
    EXPECT_EQ(screen.overlaps(), "");
    for (const char* button : {"RequestPanel/FindButton", "RequestPanel/RestoreButton", "Titel/ExitButton"})
    {
        EXPECT_GT(screen.fill(at(button)), 0.9) << button;
        EXPECT_EQ(screen.textIn(at(button)), text(at(button) + "/Text")) << button;
    }
    for (const char* value : {"RequestPanel/UserId", "RequestPanel/SocialId", "RequestPanel/NewUserId"})
        EXPECT_EQ(screen.textIn(at(value)), text(at(value))) << value;
    // The view shows the local account beside the one found: UserId keeps the current id,
    // NewUserId has the linked one.
    EXPECT_EQ(text(at("RequestPanel/UserId")), kUserId);
    EXPECT_EQ(text(at("RequestPanel/SocialId")), platform::GameServices::kDefaultPlayerId);
    // Searches all texts found in the picture, not just the dialog's known fields, so the secret
    // would be noticed inside a longer text as well.
    for (const auto& drawn : screen.texts)
        EXPECT_EQ(drawn.text.find(kSecret), std::string::npos) << drawn.text;
    EXPECT_FALSE(shown(at("RequestPanel/Secret")));
    EXPECT_FALSE(shown(at("RequestPanel/UserIdInput"))) << "the typed restore is never shown";
}
} // namespace
