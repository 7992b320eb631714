/*
 * Checks that preferences survive a restart of the engine and that damaged files on disk do not
 * take the last good values with them. The tests write through PlayerPrefs or the engine's
 * PreferenceStore, restart the engine and read again. A plain restartEngine() saves on quitting,
 * whereas tests that prepare files by hand pass false and call Save themselves, so that the files
 * they set up are what the new engine reads.
 */
#include "engine/core/AtomicFile.h"
#include "engine/core/PlayerPrefs.h"
#include "support/EngineFixture.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace engine;

class PreferenceStoreTest : public testsupport::EngineFixture
{
};

TEST_F(PreferenceStoreTest, ValuesOfEveryKindSurviveARestart)
{
    // Quotes, backslashes, non-ASCII letters and a newline must all be escaped and restored, in a
    // key as well as in a value that itself looks like JSON.
    const std::string oddKey = "key with \"quotes\", \\slashes\\, ünïcödé and\nnew lines";
    PlayerPrefs::SetInt("count", -5);
    PlayerPrefs::SetFloat("volume", 0.1f);
    PlayerPrefs::SetString(oddKey, "{\"json\": [1, 2]}\t");
    PlayerPrefs::SetInt("gone", 1);
    PlayerPrefs::DeleteKey("gone");
    restartEngine(); // quitting saves
    EXPECT_EQ(PlayerPrefs::GetInt("count"), -5);
    // 0.1f has no exact binary form, so exact equality demands that the stored text keeps enough
    // digits to restore the same float.
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString(oddKey), "{\"json\": [1, 2]}\t");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("volume", 3), 3); // another kind reads as missing
}

TEST_F(PreferenceStoreTest, AnInterruptedWriteLeavesTheLastGoodFile)
{
    PlayerPrefs::SetInt("level", 3);
    PlayerPrefs::Save();
    const auto file = dataDir.path() / Engine::kPreferencesFile;
    // A crash while writing leaves a torn temporary file beside the good one.
    {
        // The inner block closes the stream, so the torn text is on disk before the restart.
        std::ofstream torn(AtomicFile::temporaryFor(file));
        torn << "{\"level\": {\"i\": 9";
    }
    restartEngine(false);
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
    // A damaged main file is reported and ignored, not a crash.
    {
        std::ofstream broken(file);
        broken << "not json";
    }
    restartEngine(false);
    // Save ran only once, so there is no previous generation to fall back on and the store starts
    // empty. The next test saves twice and gets the older value back.
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    EXPECT_TRUE(log.contains("prefs.json cannot be read", LogLevel::Error));
    EXPECT_EQ(AtomicFile::read(AtomicFile::damagedOf(file)).value_or(""), "not json") << "kept aside";
}

// The first Save writes 3; the second writes 4 and leaves 3 as the previous generation. With the
// main file torn, 3 is the newest value that can still be read.
TEST_F(PreferenceStoreTest, ADamagedFileGivesWayToItsPreviousGeneration)
{
    PlayerPrefs::SetInt("level", 3);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("level", 4);
    PlayerPrefs::Save();
    const auto file = dataDir.path() / Engine::kPreferencesFile;
    std::ofstream(file) << "{\"level\": {\"i\": 9";
    restartEngine(false);
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
    EXPECT_TRUE(log.contains("prefs.json cannot be read", LogLevel::Error));
    EXPECT_TRUE(log.contains("the previous generation prefs.json.prev is read instead", LogLevel::Warning));
}

TEST_F(PreferenceStoreTest, DeleteAllEmptiesTheStoreOnDisk)
{
    PlayerPrefs::SetString("a", "b");
    PlayerPrefs::Save();
    PlayerPrefs::DeleteAll();
    // The emptied store must be written as a readable file: the generation before it still holds
    // "a", which would return if the main file counted as damaged.
    PlayerPrefs::Save();
    restartEngine(false);
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
}

// The values are chosen to mislead: 0 is an integer although it is falsy, 1.f is a whole number
// but a float, and "5" is a text of digits.
TEST_F(PreferenceStoreTest, HasIntTellsAnIntegerFromTheOtherKinds)
{
    PreferenceStore& prefs = engine->prefs();
    prefs.setInt("count", 0);
    prefs.setFloat("volume", 1.f);
    prefs.setString("name", "5");
    EXPECT_TRUE(prefs.hasInt("count"));
    EXPECT_FALSE(prefs.hasInt("volume"));
    EXPECT_FALSE(prefs.hasInt("name"));
    EXPECT_FALSE(prefs.hasInt("missing"));
}
