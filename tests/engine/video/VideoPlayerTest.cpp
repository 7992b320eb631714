/*
 * Drives VideoPlayer through preparing, playing, ending, looping and being destroyed, on time that
 * the tests advance frame by frame. Each test gets its player from one helper that connects the
 * player's events to counters in the fixture, while prepare() also hands its result to a callback
 * of its own. Results arrive only as the engine runs, so the tests advance time before they look.
 */
#include "../anim/AnimTestComponents.h"
#include "support/MediaFixture.h"

#include "engine/core/Time.h"
#include "engine/video/VideoPlayer.h"

#include <fstream>

using namespace engine;

namespace
{

constexpr double kFrame = 1.0 / 60.0;

class VideoPlayerTest : public testsupport::MediaFixture
{
protected:
    // The length is set by hand and decides when playback ends. The callbacks write to the
    // fixture's counters, so several players in one test add to the same ones.
    VideoPlayer& addPlayer(const std::string& url, double length = 3.0)
    {
        GameObject& o = createObject("Outro");
        auto& player = o.addComponent<VideoPlayer>();
        player.setUrl(url);
        player.setLength(length);
        player.onPrepareCompleted([this](VideoPlayer&) { ++prepared; });
        player.onLoopPointReached([this](VideoPlayer&) { ++loopPoints; });
        player.onErrorReceived([this](VideoPlayer&, const std::string& e) { errors.push_back(e); });
        return player;
    }

    int prepared = 0;
    int loopPoints = 0;
    std::vector<std::string> errors;
};

TEST_F(VideoPlayerTest, PreparesAfterADelayPlaysShowsItsTimeAndEnds)
{
    VideoPlayer& player = addPlayer("https://videos.example.org/videos/the_end.mp4");
    auto& screen = player.gameObject().addComponent<animtest::TestTintable>();
    player.setTargetTintable(&screen);
    std::vector<VideoPrepareResult> results;
    player.prepare([&](const VideoPrepareResult& r) { results.push_back(r); });
    EXPECT_FALSE(player.isPrepared());
    // Preparing must take more than 0.1 seconds and be done by 0.3.
    engine->runRealSeconds(0.1, kFrame);
    EXPECT_FALSE(player.isPrepared());
    engine->runRealSeconds(0.2, kFrame);
    ASSERT_TRUE(player.isPrepared());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].ok);
    EXPECT_EQ(prepared, 1);
    // Preparing alone does not start playback.
    EXPECT_FALSE(player.isPlaying());

    player.play();
    engine->runRealSeconds(1.5, kFrame);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_NEAR(player.time(), 1.5, 1e-6);
    // The display cuts to whole seconds: 1.5 shows as 00:01.
    EXPECT_EQ(player.displayText(), "video 00:01");
    // The path is built from the URL's file name, without folders and extension.
    EXPECT_EQ(player.texturePath(), "Video/the_end");
    ASSERT_NE(screen.sprite(), nullptr);
    EXPECT_EQ(screen.sprite()->name, "video 00:01");
    EXPECT_EQ(screen.sprite()->texturePath, "Video/the_end");

    // 1.5 + 1.4 = 2.9 seconds, just short of the length of 3; the next 0.2 pass it.
    engine->runRealSeconds(1.4, kFrame);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(loopPoints, 0);
    engine->runRealSeconds(0.2, kFrame);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(loopPoints, 1);
    // Time stops exactly at the length and does not keep the 0.1 seconds that ran over.
    EXPECT_EQ(player.time(), 3.0);
    EXPECT_EQ(player.displayText(), "video 00:03");
    // A further second shows that the end is reported once only.
    engine->runRealSeconds(1.0, kFrame);
    EXPECT_EQ(loopPoints, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(VideoPlayerTest, RefusedSourcesReportTheirErrorAsynchronously)
{
    const std::filesystem::path existing = assetsDir() / "intro.mp4";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the cases run. Its content is no video, yet preparing succeeds: only its existence counts.
    std::ofstream(existing) << "not decoded";
    struct Case
    {
        std::string url;
        std::string error; // empty: prepares
    };
    // Local files may be given with or without the file scheme, and the error names the bare path
    // in both forms.
    const std::vector<Case> cases = {
        {"ftp://videos.example.org/the_end.mp4", "unsupported URL: ftp://videos.example.org/the_end.mp4"},
        {"file:///no/such/dir/the_end.mp4", "file not found: /no/such/dir/the_end.mp4"},
        {"/no/such/file.mp4", "file not found: /no/such/file.mp4"},
        {"", "no URL set"},
        {"https://", "URL without a host: https://"},
        {"file://" + existing.string(), ""},
        {existing.string(), ""},
        {"http://127.0.0.1/clip.mp4", ""},
    };
    for (const Case& c : cases)
    {
        // Players of earlier cases share this vector, so it has to start empty for each case.
        errors.clear();
        VideoPlayer& player = addPlayer(c.url);
        std::vector<VideoPrepareResult> results;
        player.prepare([&](const VideoPrepareResult& r) { results.push_back(r); });
        // Even a refusal that needs no waiting must not call back from inside prepare().
        EXPECT_TRUE(results.empty()) << c.url;
        engine->runRealSeconds(0.3, kFrame);
        ASSERT_EQ(results.size(), 1u) << c.url;
        EXPECT_EQ(results[0].ok, c.error.empty()) << c.url;
        EXPECT_EQ(results[0].error, c.error) << c.url;
        EXPECT_EQ(player.isPrepared(), c.error.empty()) << c.url;
        // A failure is reported twice, through the callback's result and through the error event.
        EXPECT_EQ(errors, c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error}) << c.url;
    }
}

TEST_F(VideoPlayerTest, PlayPreparesFirstAndLoopingGoesOn)
{
    VideoPlayer& player = addPlayer("https://videos.example.org/loop.mp4", 1.0);
    player.setLooping(true);
    player.play();
    // play() on an unprepared player starts preparing and remembers to play once that is done.
    EXPECT_FALSE(player.isPlaying());
    engine->runRealSeconds(VideoPlayer::kPrepareSeconds, kFrame);
    EXPECT_TRUE(player.isPlaying());
    engine->runRealSeconds(2.5, kFrame);
    EXPECT_TRUE(player.isPlaying());
    // 2.5 seconds of a 1 second video pass its end twice and leave 0.5, so the remainder is
    // carried into the next round.
    EXPECT_EQ(loopPoints, 2);
    EXPECT_NEAR(player.time(), 0.5, 1e-6);
    player.pause();
    engine->runRealSeconds(1.0, kFrame);
    EXPECT_NEAR(player.time(), 0.5, 1e-6);
    player.stop();
    EXPECT_EQ(player.time(), 0.0);
    // stop() rewinds to 0 but keeps the player prepared, while pause() above kept the position.
    EXPECT_TRUE(player.isPrepared());
}

TEST_F(VideoPlayerTest, GameTimeModeFollowsTheTimeScale)
{
    // Ten seconds are long enough that the end is not reached at four times the speed.
    VideoPlayer& player = addPlayer("https://videos.example.org/fast.mp4", 10.0);
    player.setTimeUpdateMode(VideoTimeUpdateMode::GameTime);
    player.play();
    engine->runRealSeconds(0.3, kFrame);
    ASSERT_TRUE(player.isPlaying());
    // Part of the 0.3 seconds may already have been played, so only the difference from here is
    // compared.
    const double before = player.time();
    Time::setTimeScale(4.0);
    engine->runRealSeconds(1.0, kFrame);
    // The scale is global and must be set back for later tests; no assertion that could leave the
    // test early stands between the two calls.
    Time::setTimeScale(1.0);
    EXPECT_NEAR(player.time() - before, 4.0, 1e-6);
}

TEST_F(VideoPlayerTest, DestroyedWhilePreparingStillCallsBack)
{
    VideoPlayer& player = addPlayer("https://videos.example.org/the_end.mp4");
    std::vector<VideoPrepareResult> results;
    player.prepare([&](const VideoPrepareResult& r) { results.push_back(r); });
    GameObject::destroy(&player.gameObject());
    // One frame is far shorter than the preparing time, so this result comes from the destruction.
    // It must arrive exactly once, as a failure with a message, so that a waiting caller is not
    // left hanging.
    engine->step(kFrame);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].ok);
    EXPECT_FALSE(results[0].error.empty());
}

} // namespace
