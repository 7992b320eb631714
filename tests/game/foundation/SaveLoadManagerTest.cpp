/*
 * Checks how SaveLoadManager names, writes, reads and deletes save files, and how it bundles them
 * into one text. Each file type has a plain .json name and an enciphered .dat twin; a manager that
 * has woken writes the twin, and reading prefers it over the plain file. The fixture's helpers
 * place and inspect files directly on disk, so the manager is checked against real contents and
 * not against its own view. The last tests pin the exact JSON text of the records themselves.
 */
#include "SaveStoreFixture.h"

#include "engine/core/AtomicFile.h"
#include "game/foundation/IMapController.h"
#include "game/foundation/SceneInfo.h"

namespace
{
using FileType = SaveLoadManager::FileType;
using engine::LogLevel;

// A small record of the kind owners save: a text, a number and a list.
struct CardRecord
{
    std::string name;
    int32_t level = 0;
    std::vector<int32_t> slots;
    // The members listed here become the JSON members, and the bundle test expects them in this
    // order. A member left out of the list would not be saved.
    RAVELWICK_RECORD(CardRecord, name, level, slots)
};

class SaveLoadManagerTest : public SaveStoreFixture
{
};

// Names and paths.

struct PathCase
{
    FileType type;
    const char* fileName;
};

TEST_F(SaveLoadManagerTest, EveryFileTypeHasItsFileNameInTheDataFolder)
{
    const std::vector<PathCase> cases{
        {FileType::Game, "Game_save.json"},
        {FileType::EventData, "EventData.json"},
        {FileType::CardList, "CardList.json"},
        {FileType::TutorialSettings, "TutorialSettings.json"},
        {FileType::Skilltree, "Skilltree.json"},
        {FileType::ShopItems, "ShopItems.json"},
        {FileType::EventTracking, "EventTracking.json"},
        {FileType::PosterCards, "PosterCards.json"},
        {FileType::Player, "PlayerProfile.json"},
        {FileType::QuestCounter, "QuestCounter.json"},
        {FileType::FriendRequests, "FriendRequests.json"},
        {FileType::A1, "Scene_A1_save.json"},
        {FileType::C3, "Scene_C3_save.json"},
        {FileType::F4, "Scene_F4_save.json"},
    };
    for (const PathCase& c : cases)
    {
        EXPECT_EQ(saves().getPathFromFileType(c.type), file(c.fileName).string()) << c.fileName;
        // Builds the expected twin name by replacing the five characters of ".json":
        // "Game_save.json" becomes "Game_save.dat".
        const std::string twin = std::string(c.fileName).replace(std::string(c.fileName).find(".json"), 5, ".dat");
        EXPECT_EQ(SaveLoadManager::getEncryptedPathName(file(c.fileName).string()), file(twin).string());
    }
    EXPECT_EQ(saves().getJsonScenePath(""), "");
    EXPECT_EQ(saves().getJsonScenePath(), "") << "no business scene is open";
    // Only the ending changes, so a folder that itself has ".json" in its name is left alone.
    EXPECT_EQ(SaveLoadManager::getEncryptedPathName("/a.json/b.json"), "/a.json/b.dat") << "the name's only";
}

TEST_F(SaveLoadManagerTest, UndefinedHasNoPathAndSaysSo)
{
    EXPECT_EQ(saves().getPathFromFileType(FileType::Undefined), "");
    // Without a path a read counts as missing, while a write has a status of its own, so a caller
    // can tell it from a failed write.
    EXPECT_EQ(saves().LoadJSon(FileType::Undefined).status, SaveReadStatus::Missing);
    EXPECT_EQ(saves().SaveJSon(FileType::Undefined, "{}"), SaveWriteStatus::NoPath);
    EXPECT_FALSE(saves().JsonOrEncryptedFileExists(FileType::Undefined));
    EXPECT_EQ(log.count(LogLevel::Error), 4u) << "each of the four asks says so";
    EXPECT_TRUE(log.contains("Cannot retrieve path from FileType.Undefined", LogLevel::Error));
}

TEST_F(SaveLoadManagerTest, FileTypeFromSceneIdTakesExactNamesOnly)
{
    // The accepted texts are the names of the types and not those of the files: "Player" is found,
    // "PlayerProfile" is not. Case and surrounding spaces count, and whatever does not match gives
    // Undefined.
    const std::vector<std::pair<std::string, FileType>> cases{{"A1", FileType::A1},
                                                              {"F4", FileType::F4},
                                                              {"C2", FileType::C2},
                                                              {"Game", FileType::Game},
                                                              {"Player", FileType::Player},
                                                              {"", FileType::Undefined},
                                                              {"a1", FileType::Undefined},
                                                              {"A5", FileType::Undefined},
                                                              {"G1", FileType::Undefined},
                                                              {" A1", FileType::Undefined},
                                                              {"A1 ", FileType::Undefined},
                                                              {"Scene_A1", FileType::Undefined},
                                                              {"Game_save", FileType::Undefined},
                                                              {"PlayerProfile", FileType::Undefined}};
    for (const auto& [text, type] : cases)
        EXPECT_EQ(SaveLoadManager::getFileTypeFromSceneId(text), type) << "'" << text << "'";
    // Pins the number as well as the name, so adding a type ahead of A1 fails here.
    EXPECT_EQ(static_cast<int>(SaveLoadManager::getFileTypeFromSceneId("A1")), 12);
}

TEST_F(SaveLoadManagerTest, SceneIdFromFileNameFindsTheFirstSceneIdPattern)
{
    // A match needs "Scene_", a capital letter, a single digit and another underscore.
    // "Scene_A12_save" fails at its second digit and "Scene_A1" for want of the last underscore.
    // In "Scene_/Scene_B2_save.dat" the first "Scene_" has no id behind it, so the search goes on
    // to B2.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{{"/data/Scene_A1_save.json", "A1"},
                                                                                {"Scene_/Scene_B2_save.dat", "B2"},
                                                                                {"Scene_F4_", "F4"},
                                                                                {"Game_save.json", std::nullopt},
                                                                                {"Scene_a1_save", std::nullopt},
                                                                                {"Scene_A1", std::nullopt},
                                                                                {"Scene_A12_save", std::nullopt},
                                                                                {"", std::nullopt}};
    for (const auto& [text, id] : cases)
        EXPECT_EQ(SaveLoadManager::getSceneIdFromFileName(text), id) << text;
}

// Reading and writing.

TEST_F(SaveLoadManagerTest, TheTwinIsReadBeforeThePlainFile)
{
    // The two files hold different names, so the result tells which one was read.
    write("CardList.json", R"({"name": "plain"})");
    write("CardList.dat", encipher(R"({"name": "twin"})"));
    SaveFileText text = saves().LoadJSon(FileType::CardList);
    ASSERT_TRUE(text.loaded());
    EXPECT_EQ(text.text, R"({"name": "twin"})");
    // The manager remembers the deciphered text, not the Base64 from the file.
    EXPECT_EQ(saves().lastJSonStringLoaded, R"({"name": "twin"})");
    EXPECT_EQ(saves().LoadFromJSon<CardRecord>(FileType::CardList).record.name, "twin");

    // With the twin gone the same call falls back to the plain file.
    std::filesystem::remove(file("CardList.dat"));
    EXPECT_EQ(saves().LoadFromJSon<CardRecord>(FileType::CardList).record.name, "plain");
}

TEST_F(SaveLoadManagerTest, AWriteLeavesAnOldPlainFileUntilDeleteRemovesBoth)
{
    write("Skilltree.json", R"({"name": "old"})");
    ASSERT_EQ(saves().SaveToJSon(FileType::Skilltree, CardRecord{"new", 2, {}}), SaveWriteStatus::Written);
    // The old plain file may stay because the newer twin is read first.
    EXPECT_EQ(read("Skilltree.json"), R"({"name": "old"})");
    // Searches for the quoted value alone, so the check does not depend on the spacing of the
    // JSON.
    EXPECT_NE(decipher("Skilltree.dat").find("\"new\""), std::string::npos);
    // The temporary file used while writing must be gone once the write has succeeded.
    EXPECT_FALSE(exists("Skilltree.dat.tmp"));

    saves().DeleteFileType(FileType::Skilltree);
    // Both must go: if the twin alone were deleted, the next load would find the old plain file
    // and bring back outdated data.
    EXPECT_FALSE(exists("Skilltree.json"));
    EXPECT_FALSE(exists("Skilltree.dat"));
    EXPECT_FALSE(saves().JsonOrEncryptedFileExists(FileType::Skilltree));
}

TEST_F(SaveLoadManagerTest, BeforeItsWakeAManagerWritesPlainText)
{
    engine::GameObject& holder = engine->scenes().activeScene()->createRoot("Sleeping");
    // The object is made inactive before the component is added, so the component does not wake
    // and its _encryptFile stays false.
    holder.setActive(false);
    SaveLoadManager& sleeping = holder.addComponent<SaveLoadManager>();
    ASSERT_FALSE(sleeping._encryptFile);
    EXPECT_TRUE(saves()._encryptFile) << "the scene's manager has woken";

    ASSERT_EQ(sleeping.SaveJSon(FileType::ShopItems, "{\"a\": 1}"), SaveWriteStatus::Written);
    EXPECT_EQ(read("ShopItems.json"), "{\"a\": 1}");
    EXPECT_FALSE(exists("ShopItems.dat"));
    // The woken manager can read this file because no twin exists beside it.
    EXPECT_EQ(saves().LoadJSon(FileType::ShopItems).text, "{\"a\": 1}");
}

TEST_F(SaveLoadManagerTest, DeleteAllSceneFilesTakesTheSceneOrderList)
{
    // C1 and Game are written too, as files that must survive the deletion.
    for (FileType type : {FileType::A1, FileType::B1, FileType::F4, FileType::C1, FileType::Game})
        saves().SaveJSon(type, "{}");
    // Placed as plain text, so the test also covers a scene that has no twin.
    write("Scene_D3_save.json", "{}");
    saves().DeleteAllSceneFiles();
    for (const char* gone : {"Scene_A1_save.dat", "Scene_B1_save.dat", "Scene_F4_save.dat", "Scene_D3_save.json"})
        EXPECT_FALSE(exists(gone)) << gone;
    EXPECT_TRUE(exists("Scene_C1_save.dat")) << "C1 is no business scene";
    EXPECT_TRUE(exists("Game_save.dat"));
    EXPECT_EQ(IMapController::businessSceneIds().size(), 20u);
}

TEST_F(SaveLoadManagerTest, StopSavingDropsEveryWrite)
{
    // The switch is static and so shared by all managers. It has to be set back, or later saves in
    // the same process would be dropped as well.
    SaveLoadManager::STOP_SAVING() = true;
    EXPECT_EQ(saves().SaveJSon(FileType::Game, "{}"), SaveWriteStatus::Stopped);
    EXPECT_EQ(saves().SaveToJSon(FileType::CardList, CardRecord{}), SaveWriteStatus::Stopped);
    EXPECT_FALSE(exists("Game_save.dat"));
    EXPECT_FALSE(exists("CardList.dat"));
    SaveLoadManager::STOP_SAVING() = false;
    EXPECT_EQ(saves().SaveJSon(FileType::Game, "{}"), SaveWriteStatus::Written);
    EXPECT_TRUE(exists("Game_save.dat"));
}

// Every file type, written into an empty data folder, reads back from its twin after a restart.
TEST_F(SaveLoadManagerTest, EveryFileTypeRoundTripsThroughItsTwinOnly)
{
    std::vector<std::string> expectedFiles;
    for (int value = 1; value <= static_cast<int>(SaveFileTypes::kLast); ++value)
    {
        const auto type = static_cast<FileType>(value);
        // Every record carries its own number, so two types sharing a file would show: for 3 it is
        // "file 3", level 3 and slots 3 and -3.
        CardRecord record{"file " + std::to_string(value), value, {value, -value}};
        ASSERT_EQ(saves().SaveToJSon(type, record), SaveWriteStatus::Written) << value;
        expectedFiles.push_back(SaveLoadManager::getEncryptedPathName(
            std::filesystem::path(saves().getPathFromFileType(type)).filename().string()));
    }
    // The records are read back by a game started anew, so they must come from disk and not from
    // memory.
    restartGame();
    std::vector<std::string> files = filesInDataFolder();
    // The preferences file belongs to the engine and is not a save, so it is taken out before the
    // comparison.
    std::erase(files, engine::Engine::kPreferencesFile);
    // The two lists are compared element by element, and the expected names were gathered in type
    // order.
    std::sort(expectedFiles.begin(), expectedFiles.end());
    EXPECT_EQ(files, expectedFiles) << "only twins are written";
    for (int value = 1; value <= static_cast<int>(SaveFileTypes::kLast); ++value)
    {
        SaveFileRecord<CardRecord> loaded = saves().LoadFromJSon<CardRecord>(static_cast<FileType>(value));
        ASSERT_TRUE(loaded.loaded()) << value;
        EXPECT_EQ(loaded.record.name, "file " + std::to_string(value));
        EXPECT_EQ(loaded.record.level, value);
        EXPECT_EQ(loaded.record.slots, (std::vector<int32_t>{value, -value}));
    }
}

TEST_F(SaveLoadManagerTest, AWriteKilledHalfWayKeepsThePreviousFile)
{
    ASSERT_EQ(saves().SaveToJSon(FileType::Game, CardRecord{"before", 1, {}}), SaveWriteStatus::Written);
    const std::string twin = file("Game_save.dat").string();
    // The process dies while the next save is being written: a torn temporary file stays behind.
    const std::string next = encipher(platform::JsonRecord::write(CardRecord{"after", 2, {}}));
    // Half of the enciphered text is put under the temporary name. The file under the real name is
    // untouched, just as when a process ends before the finished file takes its place.
    write(engine::AtomicFile::temporaryFor(twin).filename().string(), next.substr(0, next.size() / 2));
    restartGame();
    SaveFileRecord<CardRecord> loaded = saves().LoadFromJSon<CardRecord>(FileType::Game);
    ASSERT_TRUE(loaded.loaded());
    EXPECT_EQ(loaded.record.name, "before");
    // The next save goes through in spite of the leftover.
    ASSERT_EQ(saves().SaveToJSon(FileType::Game, CardRecord{"after", 2, {}}), SaveWriteStatus::Written);
    EXPECT_EQ(saves().LoadFromJSon<CardRecord>(FileType::Game).record.name, "after");
}

struct DamageCase
{
    const char* name;
    std::string content;
};

TEST_F(SaveLoadManagerTest, ADamagedTwinIsKeptAsideAndReportedNotThrown)
{
    const auto otherKey = *platform::Aes128Key::fromPassPhrase("another pass phrase of the game");
    // The cases fail at different stages: decoding the Base64, deciphering, parsing the JSON and
    // filling the record. Ten characters of Base64 hold at most seven bytes, less than one AES
    // block of sixteen.
    const std::vector<DamageCase> cases{
        {"not Base64", "this is not base64 at all!"},
        {"cut short", encipher(R"({"name": "x"})").substr(0, 10)},
        {"another key", platform::Aes128Ecb::encryptToBase64(otherKey, R"({"name": "x"})")},
        {"not JSON", encipher("name = x")},
        {"wrong member type", encipher(R"({"name": 5})")},
    };
    for (const DamageCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // An intact plain file lies beside the damaged twin. Falling back to it would silently
        // bring back old progress, so the load must report the damage instead.
        write("CardList.json", R"({"name": "stale plain"})");
        write("CardList.dat", c.content);
        // Removes what the previous case set aside, so the check below sees this case's file.
        std::filesystem::remove(file("CardList.dat.bad"));
        log.clear();

        SaveFileRecord<CardRecord> loaded = saves().LoadFromJSon<CardRecord>(FileType::CardList);
        EXPECT_EQ(loaded.status, SaveReadStatus::Damaged);
        EXPECT_FALSE(loaded.error.empty());
        EXPECT_EQ(loaded.record.name, "") << "defaults, not the stale plain file";
        // The file is kept exactly as it was found, so that nothing that might still be rescued is
        // lost.
        EXPECT_EQ(read("CardList.dat.bad"), c.content);
        EXPECT_FALSE(exists("CardList.dat")) << "moved aside, so that no later write can destroy it";
        EXPECT_TRUE(log.contains("CardList.dat cannot be read", LogLevel::Error));
        EXPECT_TRUE(log.contains("CardList.dat.bad", LogLevel::Error));
    }
    // The next save makes a new twin; the damaged one stays for rescue.
    ASSERT_EQ(saves().SaveToJSon(FileType::CardList, CardRecord{"fresh", 0, {}}), SaveWriteStatus::Written);
    EXPECT_EQ(saves().LoadFromJSon<CardRecord>(FileType::CardList).record.name, "fresh");
    // Saving again must not touch the file that was set aside.
    EXPECT_TRUE(exists("CardList.dat.bad"));
}

TEST_F(SaveLoadManagerTest, AMissingFileIsNotAnError)
{
    SaveFileRecord<CardRecord> loaded = saves().LoadFromJSon<CardRecord>(FileType::Player);
    // A first start has no files, so missing is a normal state: defaults, an empty error text and
    // no log entry, unlike Damaged.
    EXPECT_EQ(loaded.status, SaveReadStatus::Missing);
    EXPECT_TRUE(loaded.error.empty());
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
    // Asking for a file must not create one.
    EXPECT_EQ(filesInDataFolder(), std::vector<std::string>{});
}

// The upload bundle.

TEST_F(SaveLoadManagerTest, TheBundleOfNoFilesIsTwoBrackets)
{
    EXPECT_EQ(saves().createAllJSonsString(), "[]");
}

TEST_F(SaveLoadManagerTest, TheBundleHoldsEveryReadableFileInTypeOrderWithoutWhiteSpace)
{
    // A1 is saved before Game but comes last in the bundle, which shows that the type and not the
    // time of writing sets the order.
    saves().SaveToJSon(FileType::A1, CardRecord{"scene", 1, {1, 2}});
    // White space inside a string is data and must survive. The tab and the line break appear in
    // the bundle as the escapes \t and \n, while the spaces stay as they are.
    saves().SaveToJSon(FileType::Game, CardRecord{"  two  spaces\tand tab\n", 0, {}});
    // A plain file without a twin is bundled too, stripped of the white space between its members.
    write("PlayerProfile.json", "{\n  \"plain\" : true\n}\n");
    write("CardList.dat", "damaged");
    // This one deciphers correctly but holds JSON that breaks off, whereas the file above cannot
    // even be deciphered. Both are left out and the rest of the bundle stays valid.
    write("Skilltree.dat", encipher("{\"cut\": "));
    EXPECT_EQ(saves().createAllJSonsString(), R"([{"Game":{"name":"  two  spaces\tand tab\n","level":0,"slots":[]}},)"
                                              R"({"Player":{"plain":true}},)"
                                              R"({"A1":{"name":"scene","level":1,"slots":[1,2]}}])");
    // Bundling treats damage as an ordinary load does: the file is moved aside and an error is
    // logged.
    EXPECT_TRUE(exists("Skilltree.dat.bad"));
    EXPECT_TRUE(log.contains("CardList.dat cannot be read", LogLevel::Error));
    EXPECT_TRUE(log.contains("Skilltree.dat cannot be read", LogLevel::Error));
}

// Records.

TEST_F(SaveLoadManagerTest, SceneInfoIsWrittenWithItsMembersInDeclarationOrder)
{
    SceneInfo info;
    info.SceneId = "B2";
    // Written as two members, the short text "1.2K" and the full value 1234.0, so the rounding in
    // the text costs no precision.
    info.IdleCash = IdleNumber(1234);
    info.PrestigeCounter = 3;
    info.NumUnlockedFloors = 7;
    // This constructor sets amount to 1 and factor to 2, as the expected text shows; a default
    // BoostInfo has factor 0.
    info.X2Boost = BoostInfo("x2");
    info.X2Boost.startTimeTicksOfFirstBoost = 638000000000000000;
    // 1.5 has an exact float value, so its text does not depend on rounding.
    info.X2Boost.durationInSeconds = 1.5f;
    info.BlockadeStartTimeTicks = 5;
    info.BlockadeVideoTimeTicks = 6;
    info.BlockadeVideoWaitTimeTicks = 7;
    info.BlockadeVideosWatched = 2;
    info.BlockadeThisIdle = -6;
    info.BlockadeStage = 1;
    // The whole text is compared, so renaming, moving or adding a member fails here. Renaming one
    // would also make older files lose that value, since a member not found keeps its default.
    EXPECT_EQ(platform::JsonRecord::writeCompact(info),
              R"({"SceneId":"B2","IdleCash":{"stringRepresentation":"1.2K","value":1234.0},"PrestigeCounter":3,)"
              R"("NumUnlockedFloors":7,"X2Boost":{"name":"x2","amount":1,"factor":2,"durationInSeconds":1.5,)"
              R"("startTimeTicksOfFirstBoost":638000000000000000,"totalBoostTimeInSeconds":0.0},)"
              R"("BlockadeStartTimeTicks":5,"BlockadeVideoTimeTicks":6,"BlockadeVideoWaitTimeTicks":7,)"
              R"("BlockadeVideosWatched":2,"BlockadeThisIdle":-6,"BlockadeStage":1})");

    // Stores a list instead of a single record, so the outermost JSON value is an array.
    saves().SaveToJSon(FileType::Game, std::vector<SceneInfo>{info});
    SaveFileRecord<std::vector<SceneInfo>> loaded = saves().LoadFromJSon<std::vector<SceneInfo>>(FileType::Game);
    ASSERT_TRUE(loaded.loaded());
    ASSERT_EQ(loaded.record.size(), 1u);
    // Comparing the written texts covers all saved members at once, without a comparison operator
    // for SceneInfo.
    EXPECT_EQ(platform::JsonRecord::write(loaded.record[0]), platform::JsonRecord::write(info));
}

TEST_F(SaveLoadManagerTest, ALoadedNumberKeepsItsSavedTextAndMissingMembersKeepDefaults)
{
    SceneInfo info;
    // The unknown member is skipped without failing the read, and members absent from the text
    // keep the values they had.
    ASSERT_TRUE(platform::JsonRecord::read(
        R"({"IdleCash": {"stringRepresentation": "12.3K", "value": 12345}, "unknown": 1})", info));
    EXPECT_EQ(info.IdleCash.ToString(), "12.3K");
    EXPECT_EQ(info.IdleCash.getValue(), 12345);
    EXPECT_EQ(info.SceneId, "");
    EXPECT_EQ(info.X2Boost.factor, 0);

    IdleNumber number;
    // Formatting 2 could never give this text, so finding it again proves that loading keeps the
    // saved text instead of making a new one.
    ASSERT_TRUE(platform::JsonRecord::read(R"({"stringRepresentation": "as saved", "value": 2})", number));
    EXPECT_EQ(number.ToString(), "as saved");
    // Setting a value rebuilds the text even when the number stays the same.
    number.SetValue(2);
    EXPECT_EQ(number.ToString(), "2");
}
} // namespace
