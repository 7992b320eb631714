/*
 * Runs the player's identity against a loopback game server: creating an account, reporting the
 * start, linking the platform id, and keeping the secret out of sight. IdentityTest stays on a
 * bare start screen; each test scripts the server's answers, stores an id and secret if the player
 * is to be known, starts the game, and then checks the requests made, the stored values and the
 * label. IdentityRunTest plays the real start scene through to the business and quits. The stored
 * id and secret are the state that links it all, since they appear in the request paths. Answers
 * must be set before the step that triggers the request.
 */
#include "game/online/OnlineFixture.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "game/foundation/BeginAnimation.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/SecurePlayerPrefs.h"
#include "game/foundation/StartScene.h"
#include "game/foundation/TutorialSettings.h"
#include "game/online/SocialUser.h"
#include "game/online/UserController.h"
#include "platform/sdk/CrashReporter.h"
#include "support/ScopedScene.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
using ravelwick::test::LoopbackResponse;

// The start scene's presentation with its start-up controller, without a save: it waits for the
// intro, so the identity's requests are watched on the start screen itself.
class IdentityTest : public OnlineFixture
{
protected:
    static constexpr const char* kStart = "IdentityTestStart";

    IdentityTest()
    {
        // The stand-in start has no save system: the sign-in's switch is kept in memory only.
        log.allow("TutorialSettings: no SaveLoadManager");
        // Done for each engine, which is why the table test repeats it after a restart.
        engine::AudioModule::installSilent(*engine);
        // Static state outlives a test within one process; an active scene left by an earlier test
        // would carry over into this one.
        GameManager::statics().activeSceneId.clear();
        // Default answers for requests that most tests do not care about. An empty object means
        // that no account is linked to the platform id yet. A test overrides an answer by calling
        // respond() again with the same key.
        respond("check_platform_saved/", LoopbackResponse::json("{}"));
        respond("add_user_platform_game_id/", LoopbackResponse::json(R"({"status":"added"})"));
        respond("statistic_app_start/", LoopbackResponse::json(R"({"status":"updated"})"));
        // The business that follows the start uploads the player's profile.
        respond("create_player_profile/", LoopbackResponse::json(R"({"status":"added"})"));
    }
    // Stores the pair as the current game does: the id in the open, the secret through
    // SecurePlayerPrefs. The test for older players writes its plain secret by hand instead.
    void store(const std::string& id, const std::string& secret)
    {
        engine::PlayerPrefs::SetString("userid", id);
        SecurePlayerPrefs::SetString("secret", secret);
    }
    // The three frames let the scene load and its objects start before a test looks at them.
    void startGame()
    {
        engine->scenes().loadScene(kStart);
        frames(3);
    }
    size_t count(const std::string& key) const { return pathsOf(key).size(); }
    // A missing label gives "<gone>", so a comparison fails with a readable text instead of a null
    // access.
    std::string label() const
    {
        engine::GameObject* object = engine::GameObject::find("Canvas/Intro/UserId");
        return object ? object->getComponent<engine::Text>()->text() : "<gone>";
    }

    testsupport::ScopedScene scene{kStart, &StartScene::buildPresentation};
};

TEST_P(IdentityTest, AFirstStartStoresTheNewAccountShowsItAndLinksIt)
{
    // The id comes as a JSON number here and as a text in the next test; both have to end up
    // stored as text.
    respond("create_user/", LoopbackResponse::json(R"({"id":42,"secret":"abcdef"})"));
    startGame();
    ASSERT_TRUE(stepUntil([] { return engine::PlayerPrefs::GetString("userid") == "42"; }));
    EXPECT_EQ(SecurePlayerPrefs::GetString("secret"), "abcdef");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("secret")) << "the secret is kept obscured only";
    EXPECT_EQ(platform::CrashReporter::instance().userId(), "42");
    // The link is a later step than the stored id: the server is first asked about the platform
    // id, and its empty answer leaves the way free for the link.
    ASSERT_TRUE(stepUntil([&] { return count("add_user_platform_game_id/") == 1; }));
    EXPECT_EQ(label(), "RVK42 V1.0.0");
    EXPECT_EQ(count("create_user/"), 1u);
    // The path is made of id, secret, platform user and platform name, and the space in the name
    // is percent-encoded.
    EXPECT_EQ(pathsOf("check_platform_saved/"),
              std::vector<std::string>{path("check_platform_saved/42/abcdef/local-player/Android%20Games")});
    EXPECT_EQ(count("statistic_app_start/"), 0u) << "a new account is not reported";
}

// A known status settles the matter with one report. The unknown account, answered with
// duplicate_key, also takes one report but leads to a new account, 43. A server error or an answer
// without a status is tried three times in all and must never create an account, or a passing
// fault would cost players their progress.
TEST_P(IdentityTest, TheStartReportSettlesOnAKnownAccountAndMakesOneForAnUnknownOne)
{
    const struct
    {
        const char* name;
        LoopbackResponse answer;
        size_t reports;
        size_t accounts;
    } cases[] = {
        {"Updated", LoopbackResponse::json(R"({"status":"updated"})"), 1, 0},
        {"Added", LoopbackResponse::json(R"({"status":"added"})"), 1, 0},
        {"Unknown", LoopbackResponse::json(R"({"status":"duplicate_key"})"), 1, 1},
        {"ServerError", LoopbackResponse::failure(500), 3, 0},
        {"NoStatus", LoopbackResponse::json("{}"), 3, 0},
    };
    respond("create_user/", LoopbackResponse::json(R"({"id":"43","secret":"ghijkl"})"));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The server keeps counting across the cases, so each is measured from its own starting
        // point.
        const size_t reportsBefore = count("statistic_app_start/");
        const size_t accountsBefore = count("create_user/");
        respond("statistic_app_start/", c.answer);
        // Written again for every case, because the unknown account leaves 43 behind.
        store("42", "abcdef");
        startGame();
        EXPECT_TRUE(stepUntil([&] { return count("statistic_app_start/") - reportsBefore == c.reports; }));
        EXPECT_TRUE(stepUntil([&] { return count("create_user/") - accountsBefore == c.accounts; }));
        EXPECT_TRUE(stepUntil([&] { return engine::PlayerPrefs::GetString("userid") == (c.accounts ? "43" : "42"); }));
        frames(2);
        EXPECT_EQ(label(), c.accounts ? "RVK43 V1.0.0" : "RVK42 V1.0.0");
        // The waits above stop as soon as the number is reached; counting again after a pause
        // shows a request too many.
        run(0.2);
        EXPECT_EQ(count("statistic_app_start/") - reportsBefore, c.reports);
        EXPECT_EQ(count("create_user/") - accountsBefore, c.accounts);
        // The new engine has neither the silent audio nor the server's address, so both are set up
        // again for the next case.
        restartEngine();
        engine::AudioModule::installSilent(*engine);
        connect();
    }
    EXPECT_EQ(pathsOf("statistic_app_start/").front(), path("statistic_app_start/42/abcdef/loading"));
}

TEST_P(IdentityTest, AShortSecretNeverLinksAndAForeignPairChangesNothing)
{
    // Four characters are too few for a secret to be used in linking; the six of "abcdef" below
    // are enough.
    store("42", "abcd");
    startGame();
    SocialUser::Instance()->Authenticate(); // as the settings' switch signs in
    run(2.0);                               // the sign-in stand-in answers after a second
    EXPECT_TRUE(SocialUser::Instance()->hasInfos);
    // Signed in, yet neither asked nor linked: the sum is 0 only if both counts are.
    EXPECT_EQ(count("check_platform_saved/") + count("add_user_platform_game_id/"), 0u);

    respond("check_platform_saved/", LoopbackResponse::json(R"({"id":"99","secret":"zzzzzz"})"));
    // Replacing the secret is enough to set off the check that was held back; no second sign-in is
    // made.
    store("42", "abcdef");
    ASSERT_TRUE(stepUntil([&] { return count("check_platform_saved/") == 1; }));
    // Time for a wrong link or a changed account to show before the stored pair is compared.
    run(1.0);
    EXPECT_EQ(engine::PlayerPrefs::GetString("userid"), "42");
    EXPECT_EQ(SecurePlayerPrefs::GetString("secret"), "abcdef");
    EXPECT_EQ(count("add_user_platform_game_id/"), 0u) << "another account's platform id is not linked to this one";
    // The exchange has ended rather than waiting to try again.
    EXPECT_EQ(SocialUser::Instance()->updateState(), SocialUser::State::NothingToDo);
}

TEST_P(IdentityTest, AfterSignOutTheNextSignInFailsAtOnce)
{
    store("42", "abcdef");
    startGame();
    SocialUser& social = *SocialUser::Instance();
    social.Authenticate();
    ASSERT_TRUE(stepUntil([&] { return social.authenticated; }));
    EXPECT_TRUE(social.hasInfos);
    // Signing out also turns the stored switch off, which the next line reads back as 0.
    social.ClearAuthentication();
    EXPECT_EQ(TutorialSettings::getInstance().GetInt(SocialUser::kAuthenticateKey), 0);
    social.Authenticate();
    // No frame is stepped since the call, so the answer must already be there. `authenticated`
    // only says that the sign-in was answered; `hasInfos` says whether it brought a user, and here
    // it did not.
    EXPECT_TRUE(social.authenticated) << "answered without asking the sign-in service";
    EXPECT_FALSE(social.hasInfos);
}

TEST_P(IdentityTest, AnOlderPlainSecretMovesToTheObscuredStoreWithoutANewAccount)
{
    engine::PlayerPrefs::SetString("userid", "42");
    // The same key, but in the plain store. The move has to happen before the start report,
    // because the report's path already contains this secret.
    engine::PlayerPrefs::SetString("secret", "oldsecret");
    startGame();
    ASSERT_TRUE(stepUntil([&] { return count("statistic_app_start/") == 1; }));
    EXPECT_EQ(pathsOf("statistic_app_start/").front(), path("statistic_app_start/42/oldsecret/loading"));
    // Copying alone would not do: the readable entry has to be gone as well.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("secret"));
    EXPECT_EQ(SecurePlayerPrefs::GetString("secret"), "oldsecret");
    run(0.5);
    EXPECT_EQ(count("create_user/"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Transports, IdentityTest, ::testing::Values(Transport::Plain, Transport::Tls), transportName);

// The real start scene with its save system, on to the business.
class IdentityRunTest : public OnlineFixture
{
protected:
    // The real scenes need more than the bare start screen: rendering without a window, input and
    // physics, besides the silent audio.
    IdentityRunTest()
    {
        engine::RendererOptions render;
        render.mode = engine::RenderMode::Headless;
        EXPECT_TRUE(engine->addModule<engine::Renderer>(render).open());
        engine->addModule<engine::InputModule>();
        engine->addModule<engine::PhysicsModule>();
        engine::AudioModule::installSilent(*engine);
    }
};

TEST_P(IdentityRunTest, AtQuitThePlayTimeAndTheUploadArriveAndNoLineOrPlainFileHoldsTheSecret)
{
    dataDir.write("settings.json", R"({"logLevel": 7})");
    auto settings = std::make_shared<platform::Settings>();
    // Asserted, because without the override the search for the secret would run over the lines of
    // another log level.
    ASSERT_TRUE(settings->load(engine::Resources::assetsDir(), dataDir.path()).overrideApplied);
    platform::Settings::setCurrent(settings);
    // Needed again: the settings object has just been replaced, and the server's address went with
    // the old one.
    connect();
    respond("create_user/", LoopbackResponse::json(R"({"id":"42","secret":"s3cr3t-value"})"));
    respond("saveJSON/", LoopbackResponse::json("{}"));
    respond("statistic_app_duration/", LoopbackResponse::json("{}"));
    // The server returns the player's own pair this time, so the platform id is already linked to
    // this account.
    respond("check_platform_saved/", LoopbackResponse::json(R"({"id":"42","secret":"s3cr3t-value"})"));
    respond("create_player_profile/", LoopbackResponse::json(R"({"status":"added"})"));
    engine->scenes().loadScene("StartScene");
    frames(3);
    ASSERT_TRUE(stepUntil([] { return engine::PlayerPrefs::GetString("userid") == "42"; }));
    run(1.5);
    ASSERT_NE(engine::GameObject::find(UserController::kObjectName), nullptr) << "kept across the business load";
    engine->quit();
    ASSERT_TRUE(server->waitForRequests(1));
    const std::vector<std::string> durations = pathsOf("statistic_app_duration/");
    ASSERT_EQ(durations.size(), 1u);
    // Only the two ends of the path are compared, because the play time between them differs from
    // run to run.
    EXPECT_TRUE(durations.front().starts_with(path("statistic_app_duration/42/s3cr3t-value/"))) << durations.front();
    EXPECT_TRUE(durations.front().ends_with("/loading"));
    EXPECT_EQ(pathsOf("saveJSON/42/s3cr3t-value/").size(), 1u);

    // Shows that the log did record the run, so finding no secret in it means something.
    EXPECT_TRUE(log.contains("Using new API Url"));
    expectNoLineHolds("s3cr3t-value");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir.path()))
    {
        // The .dat files are left out: the check is about files that can be read as plain text.
        if (!entry.is_regular_file() || entry.path().extension() == ".dat")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        // An empty file puts the stream into a failed state but leaves the text empty, so the
        // search simply finds nothing.
        text << in.rdbuf();
        EXPECT_EQ(text.str().find("s3cr3t-value"), std::string::npos) << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(Transports, IdentityRunTest, ::testing::Values(Transport::Plain), transportName);

} // namespace
