// The game binary started on data folders where a save file is damaged, holds hostile values, or
// has a folder, a named pipe or a link in its place or in the place of the fixed temporary name
// that older builds wrote through, as a tester leaves them on a device. Every run must end on its
// own within the wall-time limit, load what is good and keep aside what is not.
#include "GameProcess.h"
#include "SavesFolder.h"
#include "support/CasePrinter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

namespace
{
using apptest::GameRun;
using apptest::SavesFolder;
using nlohmann::json;
using Kind = std::filesystem::file_type;

constexpr const char* kGame = "Game_save.dat";
constexpr const char* kScene = "Scene_A1_save.dat";
constexpr const char* kTutorial = "TutorialSettings.dat";
constexpr const char* kPrefs = "prefs.json";
// The four files that SetUp marks and expectMarked checks by default. markPointer, mark and
// fileName branch on the first three names and treat whatever is left as the preferences, so
// another entry here needs a branch of its own in each of them.
const std::vector<std::string> kFiles{kGame, kScene, kTutorial, kPrefs};

// Game seconds of every run: the start scene, the move into A1 and several seconds there, ended by
// the quit that writes every file.
constexpr double kRunSeconds = 8.0;

// Marks written into both generations of each file after the seed run: values no first start
// gives, so a run that read the file (or its previous generation) keeps them and one that started
// that file afresh loses them.
constexpr double kMarkedCash = 4242.0;
// Lies between 0 and kHighestFloorLevel, so the load has no cause to change it, and differs from
// kFirstStartLevel, so a fresh start shows.
constexpr int kMarkedLevel = 7;
constexpr int kMark = 77;
constexpr const char* kMarkKey = "HostileMark";
// The first start's boss money (20) and floor level (0).
constexpr double kFirstStartBossMoney = 20.0;
constexpr int kFirstStartLevel = 0;
// The highest levels: 800 floor levels, 2400 of the elevator and the base, counted from 0.
constexpr int kHighestFloorLevel = 799;
constexpr int kHighestLiftLevel = 2399;
// A business building has 30 floors.
constexpr size_t kFloorObjects = 30;
constexpr const char* kVictimText = "a file of the player's own, outside the data folder";

// Names a nested value in one string: /savedHellIdles/0/idleLevel goes through the member
// savedHellIdles, its entry 0 and that entry's idleLevel. The json_pointer constructor is
// explicit, hence this short form.
json::json_pointer at(const std::string& pointer)
{
    return json::json_pointer(pointer);
}

// Where mark puts each file's value and marked looks for it. The preferences wrap a value in an
// object, here under i for an integer, so their path goes one step deeper than the tutorial's.
const char* markPointer(const std::string& name)
{
    if (name == kGame)
        return "/savedCashMoney/value";
    if (name == kScene)
        return "/savedHellIdles/0/idleLevel";
    return name == kTutorial ? "/HostileMark" : "/HostileMark/i";
}

// Changes one value and leaves the rest of the record as the seed run wrote it. The cash object is
// replaced whole, while the floor level is set inside the existing first entry of savedHellIdles.
// The path each branch writes has to match markPointer.
void mark(const std::string& name, json& record)
{
    if (name == kGame)
        record["savedCashMoney"] = {{"stringRepresentation", ""}, {"value", kMarkedCash}};
    else if (name == kScene)
        record[at("/savedHellIdles/0/idleLevel")] = kMarkedLevel;
    else if (name == kTutorial)
        record[kMarkKey] = kMark;
    else
        record[kMarkKey] = {{"i", kMark}};
}

/// Whether the record holds its file's mark (cash may only have grown during the run).
bool marked(const std::string& name, const json& record)
{
    // Answers false for a list or another non-object, and for a record without the path. The path
    // has to be tested before the lookup below, which on a const record cannot create a missing
    // member.
    if (!record.is_object() || !record.contains(at(markPointer(name))))
        return false;
    const json& value = record[at(markPointer(name))];
    // A lower bound, as income adds to the cash while the run lasts: 4300 counts as marked, the
    // smaller sum of a fresh start does not.
    if (name == kGame)
        return value.is_number() && value.get<double>() >= kMarkedCash;
    return value == (name == kScene ? kMarkedLevel : kMark);
}

std::string readText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Looks at the entry itself and does not follow a link, so a symlink reports as one even when its
// target is a regular file or missing. A path where nothing stands gives not_found and so fails a
// comparison with a planted kind.
Kind kindAt(const std::filesystem::path& path)
{
    return std::filesystem::symlink_status(path).type();
}

void expectMarked(const SavesFolder& folder, const std::vector<std::string>& names = kFiles)
{
    for (const std::string& name : names)
        EXPECT_TRUE(marked(name, folder.read(name))) << name << " lost what the player had: " << folder.read(name);
}

std::vector<std::string> allBut(const std::string& name)
{
    std::vector<std::string> rest;
    for (const std::string& file : kFiles)
        if (file != name)
            rest.push_back(file);
    return rest;
}

/// A folder, a named pipe or a link to the player's own file outside the data folder.
void plant(const SavesFolder& folder, const std::string& name, Kind kind)
{
    // Any kind besides directory and fifo ends up as a link. Its target is the file SetUp writes
    // outside the data folder, whose text the test compares after the run.
    if (kind == Kind::directory)
        folder.replaceWithFolder(name);
    else if (kind == Kind::fifo)
        folder.replaceWithPipe(name);
    else
        folder.replaceWithLink(name, folder.outside("victim"));
}

std::string kindName(Kind kind)
{
    return kind == Kind::directory ? "Folder" : kind == Kind::fifo ? "Pipe" : "Link";
}

// GoogleTest accepts only letters, digits and underscores in a parameter name, so the dot of
// Game_save.dat must not reach it. Joined with kindName this gives names such as GameSaveIsFolder
// or PreferencesTemporaryIsPipe.
std::string fileName(const std::string& name)
{
    if (name == kGame)
        return "GameSave";
    if (name == kScene)
        return "SceneSave";
    return name == kTutorial ? "TutorialStore" : "Preferences";
}

// One row of the suite. `damage` runs on a folder that already holds marked files in both
// generations; `expect` runs after the second game run and sees the files that run left and its
// output. Both are called long after the function that built them has returned, so they must
// capture by value.
struct HostileCase
{
    std::string name;
    std::function<void(SavesFolder&)> damage;
    std::function<void(const SavesFolder&, const GameRun&)> expect;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HostileCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const HostileCase& c, std::ostream* out)
{
    testsupport::printCase(out, c.name);
}

// Each case gets a fresh fixture and so a SavesFolder of its own, filled by a real first run and
// not from a stored sample. That keeps the files in whatever shape the binary under test writes.
class HostileSavesTest : public ::testing::TestWithParam<HostileCase>
{
protected:
    void SetUp() override
    {
        const GameRun seed = folder.runGame(kRunSeconds);
        ASSERT_TRUE(seed.clean()) << seed.describe();
        for (const std::string& name : kFiles)
        {
            json record = folder.read(name);
            ASSERT_TRUE(record.is_object()) << name << " was not written by the seed run";
            mark(name, record);
            folder.write(name, record);
            // The previous generation gets the same mark as the file itself. A case that spoils
            // only the file can then expect the mark back from here, and a case that wants a fresh
            // start must spoil or remove both.
            folder.write(SavesFolder::previous(name), record);
        }
        std::ofstream(folder.outside("victim")) << kVictimText;
    }

    SavesFolder folder;
};

// The order matters: the damage is done on the seeded folder, then a run as long as the seed reads
// and rewrites it, and only a run that ended with status 0 has its files judged by the case's own
// `expect`. The checks in between hold for all cases.
TEST_P(HostileSavesTest, TheRunEndsOnItsOwnLoadsWhatIsGoodAndKeepsAsideWhatIsNot)
{
    GetParam().damage(folder);
    const GameRun run = folder.runGame(kRunSeconds);
    ASSERT_TRUE(run.clean()) << run.describe();
    EXPECT_LE(run.linesWith("could not be written"), 1u) << run.describe();
    // A failure repeated every frame would fill hundreds of lines.
    EXPECT_LT(run.linesWith("[error]"), 12u) << run.describe();
    EXPECT_EQ(readText(folder.outside("victim")), kVictimText) << "a write went through a link";
    GetParam().expect(folder, run);
}

// Something in the file's place: it is kept aside and the previous generation read.
std::vector<HostileCase> misplacedFiles()
{
    // Four files times three kinds make 12 cases. The lambdas copy name and kind, as the loop
    // variables are gone when the cases run.
    std::vector<HostileCase> cases;
    for (const std::string& name : kFiles)
        for (Kind kind : {Kind::directory, Kind::fifo, Kind::symlink})
            cases.push_back({fileName(name) + "Is" + kindName(kind),
                             [name, kind](SavesFolder& f) { plant(f, name, kind); },
                             [name, kind](const SavesFolder& f, const GameRun&)
                             {
                                 // The same kind at the set-aside name shows that the planted
                                 // thing itself was moved there, not read through or replaced by a
                                 // copy of its content.
                                 EXPECT_EQ(kindAt(f.file(SavesFolder::damaged(name))), kind) << "kept aside";
                                 EXPECT_EQ(kindAt(f.file(name)), Kind::regular) << "written anew";
                                 expectMarked(f);
                             }});
    return cases;
}

// The other files of the data folder (the shop, the skill tree, the stand-ins' notifications and
// advertising id): something in their place is kept aside as well, and the player's saves are kept.
std::vector<HostileCase> misplacedOtherFiles()
{
    const std::vector<std::pair<std::string, std::string>> files{{"ShopItems.dat", "ShopStore"},
                                                                 {"Skilltree.dat", "SkillTree"},
                                                                 {"sdk-notifications.json", "Notifications"},
                                                                 {"advertising_id", "AdvertisingId"}};
    std::vector<HostileCase> cases;
    for (const auto& [name, what] : files)
        for (Kind kind : {Kind::directory, Kind::fifo, Kind::symlink})
            cases.push_back({what + "Is" + kindName(kind), [name, kind](SavesFolder& f) { plant(f, name, kind); },
                             [name, kind](const SavesFolder& f, const GameRun&)
                             {
                                 EXPECT_EQ(kindAt(f.file(SavesFolder::damaged(name))), kind) << "kept aside";
                                 expectMarked(f);
                             }});
    return cases;
}

// Something at the fixed temporary name: never opened; the file is written past it.
std::vector<HostileCase> misplacedTemporaryFiles()
{
    std::vector<HostileCase> cases;
    for (const std::string& name : kFiles)
        for (Kind kind : {Kind::directory, Kind::fifo, Kind::symlink})
            cases.push_back({fileName(name) + "TemporaryIs" + kindName(kind),
                             [name, kind](SavesFolder& f)
                             {
                                 // With the seeded generation gone, one that stands after the run
                                 // must have been made by that run when it replaced the file. Left
                                 // in place, it would satisfy the check below without any write.
                                 f.remove(SavesFolder::previous(name));
                                 plant(f, name + ".tmp", kind);
                             },
                             [name, kind](const SavesFolder& f, const GameRun&)
                             {
                                 EXPECT_EQ(kindAt(f.file(name + ".tmp")), kind) << "left as it was";
                                 EXPECT_TRUE(f.stands(SavesFolder::previous(name)))
                                     << "the file was replaced, keeping its previous generation";
                                 // Only the file itself still held its mark here, so this shows
                                 // that it was read in spite of what stands beside it.
                                 expectMarked(f);
                             }});
    return cases;
}

// A damaged file, or one of the wrong shape or with a number its member cannot hold: kept aside,
// the previous generation read.
std::vector<HostileCase> refusedContents()
{
    // Each pair holds a case name and the edit that spoils one file; the expectation is common to
    // all and is added in the loop below. The previous generation keeps its mark throughout, as no
    // edit touches it.
    const std::vector<std::pair<std::string, std::function<void(SavesFolder&)>>> damages{
        {"GameSaveIsTruncated", [](SavesFolder& f) { f.writeText(kGame, "7sfNSC4xXjlBNn5M0Mey"); }},
        {"SceneSaveIsTruncated", [](SavesFolder& f) { f.writeText(kScene, "7sfNSC4xXjlBNn5M0Mey"); }},
        {"TutorialStoreIsTruncated", [](SavesFolder& f) { f.writeText(kTutorial, "7sfNSC4x"); }},
        {"PreferencesAreTruncated", [](SavesFolder& f) { f.writeText(kPrefs, "{\n \"StartAnimation\": {"); }},
        {"PreferencesAreAList",
         [](SavesFolder& f) {
             f.write(kPrefs, json::array({1, 2}));
         }},
        {"GameSaveIsAList", [](SavesFolder& f) { f.write(kGame, json::array()); }},
        {"GameCashIsText",
         [](SavesFolder& f) { f.edit(kGame, [](json& r) { r["savedCashMoney"]["value"] = "lots"; }); }},
        {"GameSceneRecordsAreAnObject",
         [](SavesFolder& f) { f.edit(kGame, [](json& r) { r["savedSceneInfos"] = json::object(); }); }},
        {"SceneFloorLevelIsText",
         [](SavesFolder& f) { f.edit(kScene, [](json& r) { r[at("/savedHellIdles/0/idleLevel")] = "high"; }); }},
        {"SceneFloorsAreANumber", [](SavesFolder& f) { f.edit(kScene, [](json& r) { r["savedHellIdles"] = 3; }); }},
        {"SceneFloorLevelOf1e308",
         [](SavesFolder& f) { f.edit(kScene, [](json& r) { r[at("/savedHellIdles/0/idleLevel")] = 1e308; }); }},
        {"GameSpinsPastTheirType",
         [](SavesFolder& f) { f.edit(kGame, [](json& r) { r["spinsAvailable"] = 1'000'000'000'000; }); }},
        {"GameBoostDurationOf1e308",
         [](SavesFolder& f)
         {
             f.edit(kGame,
                    [](json& r)
                    {
                        r["savedAvailableBoostsList"] = {{{"name", "x2_1h"},
                                                          {"amount", 1},
                                                          {"factor", 2},
                                                          {"durationInSeconds", 1e308},
                                                          {"startTimeTicksOfFirstBoost", 0},
                                                          {"totalBoostTimeInSeconds", 0.0}}};
                    });
         }},
        {"TutorialStepIsText", [](SavesFolder& f) { f.edit(kTutorial, [](json& r) { r["A1"] = "done"; }); }},
    };
    std::vector<HostileCase> cases;
    for (const auto& [name, damage] : damages)
    {
        // The case name picks the file whose set-aside copy is checked, so a new name has to start
        // with Game, Scene or Tutorial, and any other start means the preferences.
        // SceneFloorLevelOf1e308 thus looks for the damaged Scene_A1_save.dat.
        const std::string file = name.starts_with("Game")       ? kGame
                                 : name.starts_with("Scene")    ? kScene
                                 : name.starts_with("Tutorial") ? kTutorial
                                                                : kPrefs;
        cases.push_back({name, damage,
                         [file](const SavesFolder& f, const GameRun&)
                         {
                             EXPECT_TRUE(f.stands(SavesFolder::damaged(file))) << "kept aside";
                             expectMarked(f);
                         }});
    }
    return cases;
}

// Neither generation of one file reads: that file alone starts from its first-start state.
std::vector<HostileCase> unreadableGenerations()
{
    const auto gameStartsAfresh = [](const SavesFolder& f, const GameRun&)
    {
        const json game = f.read(kGame);
        // The fallback of -1 makes a missing member fail, as it differs from 20. In the next check
        // the fallback is the marked cash itself, and 4242 is not less than 4242.
        EXPECT_EQ(game.value(at("/savedSuperCacheMoney/value"), -1.0), kFirstStartBossMoney) << game;
        EXPECT_LT(game.value(at("/savedCashMoney/value"), kMarkedCash), kMarkedCash) << game;
        expectMarked(f, allBut(kGame));
    };
    std::vector<HostileCase> cases{
        {"GameSaveAndItsGenerationAreDamaged",
         [](SavesFolder& f)
         {
             f.writeText(kGame, "damaged");
             f.writeText(SavesFolder::previous(kGame), "damaged");
         },
         gameStartsAfresh},
        {"GameSaveIsMissing",
         [](SavesFolder& f)
         {
             f.remove(kGame);
             f.remove(SavesFolder::previous(kGame));
         },
         gameStartsAfresh},
        {"GameSaveIsADanglingLinkWithoutGeneration",
         [](SavesFolder& f)
         {
             f.remove(SavesFolder::previous(kGame));
             f.replaceWithLink(kGame, f.outside("nothing here"));
         },
         gameStartsAfresh},
        {"SceneSaveAndItsGenerationAreDamaged",
         [](SavesFolder& f)
         {
             f.writeText(kScene, "damaged");
             f.writeText(SavesFolder::previous(kScene), "damaged");
         },
         [](const SavesFolder& f, const GameRun&)
         {
             const json scene = f.read(kScene);
             EXPECT_EQ(scene.value(at("/savedHellIdles/0/idleLevel"), -1), kFirstStartLevel) << scene;
             expectMarked(f, allBut(kScene));
         }},
    };
    // The link has its own case above, so only the other two kinds are left. Unlike in
    // misplacedFiles the previous generation is removed as well, which turns the expected result
    // from recovery into a fresh start.
    for (Kind kind : {Kind::directory, Kind::fifo})
        cases.push_back({"GameSaveIs" + kindName(kind) + "WithoutGeneration",
                         [kind](SavesFolder& f)
                         {
                             f.remove(SavesFolder::previous(kGame));
                             plant(f, kGame, kind);
                         },
                         gameStartsAfresh});
    return cases;
}

/// A scene-save edit whose value the load brings into range, with one line naming the member.
HostileCase sceneValue(const std::string& name, const std::string& pointer, const std::string& member, json stored,
                       json expected)
{
    // `pointer` and `member` name the same place in two spellings: /savedHellIdles/0/idleLevel for
    // the JSON, savedHellIdles[0].idleLevel for the log line. The stored lambdas capture by value
    // because the parameters end with this call.
    return {name, [pointer, stored](SavesFolder& f) { f.edit(kScene, [&](json& r) { r[at(pointer)] = stored; }); },
            [pointer, member, expected](const SavesFolder& f, const GameRun& run)
            {
                // Reads the file as the run's closing save left it, so the corrected value must
                // have reached the disk as well as the log.
                const json scene = f.read(kScene);
                EXPECT_EQ(scene[at(pointer)], expected) << scene;
                EXPECT_EQ(run.linesWith("Scene_A1_save: " + member + " was"), 1u) << run.describe();
            }};
}

std::vector<HostileCase> outOfRangeValues()
{
    constexpr int64_t kLowest = std::numeric_limits<int64_t>::min();
    constexpr int64_t kHighest = std::numeric_limits<int64_t>::max();
    // Levels past the end stop at the highest one: 1,000,000,000 becomes 799 for a floor and 2399
    // for the elevator and the base, while -5 becomes 0. A manager index of 99 becomes -1 and not
    // the last index. Money of 1e308 becomes 1e150, and negative offline earnings become 0.
    std::vector<HostileCase> cases{
        sceneValue("FloorLevelOfOneBillion", "/savedHellIdles/0/idleLevel", "savedHellIdles[0].idleLevel",
                   1'000'000'000, kHighestFloorLevel),
        sceneValue("ElevatorLevelOfOneBillion", "/savedElevatorIdleProps/idleLevel", "savedElevatorIdleProps.idleLevel",
                   1'000'000'000, kHighestLiftLevel),
        sceneValue("BaseLevelOfOneBillion", "/savedBaseIdleProps/idleLevel", "savedBaseIdleProps.idleLevel",
                   1'000'000'000, kHighestLiftLevel),
        sceneValue("NegativeFloorLevel", "/savedHellIdles/0/idleLevel", "savedHellIdles[0].idleLevel", -5, 0),
        sceneValue("FloorManagerPastTheList", "/savedHellIdles/0/managerIndex", "savedHellIdles[0].managerIndex", 99,
                   -1),
        sceneValue("TransferStationMoneyOf1e308", "/savedTransferStationMoney/value", "savedTransferStationMoney",
                   1e308, 1e150),
        sceneValue("NegativeOfflineEarnings", "/savedCalculatedOfflineEarnings", "savedCalculatedOfflineEarnings",
                   -1e308, 0.0),
    };
    // Money: far past anything the game pays, or negative.
    cases.push_back({"CashOf1e308",
                     [](SavesFolder& f) { f.edit(kGame, [](json& r) { r["savedCashMoney"]["value"] = 1e308; }); },
                     [](const SavesFolder& f, const GameRun& run)
                     {
                         EXPECT_LE(f.read(kGame).value(at("/savedCashMoney/value"), 0.0), 1e150);
                         EXPECT_EQ(run.linesWith("Game_save: savedCashMoney"), 1u) << run.describe();
                     }});
    cases.push_back({"NegativeBossMoney",
                     [](SavesFolder& f)
                     { f.edit(kGame, [](json& r) { r["savedSuperCacheMoney"]["value"] = -1e308; }); },
                     [](const SavesFolder& f, const GameRun& run)
                     {
                         // Zero is the expected result, so the fallback for a missing member is -1
                         // and cannot pass for it.
                         EXPECT_EQ(f.read(kGame).value(at("/savedSuperCacheMoney/value"), -1.0), 0.0);
                         EXPECT_EQ(run.linesWith("Game_save: savedSuperCacheMoney"), 1u) << run.describe();
                     }});
    cases.push_back({"PreferencesOfNoKnownKindOrPastTheirRange",
                     [](SavesFolder& f)
                     {
                         // Three misfits at once: text where an integer belongs, an integer past
                         // 32 bits, and 1e300, far beyond the largest float of about 3.4e38.
                         f.edit(kPrefs,
                                [](json& r)
                                {
                                    r["OddText"] = {{"i", "one"}};
                                    r["OddInteger"] = {{"i", 1'000'000'000'000}};
                                    r["OddFloat"] = {{"f", 1e300}};
                                });
                     },
                     [](const SavesFolder& f, const GameRun& run)
                     {
                         for (const char* key : {"OddText", "OddInteger", "OddFloat"})
                             EXPECT_EQ(run.linesWith(std::string("preferences: ") + key), 1u) << run.describe();
                         const json prefs = f.read(kPrefs);
                         // The entry with text has no usable value and is dropped whole, while the
                         // integer is kept at the nearest bound: 1,000,000,000,000 becomes
                         // 2147483647, the largest signed 32-bit value.
                         EXPECT_FALSE(prefs.contains("OddText")) << prefs;
                         EXPECT_EQ(prefs.value(at("/OddInteger/i"), 0), 2147483647) << prefs;
                         expectMarked(f);
                     }});
    // Lists of no entries and of 500.
    cases.push_back({"NoFloorRecords",
                     [](SavesFolder& f) { f.edit(kScene, [](json& r) { r["savedHellIdles"] = json::array(); }); },
                     [](const SavesFolder& f, const GameRun&)
                     {
                         const json floors = f.read(kScene)["savedHellIdles"];
                         EXPECT_EQ(floors.size(), kFloorObjects) << "every floor of the building gets a fresh record";
                         EXPECT_EQ(floors[at("/0/unlocked")], true);
                     }});
    cases.push_back({"FiveHundredFloorRecords",
                     [](SavesFolder& f)
                     {
                         f.edit(kScene,
                                [](json& r)
                                {
                                    // A copy, as the next line empties the list this entry lives
                                    // in.
                                    const json first = r["savedHellIdles"][0];
                                    r["savedHellIdles"] = json::array();
                                    for (int i = 0; i < 500; ++i)
                                        r["savedHellIdles"].push_back(first);
                                });
                     },
                     [](const SavesFolder& f, const GameRun& run)
                     {
                         // The 500 copies are cut to the 30 floors of the building. Every copy
                         // carries the marked level 7, so the first floor still passes
                         // expectMarked.
                         EXPECT_EQ(f.read(kScene)["savedHellIdles"].size(), kFloorObjects);
                         EXPECT_EQ(run.linesWith("Scene_A1_save: savedHellIdles was 500 entries"), 1u)
                             << run.describe();
                         expectMarked(f);
                     }});
    cases.push_back({"NoSceneRecords",
                     [](SavesFolder& f) { f.edit(kGame, [](json& r) { r["savedSceneInfos"] = json::array(); }); },
                     [](const SavesFolder& f, const GameRun&) { expectMarked(f); }});
    cases.push_back({"FiveHundredSceneRecords",
                     [](SavesFolder& f)
                     {
                         f.edit(kGame,
                                [](json& r)
                                {
                                    json& scenes = r["savedSceneInfos"];
                                    // Taken by value: push_back below can move the list's entries,
                                    // which would leave a reference dangling. With an empty list
                                    // the copies start from a minimal record.
                                    const json first = scenes.empty() ? json{{"SceneId", "A1"}} : scenes[0];
                                    // Counting from the present size brings the list to exactly
                                    // 500. With one record there, i runs from 1 to 499 and adds Z1
                                    // to Z499. The added ids all differ, so the case tests their
                                    // number and unknown names, not repetition.
                                    for (int i = static_cast<int>(scenes.size()); i < 500; ++i)
                                    {
                                        json other = first;
                                        other["SceneId"] = "Z" + std::to_string(i);
                                        scenes.push_back(other);
                                    }
                                });
                     },
                     [](const SavesFolder& f, const GameRun&)
                     {
                         const json scenes = f.read(kGame)["savedSceneInfos"];
                         EXPECT_LE(scenes.size(), 24u) << "at most one record for each of the businesses, with room";
                         EXPECT_EQ(scenes[at("/0/SceneId")], "A1");
                     }});
    cases.push_back({"DuplicateSceneIds",
                     [](SavesFolder& f)
                     {
                         f.edit(kGame,
                                [](json& r)
                                {
                                    json& scenes = r["savedSceneInfos"];
                                    json copy = scenes.empty() ? json{{"SceneId", "A1"}} : scenes[0];
                                    // Sets the copy apart from the original. Five is a value the
                                    // load accepts (unknownKinds expects 500 to be brought down to
                                    // 5), so the counter alone is no reason to refuse the record.
                                    copy["PrestigeCounter"] = 5;
                                    scenes.push_back(copy);
                                });
                     },
                     [](const SavesFolder& f, const GameRun& run)
                     {
                         // Counted across the whole list, as other businesses may have records of
                         // their own. Of the two A1 records the one with counter 0 stood first and
                         // must be the one left.
                         int a1 = 0;
                         const json scenes = f.read(kGame)["savedSceneInfos"];
                         for (const json& scene : scenes)
                             if (scene["SceneId"] == "A1")
                             {
                                 ++a1;
                                 EXPECT_EQ(scene["PrestigeCounter"], 0) << "the first record is kept";
                             }
                         EXPECT_EQ(a1, 1);
                         EXPECT_EQ(run.linesWith("Game_save: savedSceneInfos"), 1u) << run.describe();
                     }});
    // Stamps at the ends of their range and of 0: no tick arithmetic may overflow (the sanitizer
    // ends the run on that), and the player's saves are kept.
    for (const auto& [name, stamp] :
         {std::pair{"StampsOfTheLowestTick", kLowest}, std::pair{"StampsOfZero", int64_t{0}},
          std::pair{"StampsOfTheHighestTick", kHighest}})
    {
        const int64_t ticks = stamp;
        cases.push_back({name,
                         [ticks](SavesFolder& f)
                         {
                             f.edit(kGame,
                                    [ticks](json& r)
                                    {
                                        for (const char* member :
                                             {"savedTimeTicks", "startWaitTimeForwardBoost", "timeSinceLastFreeSpin"})
                                            r[member] = ticks;
                                        // Start stamp plus duration is the risky sum: with the
                                        // highest 64-bit tick as the start, adding the hour of
                                        // 3600 s would pass the end of the range.
                                        r["savedRunnableeBoostsList"] = {{{"name", "x2_1h"},
                                                                          {"amount", 1},
                                                                          {"factor", 2},
                                                                          {"durationInSeconds", 3600.0},
                                                                          {"startTimeTicksOfFirstBoost", ticks},
                                                                          {"totalBoostTimeInSeconds", 3600.0}}};
                                        for (json& scene : r["savedSceneInfos"])
                                            scene["BlockadeStartTimeTicks"] = ticks;
                                    });
                             f.edit(kScene,
                                    [ticks](json& r)
                                    {
                                        r["savedDateTimeTicks"] = ticks;
                                        r["savedStartTimeTicksOfFastForwardBoost"] = ticks;
                                        r[at("/savedBoostInfo/startTimeTicksOfFirstBoost")] = ticks;
                                    });
                         },
                         [](const SavesFolder& f, const GameRun&) { expectMarked(f); }});
    }
    return cases;
}

/// A game-save edit the load brings into range, with one line for each of `lines`.
HostileCase gameValues(const std::string& name, std::function<void(json&)> edit, std::function<void(const json&)> check,
                       std::vector<std::string> lines)
{
    // `edit` must leave savedCashMoney alone, since the final expectMarked looks for the marked
    // cash in this same file. `check` gets the record as the run saved it.
    return {name, [edit](SavesFolder& f) { f.edit(kGame, edit); },
            [check, lines](const SavesFolder& f, const GameRun& run)
            {
                check(f.read(kGame));
                // Each text is searched for as part of a line and must occur in exactly one, so a
                // correction logged at every read fails here just as a missing one does.
                for (const std::string& line : lines)
                    EXPECT_EQ(run.linesWith(line), 1u) << line << "\n" << run.describe();
                expectMarked(f);
            }};
}

// Values of no kind the game knows, or past their range, in the game save, the scene save and the
// tutorial table: each is brought into range as it is read, with one line, however often it is read.
std::vector<HostileCase> unknownKinds()
{
    // Each value is answered in its own way: an unknown scene id becomes A1, version 0.9 becomes
    // 1.2, a counter of 500 stops at 5, a boost stack of amount -3 is taken out, and a list of two
    // entries is filled up with zeros to {1, 2, 0, 0}. The last text, x2_1h alone, makes sure that
    // the dropped stack is mentioned in just one line of the whole output.
    std::vector<HostileCase> cases{gameValues(
        "GameSaveValuesOfNoKnownKind",
        [](json& r)
        {
            r["savedActiveSceneId"] = "Q7";
            r["savedVersion"] = "0.9";
            r[at("/savedSceneInfos/0/PrestigeCounter")] = 500;
            r["savedAvailableBoostsList"] = {{{"name", "x2_1h"}, {"amount", -3}, {"factor", 2}}};
            r[at("/chestInfo/QuestCounterForOpeningDifferentChests")] = {1, 2};
        },
        [](const json& game)
        {
            EXPECT_EQ(game["savedActiveSceneId"], "A1");
            EXPECT_EQ(game["savedVersion"], "1.2");
            EXPECT_EQ(game[at("/savedSceneInfos/0/PrestigeCounter")], 5);
            EXPECT_EQ(game["savedAvailableBoostsList"], json::array());
            EXPECT_EQ(game[at("/chestInfo/QuestCounterForOpeningDifferentChests")], json({1, 2, 0, 0}));
        },
        {"Game_save: savedActiveSceneId was \"Q7\", is now \"A1\"",
         "Game_save: savedVersion was \"0.9\", is now \"1.2\"",
         "Game_save: savedSceneInfos[0].PrestigeCounter was 500, is now 5",
         "Game_save: savedAvailableBoostsList stack was \"x2_1h\" of amount -3, is now without it",
         "Game_save: chestInfo.QuestCounterForOpeningDifferentChests was not four entries", "x2_1h"})};
    for (const auto& [name, version] : {std::pair{"GameSaveOfVersion2_0", "2.0"}, std::pair{"GameSaveOfNoVersion", ""}})
    {
        // Goes into the save and into the expected log line, which quotes it: was "2.0", is now
        // "1.2". A version above 1.2 is brought back to it just as the lower 0.9 is.
        const std::string stored = version;
        cases.push_back(gameValues(
            name, [stored](json& r) { r["savedVersion"] = stored; },
            [](const json& game) { EXPECT_EQ(game["savedVersion"], "1.2"); },
            {"Game_save: savedVersion was \"" + stored + "\", is now \"1.2\""}));
    }
    cases.push_back(
        {"SceneManagersOfNoKnownTitleOrEffect",
         [](SavesFolder& f)
         {
             f.edit(kScene,
                    [](json& r)
                    {
                        r["savedFloorIdleManagerList"] = {
                            {{"managerName", "Hostile"}, {"effectType", 999}, {"title", -1}},
                            {{"managerName", "Hostile"}, {"effectType", 1'000'000'000}, {"title", 1'000'000'000}}};
                    });
         },
         [](const SavesFolder& f, const GameRun& run)
         {
             const json scene = f.read(kScene);
             for (const json& manager : scene["savedFloorIdleManagerList"])
             {
                 EXPECT_TRUE(manager["title"] >= 0 && manager["title"] <= 2) << manager;
                 EXPECT_TRUE(manager["effectType"] >= 1 && manager["effectType"] <= 6) << manager;
             }
             // An unknown value falls to the first of its kind and not to the nearest bound:
             // effect 999 becomes 1 and not 6, title 1000000000 becomes 0 and not 2.
             for (const char* line : {"savedFloorIdleManagerList[0].title was -1, is now 0",
                                      "savedFloorIdleManagerList[0].effectType was 999, is now 1",
                                      "savedFloorIdleManagerList[1].title was 1000000000, is now 0",
                                      "savedFloorIdleManagerList[1].effectType was 1000000000, is now 1"})
                 EXPECT_EQ(run.linesWith(line), 1u) << line << "\n" << run.describe();
             expectMarked(f);
         }});
    cases.push_back({"TutorialCountersOutOfRange",
                     [](SavesFolder& f)
                     {
                         f.edit(kTutorial,
                                [](json& r)
                                {
                                    // A2 and ActiveTutorialChicago are treated as tutorial steps,
                                    // NumberOfBoughtPackages as a counter. A step has an upper end
                                    // as well: 1,000,000,000 becomes 41.
                                    r["A2"] = -1;
                                    r["ActiveTutorialChicago"] = 1'000'000'000;
                                    r["NumberOfBoughtPackages"] = -1;
                                });
                     },
                     [](const SavesFolder& f, const GameRun& run)
                     {
                         const json table = f.read(kTutorial);
                         EXPECT_EQ(table["A2"], 0) << table;
                         EXPECT_EQ(table["ActiveTutorialChicago"], 41) << table;
                         EXPECT_EQ(table["NumberOfBoughtPackages"], 0) << table;
                         // Both corrected steps share one line, which quotes the change of A2 from
                         // -1 to 0 and gives the number of changes. The counter is reported in a
                         // line of its own.
                         EXPECT_EQ(run.linesWith("TutorialSettings: a tutorial step was -1, is now 0 (2 changes"), 1u)
                             << run.describe();
                         EXPECT_EQ(run.linesWith("TutorialSettings: a counter was -1, is now 0"), 1u) << run.describe();
                         expectMarked(f);
                     }});
    return cases;
}

std::vector<HostileCase> allCases()
{
    std::vector<HostileCase> cases;
    // The list holds plain function pointers, so each group must take no arguments and return the
    // same vector type, and a new group has an effect only once it is named here. The vector from
    // group() lives as long as its inner loop, which lets the cases be moved out of it.
    for (auto group : {misplacedFiles, misplacedOtherFiles, misplacedTemporaryFiles, refusedContents,
                       unreadableGenerations, outOfRangeValues, unknownKinds})
        for (HostileCase& c : group())
            cases.push_back(std::move(c));
    return cases;
}

// The case name becomes the last part of the test's name, for example GameSaveIsFolder, so it must
// be unique across all groups and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Saves, HostileSavesTest, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<HostileCase>& param) { return param.param.name; });

} // namespace
