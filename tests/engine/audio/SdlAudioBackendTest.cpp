#include "AudioTestFiles.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

// Runs on SDL's "dummy" audio driver: a real mixer without a sound card. The driver is named here
// as well, as ctest hands the tests only the first entry of their environment list.
TEST(SdlAudioBackendTest, PlaysDecodedFilesAndNothingForSilentClips)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SdlAudioBackend::Opened opened = SdlAudioBackend::open();
    if (!opened.backend)
        GTEST_SKIP() << "no audio device: " << opened.error;
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "ravelwick_sdl_audio" / "beep.wav";
    audiotest::writeFile(file, audiotest::wavBytes(0.5, 22050));
    AudioClip wav("Sounds/Beep", 0.5, file);
    AudioClip broken("Sounds/Broken", 0.5, file.parent_path() / "missing.wav");
    AudioClip quiet("Sounds/Quiet", 0.5, {});

    const VoiceId a = opened.backend->start(wav, false, 0.5f);
    const VoiceId b = opened.backend->start(wav, true, 1.f);
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(opened.backend->start(broken, false, 1.f), 0u);
    EXPECT_EQ(opened.backend->start(quiet, false, 1.f), 0u);
    opened.backend->setVolume(a, 0.f);
    opened.backend->setPaused(b, true);
    opened.backend->stop(a);
    opened.backend->stop(a); // a second stop of the same voice is harmless
    opened.backend.reset();
    std::filesystem::remove_all(file.parent_path());
}
