/*
 * Checks the enciphered preference store from both sides: values go in through SecurePlayerPrefs,
 * are inspected raw in PlayerPrefs under their enciphered key, and come back through the typed
 * getters. Several tests work the other way round, planting a raw entry under storedKey and
 * reading it, to fix what happens to damaged data. restartGame separates two runs, so that a read
 * after it depends on what was kept. The last test drives the save files and tutorial settings as
 * well, then searches every captured log line for texts that must not appear there.
 */
#include "SaveStoreFixture.h"

#include "engine/core/PlayerPrefs.h"
#include "game/foundation/SecurePlayerPrefs.h"
#include "game/foundation/SecureVrax.h"
#include "game/foundation/TutorialSettings.h"
#include "game/foundation/ZylLogger.h"

#include <climits>

namespace
{
using engine::LogLevel;
using engine::PlayerPrefs;

class SecurePlayerPrefsTest : public SaveStoreFixture
{
};

TEST_F(SecurePlayerPrefsTest, KnownAnswersOfTheDefaultPassPhraseAndSalts)
{
    // The expected texts are literals, not computed. A round trip still passes if writing and
    // reading change together; these fail, which is what protects entries that are already stored.
    const std::string storedKey = "syPsM5X5PXfZuvo5fzn4cijmOGFqXIIuz3wuWeSafCI=";
    EXPECT_EQ(SecurePlayerPrefs::storedKey("IncrementPrestige"), storedKey);
    EXPECT_EQ(SecureVrax::getInstance().EncryptString("IncrementPrestige").value, storedKey);
    SecurePlayerPrefs::SetInt("IncrementPrestige", 1);
    EXPECT_EQ(PlayerPrefs::GetString(storedKey), "nL0XWdEumKjxQUnOWxrRrPKpFqM92+iFBCv0680bTSu7ERNdPxXe4aGZ4NHrtajw");
    // An integer is stored as string salt, integer salt, then its decimal digits, so both salts
    // must be stripped, in this order, before the number is parsed.
    EXPECT_EQ(SecureVrax::getInstance().DecryptString(PlayerPrefs::GetString(storedKey)).value,
              std::string(kStringSalt) + kIntSalt + "1");
}

TEST_F(SecurePlayerPrefsTest, IntegersRoundTripAcrossRuns)
{
    // Covers the sign and both ends of the int range. The default passed to GetInt below is 7,
    // which is not in the list, so a fallback cannot pass for a successful read.
    const std::vector<int> values{-5, 0, 1, 41, INT_MAX, INT_MIN};
    for (int value : values)
    {
        SecurePlayerPrefs::SetInt("Counter" + std::to_string(value), value);
        EXPECT_EQ(SecurePlayerPrefs::GetInt("Counter" + std::to_string(value), 7), value);
    }
    restartGame();
    for (int value : values)
        EXPECT_EQ(SecurePlayerPrefs::GetInt("Counter" + std::to_string(value), 7), value) << value;
}

TEST_F(SecurePlayerPrefsTest, TextsRoundTripAndKeysAreFoundInLaterRuns)
{
    // The empty text must stay distinct from an absent entry: Text0 has to report HasKey and give
    // "", not "default". The 100 characters span several 16-byte cipher blocks.
    const std::vector<std::string> texts{"", " ", "LastScene B2", "ünïcödé \"quoted\"\n", std::string(100, 'x')};
    for (size_t i = 0; i < texts.size(); ++i)
        SecurePlayerPrefs::SetString("Text" + std::to_string(i), texts[i]);
    restartGame();
    for (size_t i = 0; i < texts.size(); ++i)
    {
        EXPECT_TRUE(SecurePlayerPrefs::HasKey("Text" + std::to_string(i)));
        EXPECT_EQ(SecurePlayerPrefs::GetString("Text" + std::to_string(i), "default"), texts[i]) << i;
    }
    SecurePlayerPrefs::DeleteKey("Text0");
    EXPECT_FALSE(SecurePlayerPrefs::HasKey("Text0"));
    EXPECT_EQ(SecurePlayerPrefs::GetString("Text0", "default"), "default");
    EXPECT_FALSE(PlayerPrefs::HasKey("Text1")) << "no entry is stored under its plain name";
}

TEST_F(SecurePlayerPrefsTest, AbsentNamesGiveTheDefaultWithoutTouchingTheStore)
{
    EXPECT_EQ(SecurePlayerPrefs::GetInt("NeverSet", 17), 17);
    EXPECT_EQ(SecurePlayerPrefs::GetString("NeverSet", "none"), "none");
    EXPECT_FALSE(SecurePlayerPrefs::HasKey("NeverSet"));
    // ReadInt tells an absent entry from a damaged one, a difference the plain getters hide
    // because both give the default.
    EXPECT_EQ(SecurePlayerPrefs::ReadInt("NeverSet").status, SecurePlayerPrefs::ReadStatus::Missing);
    // The save itself must succeed and still leave no file, which shows that the reads above added
    // nothing.
    EXPECT_TRUE(engine->prefs().save());
    EXPECT_FALSE(exists(engine::Engine::kPreferencesFile)) << "nothing was written";
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
}

struct DamagedEntryCase
{
    const char* name;
    // Placed as it is under the enciphered key, so each case chooses at which stage reading fails.
    std::string stored;
};

TEST_F(SecurePlayerPrefsTest, DamagedEntriesReadAsDamagedAndGiveTheDefault)
{
    // The cases follow the stages of a read: decoding, deciphering, dropping the salt, parsing.
    // "12a" must not be read as 12, and 99999999999 exceeds the int maximum of 2147483647.
    const std::vector<DamagedEntryCase> cases{
        {"not Base64", "%%%"},
        {"another key",
         platform::Aes128Ecb::encryptToBase64(*platform::Aes128Key::fromPassPhrase("0123456789abcdefXYZ"), "text")},
        {"shorter than the salt", encipher("short")},
        {"no number", encipher(std::string(kStringSalt) + kIntSalt + "12a")},
        {"empty number", encipher(std::string(kStringSalt) + kIntSalt)},
        {"beyond an int", encipher(std::string(kStringSalt) + kIntSalt + "99999999999")},
    };
    for (const DamagedEntryCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Without this, the error logged for an earlier case would satisfy the log check of a
        // later one.
        log.clear();
        PlayerPrefs::SetString(SecurePlayerPrefs::storedKey("Broken"), c.stored);
        SecurePlayerPrefs::Read<int> read = SecurePlayerPrefs::ReadInt("Broken");
        EXPECT_EQ(read.status, SecurePlayerPrefs::ReadStatus::Damaged);
        EXPECT_EQ(SecurePlayerPrefs::GetInt("Broken", -1), -1);
        EXPECT_TRUE(log.contains("the entry Broken cannot be read", LogLevel::Error));
    }
    // The salt is dropped by its length, not compared.
    PlayerPrefs::SetString(SecurePlayerPrefs::storedKey("OtherSalt"), encipher(std::string(20, '#') + "kept"));
    // The 20 filler characters take the place of the string salt, so a salt of another length
    // would leave some of them in the result or cut into "kept".
    EXPECT_EQ(SecurePlayerPrefs::GetString("OtherSalt"), "kept");
}

// No log line may carry the pass phrase, a salt or a deciphered value, on good paths or bad.
TEST_F(SecurePlayerPrefsTest, NoLogLineCarriesASecretOrADecipheredValue)
{
    // The level is static and outlives this test. It is put back before the first assertion, so a
    // failed check cannot leave it raised for later tests.
    const int oldLevel = ZylLogger::LogLevel;
    ZylLogger::LogLevel = ZylLogger::LFinest;
    const std::string secretText = "deciphered-secret-4711";
    SecurePlayerPrefs::SetString("secret", secretText);
    SecurePlayerPrefs::GetString("secret");
    SecurePlayerPrefs::SetInt("Override:Floor", 987654);
    SecurePlayerPrefs::GetInt("Override:Floor");
    // Deciphers well but holds no integer, so the error is raised at a point where the plain text
    // is at hand.
    PlayerPrefs::SetString(SecurePlayerPrefs::storedKey("NotANumber"), encipher(std::string(kStringSalt) + secretText));
    SecurePlayerPrefs::GetInt("NotANumber");
    saves().SaveJSon(SaveLoadManager::FileType::Player, "{\"secret\": \"" + secretText + "\"}");
    saves().LoadJSon(SaveLoadManager::FileType::Player);
    // The closing brace is left out on purpose: deciphering succeeds and the JSON parser fails on
    // the secret text.
    write("CardList.dat", encipher("{\"secret\": \"" + secretText + "\""));
    saves().LoadFromJSon<std::map<std::string, std::string>>(SaveLoadManager::FileType::CardList);
    // Enciphered with another key, so this load fails one stage earlier than the CardList one.
    write("Skilltree.dat", platform::Aes128Ecb::encryptToBase64(
                               *platform::Aes128Key::fromPassPhrase("0123456789abcdefXYZ"), secretText));
    saves().LoadJSon(SaveLoadManager::FileType::Skilltree);
    TutorialSettings::getInstance().SetInt("A1", 987654);
    TutorialSettings::getInstance().Save(true);
    ZylLogger::LogLevel = oldLevel;

    // The search below would pass on an empty log; this makes sure the failing paths really spoke.
    ASSERT_TRUE(log.contains("cannot be read", LogLevel::Error)) << "the failures were logged";
    // The first 16 characters of the pass phrase are listed separately because an AES-128 key has
    // 16 bytes: a line showing just that part would not match the whole phrase.
    const std::vector<std::string> secrets{
        kPassPhrase, std::string(kPassPhrase).substr(0, 16), kStringSalt, kIntSalt, secretText, "987654"};
    for (const auto& line : log.lines())
        for (const std::string& secret : secrets)
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
}
} // namespace
