/*
 * Checks playback against a silent backend that keeps its voices in a map the tests can inspect,
 * and checks lengths read from sound file headers. Frames run through the engine move the audio
 * clock, so the timing is exact without a sound device.
 */
#include "AudioTestFiles.h"
#include "support/MediaFixture.h"

#include "engine/audio/AudioFileInfo.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Time.h"

using namespace engine;

namespace
{

constexpr double kFrame = 1.0 / 60.0;

class AudioSourceTest : public testsupport::MediaFixture
{
protected:
    void SetUp() override
    {
        // The base fixture has to come first, because installing the audio module uses the engine.
        MediaFixture::SetUp();
        silent = dynamic_cast<SilentAudioBackend*>(&AudioModule::installSilent(*engine).backend());
        ASSERT_NE(silent, nullptr);
    }

    AudioSource& addSource(std::shared_ptr<AudioClip> clip, bool loop = false)
    {
        GameObject& o = createObject("Music");
        auto& source = o.addComponent<AudioSource>();
        // Play on awake is turned off so that a sound starts only when a test calls play().
        source.setPlayOnAwake(false);
        source.setClip(std::move(clip));
        source.setLoop(loop);
        return source;
    }

    // Not owned here; it points to the backend inside the installed audio module.
    SilentAudioBackend* silent = nullptr;
};

TEST_F(AudioSourceTest, ClipEndsAfterItsLengthOfTime)
{
    audiotest::writeFile(assetsDir() / "Sounds/Theme.wav", audiotest::wavBytes(3.0));
    audiotest::writeFile(assetsDir() / "Sounds/Intro.ogg", audiotest::oggVorbisBytes(3.0));
    AudioClip::silent("Tests/Audio/Music", 3.0);
    // The same 3 s must come out of a registered silent clip, a WAV and an Ogg Vorbis file. One
    // voice per round also shows that the previous round left none behind.
    for (const char* path : {"Tests/Audio/Music", "Sounds/Theme", "Sounds/Intro"})
    {
        std::shared_ptr<AudioClip> clip = AudioClip::load(path);
        ASSERT_NEAR(clip->length(), 3.0, 1e-9) << path;
        AudioSource& source = addSource(clip);
        source.play();
        EXPECT_EQ(silent->voices().size(), 1u) << path;
        engine->runGameSeconds(2.9, kFrame);
        EXPECT_TRUE(source.isPlaying()) << path;
        EXPECT_NEAR(source.time(), 2.9, 1e-6) << path;
        // Reaches 2.9 + 0.1 = 3.0 s, the exact length, which already counts as ended.
        engine->runGameSeconds(0.1, kFrame);
        EXPECT_FALSE(source.isPlaying()) << path;
        source.stop();
    }
    EXPECT_FALSE(AudioClip::load("Sounds/Theme")->isSilent());
    AudioClip::forgetSilent("Tests/Audio/Music");
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndTurningItOffEndsThePass)
{
    AudioSource& source = addSource(AudioClip::silent("Tests/Audio/Loop", 1.0), true);
    source.play();
    engine->runGameSeconds(3.5, kFrame);
    EXPECT_TRUE(source.isPlaying());
    // 3.5 s of a 1 s loop leaves the position at 0.5: time() is the place within the pass.
    EXPECT_NEAR(source.time(), 0.5, 1e-6);
    source.setLoop(false);
    // The current pass is finished, not cut: 0.5 + 0.4 = 0.9 still plays, and 0.2 more goes beyond
    // 1.0.
    engine->runGameSeconds(0.4, kFrame);
    EXPECT_TRUE(source.isPlaying());
    engine->runGameSeconds(0.2, kFrame);
    EXPECT_FALSE(source.isPlaying());
    AudioClip::forgetSilent("Tests/Audio/Loop");
}

TEST_F(AudioSourceTest, AudioClockIgnoresTimeScaleAndPauseHoldsThePosition)
{
    AudioSource& source = addSource(AudioClip::silent("Tests/Audio/Fast", 3.0));
    source.play();
    Time::setTimeScale(4.0);
    engine->runGameSeconds(4.0, kFrame); // one real second
    Time::setTimeScale(1.0);
    EXPECT_NEAR(source.time(), 1.0, 1e-6);
    source.pause();
    EXPECT_FALSE(source.isPlaying());
    // A paused voice stays in the backend, marked as paused, although the source no longer counts
    // as playing.
    EXPECT_TRUE(silent->voices().begin()->second.paused);
    engine->runGameSeconds(5.0, kFrame);
    source.unPause();
    EXPECT_TRUE(source.isPlaying());
    // The 5 s of pause did not count: 1.0 + 1.9 = 2.9 is still inside the clip, and 0.2 more ends
    // it.
    engine->runGameSeconds(1.9, kFrame);
    EXPECT_TRUE(source.isPlaying());
    engine->runGameSeconds(0.2, kFrame);
    EXPECT_FALSE(source.isPlaying());
    AudioClip::forgetSilent("Tests/Audio/Fast");
}

TEST_F(AudioSourceTest, OneShotsMuteVolumeAndDisable)
{
    AudioSource& source = addSource(nullptr);
    source.play(); // no clip: nothing
    EXPECT_FALSE(source.isPlaying());
    auto click = AudioClip::silent("Tests/Audio/Click", 0.2);
    source.setVolume(0.5f);
    source.playOneShot(click, 0.5f);
    EXPECT_TRUE(source.isPlaying());
    ASSERT_EQ(silent->voices().size(), 1u);
    // The source's volume and the one-shot's own are multiplied: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(silent->voices().begin()->second.volume, 0.25f);
    source.setMute(true);
    EXPECT_EQ(silent->voices().begin()->second.volume, 0.f);
    EXPECT_TRUE(source.isPlaying()); // muted sources still play
    engine->runGameSeconds(0.25, kFrame);
    EXPECT_FALSE(source.isPlaying());

    source.setClip(AudioClip::silent("Tests/Audio/Long", 10.0));
    source.play();
    source.playOneShot(click);
    // Disabling the object ends both the clip and the one-shot and removes their voices at once,
    // without a frame in between.
    source.gameObject().setActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(silent->voices().empty());
    AudioClip::forgetSilent("Tests/Audio/Click");
    AudioClip::forgetSilent("Tests/Audio/Long");
}

TEST_F(AudioSourceTest, PlayOnAwakeAndAppPause)
{
    GameObject& o = createObject("Sound");
    // The object is inactive when the source is added, so the automatic start has to wait until it
    // is activated.
    o.setActive(false);
    auto& source = o.addComponent<AudioSource>(AudioClip::silent("Tests/Audio/Awake", 2.0));
    EXPECT_FALSE(source.isPlaying());
    o.setActive(true);
    EXPECT_TRUE(source.isPlaying());
    engine->pause(true);
    EXPECT_TRUE(silent->allPaused());
    engine->pause(false);
    EXPECT_FALSE(silent->allPaused());
    AudioClip::forgetSilent("Tests/Audio/Awake");
}

TEST(AudioFileInfoTest, LengthsFromHeaders)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "ravelwick_audio_info";
    struct Case
    {
        const char* file;
        std::string bytes;
        std::optional<double> seconds;
    };
    std::string truncated = audiotest::wavBytes(2.0);
    // Half the file still holds the whole 44-byte header, so the sound data is 22 bytes short of
    // one second. At 16000 bytes per second that is about 0.9986 s: the length must follow the
    // bytes present, not the size in the header.
    truncated.resize(truncated.size() / 2);
    std::string opus = "OpusHead";
    opus.push_back(1);
    opus.push_back(2);
    // The last page's position counts these samples too, so they are subtracted: (48312 - 312) /
    // 48000 = 1 s.
    audiotest::putLE(opus, 312, 2); // pre-skip
    audiotest::putLE(opus, 48000, 4);
    const Case cases[] = {
        {"a.wav", audiotest::wavBytes(1.5, 22050, 2), 1.5},
        {"b.wav", truncated, 1.0 - 44.0 / 2 / 16000.0},
        {"c.ogg", audiotest::oggVorbisBytes(2.25), 2.25},
        {"d.opus", audiotest::oggPage(0, opus) + audiotest::oggPage(48000 + 312, "x"), 1.0},
        {"e.wav", "RIFF\x04\0\0\0WAVE", std::nullopt},
        {"f.bin", "not a sound", std::nullopt},
    };
    for (const Case& c : cases)
    {
        audiotest::writeFile(dir / c.file, c.bytes);
        std::optional<double> got = AudioFileInfo::lengthSeconds(dir / c.file);
        // Presence is compared first, because reading an empty optional below would be undefined.
        ASSERT_EQ(got.has_value(), c.seconds.has_value()) << c.file;
        if (got)
        {
            EXPECT_NEAR(*got, *c.seconds, 1e-4) << c.file;
        }
    }
    EXPECT_FALSE(AudioFileInfo::lengthSeconds(dir / "missing.wav"));
    std::filesystem::remove_all(dir);
}

} // namespace
