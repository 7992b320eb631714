/*
 * Tests the store of tutorial progress, a map from names to integers kept in an enciphered JSON
 * file. Tests that need a particular starting state restart the engine, put a file or plain
 * preferences in place and then load the scene, because the store reads and corrects its data when
 * it is created. Later changes stay in memory, mark the store as changed and reach the file
 * through Save. The fixture reads and writes that file directly, so memory and file can be
 * compared separately.
 */
#include "SaveStoreFixture.h"

#include "engine/core/PlayerPrefs.h"
#include "game/foundation/TutorialSettings.h"

#include <map>

namespace
{
using Entries = std::map<std::string, int>;
using engine::PlayerPrefs;

class TutorialSettingsTest : public SaveStoreFixture
{
protected:
    static constexpr const char* kFile = "TutorialSettings.dat";

    // Goes round the store and writes the same form that the store does, including the line break
    // at the end.
    void writeFile(const Entries& entries) { write(kFile, encipher(platform::JsonRecord::write(entries) + "\n")); }
    Entries fileEntries() const
    {
        Entries entries;
        // An unreadable file fails the test but does not end it, since GoogleTest's ASSERT macros
        // cannot be used in a function that returns a value.
        EXPECT_TRUE(platform::JsonRecord::read(decipher(kFile), entries));
        return entries;
    }
    TutorialSettings& settings() { return TutorialSettings::getInstance(); }
};

struct CorrectionCase
{
    const char* name;
    Entries file;
    Entries loaded;
    // Whether loading has to write the corrected entries back at once.
    bool rewritten;
};

TEST_F(TutorialSettingsTest, OlderFilesAreCorrectedOnLoad)
{
    // Without version 2, a file holding A1 gains Version 2 and TutorialFinished 41. A1 itself
    // rises to 41 if A3 is absent (12 becomes 41) or if it stands at 38, while 20 beside A3 stays.
    // In a version 2 file, TutorialFinished equal to A1, such as 30 and 30, makes both 41; 12
    // beside 30 stays. Without A1 nothing is added, not even the version.
    const std::vector<CorrectionCase> cases{
        {"old, A1 early, no A3", {{"A1", 12}}, {{"A1", 41}, {"Version", 2}, {"TutorialFinished", 41}}, true},
        {"version 2 unchanged",
         {{"Version", 2}, {"TutorialFinished", 41}, {"A1", 12}},
         {{"Version", 2}, {"TutorialFinished", 41}, {"A1", 12}},
         false},
        {"old with A3 keeps A1",
         {{"A1", 20}, {"A3", 4}},
         {{"A1", 20}, {"A3", 4}, {"Version", 2}, {"TutorialFinished", 41}},
         true},
        {"old with A3, A1 at 38",
         {{"A1", 38}, {"A3", 4}, {"Version", 1}},
         {{"A1", 41}, {"A3", 4}, {"Version", 2}, {"TutorialFinished", 41}},
         true},
        {"finished step stored as A1",
         {{"A1", 30}, {"TutorialFinished", 30}, {"Version", 2}},
         {{"A1", 41}, {"Version", 2}, {"TutorialFinished", 41}},
         true},
        {"finished step other than A1",
         {{"A1", 30}, {"TutorialFinished", 12}, {"Version", 2}},
         {{"A1", 30}, {"TutorialFinished", 12}, {"Version", 2}},
         false},
        {"no A1", {{"B1", 3}}, {{"B1", 3}}, false},
    };
    for (const CorrectionCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The order matters: the old store has to go and the file has to be in place before
        // loadScene, or the corrections would not see it.
        restartEngine();
        writeFile(c.file);
        const std::string before = read(kFile);
        loadScene();
        EXPECT_EQ(settings().entries(), c.loaded);
        EXPECT_FALSE(settings().HasChanges());
        if (c.rewritten)
            EXPECT_EQ(fileEntries(), c.loaded);
        else
            EXPECT_EQ(read(kFile), before) << "creation wrote nothing";
    }
}

TEST_F(TutorialSettingsTest, WithoutAFileEverythingReadsAsZeroAndNothingIsWritten)
{
    EXPECT_EQ(settings().GetInt("A1"), 0);
    // A default given by the caller replaces the usual zero.
    EXPECT_EQ(settings().GetInt("PrestigeAvailable", 5), 5);
    EXPECT_FALSE(settings().HasKey("A1"));
    EXPECT_FALSE(exists(kFile));
    // Nothing has changed, so no file is created, not even one with just the fixed entries.
    EXPECT_EQ(settings().Save(false), SaveWriteStatus::Unchanged);
    EXPECT_FALSE(exists(kFile));
}

TEST_F(TutorialSettingsTest, OnlyRealChangesMarkTheStore)
{
    settings().SetInt("SetTutPanel", 1);
    EXPECT_TRUE(settings().HasChanges());
    // Saving clears the mark, so the checks that follow show the effect of each call by itself.
    ASSERT_EQ(settings().Save(false), SaveWriteStatus::Written);
    EXPECT_FALSE(settings().HasChanges());
    settings().SetInt("SetTutPanel", 1);
    EXPECT_FALSE(settings().HasChanges()) << "the same value";
    settings().DeleteKey("NeverThere");
    EXPECT_FALSE(settings().HasChanges());
    settings().DeleteKey("SetTutPanel");
    EXPECT_TRUE(settings().HasChanges());
    settings().SetInt("B2", 3);
    settings().SetInt("B2", 4);
    EXPECT_EQ(settings().GetInt("B2"), 4);
}

TEST_F(TutorialSettingsTest, EveryWriteHoldsVersionTwoAndTutorialFinished41AsAnObjectOfIntegers)
{
    // These values are wrong on purpose. The write replaces them with 2 and 41, in the file and
    // also in memory, as GetInt shows below.
    settings().SetInt("Version", 7);
    settings().SetInt("TutorialFinished", 3);
    settings().SetInt("A1", 41);
    ASSERT_EQ(settings().Save(false), SaveWriteStatus::Written);
    EXPECT_EQ(fileEntries(), (Entries{{"A1", 41}, {"TutorialFinished", 41}, {"Version", 2}}));
    EXPECT_EQ(settings().GetInt("Version"), 2);
    const std::string text = decipher(kFile);
    // Fixes the exact layout: names in sorted order, an indent of two spaces and a line break at
    // the end.
    EXPECT_EQ(text, "{\n  \"A1\": 41,\n  \"TutorialFinished\": 41,\n  \"Version\": 2\n}\n");
    EXPECT_FALSE(exists("TutorialSettings.json"));
}

TEST_F(TutorialSettingsTest, TheStoreOutlivesSceneChangesAndReadsBackInTheNextRun)
{
    TutorialSettings* first = &settings();
    settings().SetInt("ChicagoUnlocked", 1);
    // The change has not been saved yet, so it survives only if the same store object lives on
    // into the new scene.
    loadScene();
    EXPECT_EQ(&settings(), first);
    EXPECT_EQ(settings().Save(false), SaveWriteStatus::Written) << "through the new scene's save component";
    restartGame();
    EXPECT_EQ(settings().GetInt("ChicagoUnlocked"), 1);
}

TEST_F(TutorialSettingsTest, ReloadReadsTheFileAgain)
{
    settings().SetInt("A2", 5);
    settings().Save(true);
    // Changed behind the store's back. After Reload, TutorialFinished, which the earlier write had
    // added, is gone: the entries are replaced, not merged.
    writeFile({{"A2", 9}, {"Version", 2}});
    settings().Reload();
    EXPECT_EQ(settings().entries(), (Entries{{"A2", 9}, {"Version", 2}}));
}

TEST_F(TutorialSettingsTest, OldPlainPreferencesMoveIntoTheStoreOnce)
{
    restartEngine();
    // The old preferences have to exist before loadScene, since they are taken over when the store
    // is created.
    PlayerPrefs::SetInt("ActiveTutorial", 3);
    PlayerPrefs::SetInt("NumberOfBoughtPackages", 2);
    PlayerPrefs::SetString("ChicagoBought", "1"); // not an integer: stays where it is
    // Moves over as 5 and then becomes 41, because the result has neither a version nor A3 and is
    // corrected like an older file.
    PlayerPrefs::SetInt("A1", 5);
    PlayerPrefs::SetInt("B1", 1);
    // For B1 the value under Tutorials_B1 wins, giving 17 and not 1. D1 has no such partner and
    // becomes 0.
    PlayerPrefs::SetInt("Tutorials_B1", 17);
    PlayerPrefs::SetInt("D1", 1);
    loadScene();
    EXPECT_EQ(settings().entries(), (Entries{{"A1", 41},
                                             {"ActiveTutorial", 3},
                                             {"B1", 17},
                                             {"D1", 0},
                                             {"NumberOfBoughtPackages", 2},
                                             {"TutorialFinished", 41},
                                             {"Version", 2}}));
    EXPECT_EQ(fileEntries(), settings().entries());
    // The moved names are deleted, so a later start cannot bring the old values back over newer
    // progress.
    for (const char* moved : {"ActiveTutorial", "NumberOfBoughtPackages", "A1", "B1", "D1"})
        EXPECT_FALSE(PlayerPrefs::HasKey(moved)) << moved;
    EXPECT_TRUE(PlayerPrefs::HasKey("ChicagoBought"));
}

TEST_F(TutorialSettingsTest, AWriteWhileSavingIsStoppedIsDroppedAndMadeUpLater)
{
    settings().SetInt("PrestigeAvailable", 1);
    // The flag is static and applies to all saving, so it has to be lowered again within the test.
    SaveLoadManager::STOP_SAVING() = true;
    EXPECT_EQ(settings().Save(false), SaveWriteStatus::Stopped);
    EXPECT_FALSE(exists(kFile));
    // A stopped save keeps the mark. Without it the next Save would answer Unchanged and the value
    // would never reach the file.
    EXPECT_TRUE(settings().HasChanges());
    SaveLoadManager::STOP_SAVING() = false;
    EXPECT_EQ(settings().Save(false), SaveWriteStatus::Written);
    EXPECT_EQ(fileEntries().at("PrestigeAvailable"), 1);
}

TEST_F(TutorialSettingsTest, ADamagedFileLeavesTheStoreEmptyAndIsKeptAside)
{
    restartEngine();
    // Deciphers well and is valid JSON, but the value is a text where an integer is required, so
    // the whole file is refused.
    write(kFile, encipher("{\"A1\": \"twelve\"}"));
    loadScene();
    // No version or finished step is added to the empty store, and the refused file stays
    // available under the .bad name.
    EXPECT_TRUE(settings().entries().empty());
    EXPECT_TRUE(exists("TutorialSettings.dat.bad"));
    EXPECT_TRUE(log.contains("TutorialSettings.dat cannot be read", engine::LogLevel::Error));
}
} // namespace
