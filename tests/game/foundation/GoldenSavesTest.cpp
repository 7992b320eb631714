// Saves of every version the game reads, kept as golden files (tests/golden/saves): each game save
// version is loaded with the scene save into the running business scene and saved back by the
// quit. The written files hold every member of the golden files as it was, except the members
// the load and the save change by design, listed with each version; members a version lacks come
// back with their defaults.
#include "GameSaveFixture.h"
#include "support/CasePrinter.h"
#include "support/TestFiles.h"

#include <map>

namespace
{
using nlohmann::json;

// The fixture's device clock: the Unix epoch (621355968000000000 ticks) plus 1.8e9 s of 1e7 ticks.
constexpr int64_t kNow = 639'355'968'000'000'000LL;

/// Every leaf of the record by its JSON pointer.
void flatten(const json& value, const std::string& at, std::map<std::string, json>& leaves)
{
    if (value.is_object() && !value.empty())
        for (const auto& [key, member] : value.items())
            flatten(member, at + "/" + key, leaves);
    else if (value.is_array() && !value.empty())
        for (size_t i = 0; i < value.size(); ++i)
            flatten(value[i], at + "/" + std::to_string(i), leaves);
    else
        leaves[at] = value;
}

std::map<std::string, json> leaves(const json& value)
{
    std::map<std::string, json> all;
    flatten(value, "", all);
    return all;
}

/// What the written record must hold where it differs from the golden one: a value, or any value
/// (null) for members that take the moment or the next number of the save.
using Changes = std::map<std::string, json>;

/// The written record equals the golden one member for member, but for the changes; members the
/// golden file lacks are written only where a change names them.
void expectSavedBack(const json& golden, const json& written, const Changes& changes, const std::string& what)
{
    const std::map<std::string, json> before = leaves(golden), after = leaves(written);
    for (const auto& [member, value] : before)
    {
        if (changes.count(member))
            continue;
        EXPECT_EQ(after.count(member) ? after.at(member) : json("<missing>"), value) << what << member;
    }
    for (const auto& [member, value] : after)
    {
        if (!changes.count(member))
        {
            EXPECT_TRUE(before.count(member)) << what << member << " is written but neither golden nor expected";
            continue;
        }
        const json& expected = changes.at(member);
        EXPECT_TRUE(expected.is_null() || value == expected) << what << member << ": " << value << ", not " << expected;
    }
}

/// The members every version's game save changes: the save's moment and the settlement it writes
/// with the scene save (a new, larger number).
Changes savedNow()
{
    return {{"/savedTimeTicks", kNow},
            {"/savedSceneSettlement/SceneId", "A1"},
            {"/savedSceneSettlement/SettlementId", nullptr},
            {"/savedSceneSettlement/CalculatedOfflineEarnings", 0.0},
            {"/savedSceneSettlement/DateTimeTicks", nullptr}};
}

Changes with(Changes changes, const json& more)
{
    for (const auto& [member, value] : more.items())
        changes[member] = value;
    return changes;
}

struct GoldenCase
{
    const char* version;
    Changes changes;
};

std::string testName(const GoldenCase& c)
{
    return "Version" + std::string(c.version).replace(1, 1, "_");
}

void PrintTo(const GoldenCase& c, std::ostream* out)
{
    testsupport::printCase(out, testName(c), {{"version", c.version}, {"changed members", c.changes.size()}});
}

class GoldenSavesTest : public GameSaveFixture, public ::testing::WithParamInterface<GoldenCase>
{
protected:
    static nlohmann::json golden(const std::string& file)
    {
        return nlohmann::json::parse(testsupport::readTestFile("golden/saves/" + file));
    }
};

TEST_P(GoldenSavesTest, TheGameSaveAndTheSceneSaveAreSavedBackMemberForMember)
{
    const nlohmann::json game = golden(std::string("Game_save_") + GetParam().version + ".json");
    const nlohmann::json scene = golden("Scene_save_1.0.json");
    writeEnciphered("Game_save.dat", game);
    writeEnciphered("Scene_A1_save.dat", scene);
    startGame();
    enter("A1");
    // A 1.0 save cannot be continued: the replay panel stops the game, which reads the cities 1.0 did
    // not know as new ones, and the quit leaves both files as they were. Later versions go on.
    const bool outdated = std::string(GetParam().version) == "1.0";
    EXPECT_FALSE(log.contains("Prefabs/DaCapoAlFine", engine::LogLevel::Error));
    EXPECT_EQ(engine::GameObject::find("Game_UI/DaCapoAlFine") != nullptr, outdated);
    if (outdated)
    {
        EXPECT_EQ(cash(GameManager::Location::Location2), 10.0);
        EXPECT_EQ(cash(GameManager::Location::Location4), 0.0);
        EXPECT_EQ(GameManager::getBossMoney(), 20);
    }
    restartApp();
    if (outdated)
    {
        expectSavedBack(game, json("Game_save.dat"), {}, "Game_save");
        expectSavedBack(scene, json("Scene_A1_save.dat"), {}, "Scene_A1_save");
        return;
    }

    expectSavedBack(game, json("Game_save.dat"), GetParam().changes, "Game_save");
    const nlohmann::json written = json("Scene_A1_save.dat");
    // The golden building has 3 floor records; the other 27 floors of the grid get fresh ones.
    ASSERT_EQ(written["savedHellIdles"].size(), 30u);
    nlohmann::json firstFloors = written;
    nlohmann::json& floors = firstFloors["savedHellIdles"];
    floors.erase(floors.begin() + 3, floors.end());
    expectSavedBack(scene, firstFloors, {{"/savedDateTimeTicks", kNow}, {"/savedSettlementId", nullptr}},
                    "Scene_A1_save");
    const int64_t settlement = written.value("savedSettlementId", int64_t{0});
    EXPECT_GT(settlement, scene["savedSettlementId"].get<int64_t>()) << "each save of the pair takes a new number";
    EXPECT_EQ(json("Game_save.dat")["savedSceneSettlement"]["SettlementId"], settlement);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, GoldenSavesTest,
    ::testing::Values(GoldenCase{"1.2", savedNow()},
                      // 1.1 kept Hollywood's cash under Las Vegas.
                      GoldenCase{"1.1", with(savedNow(), {{"/savedVersion", "1.2"},
                                                          {"/savedCashMoneyHollywood/stringRepresentation", "45"},
                                                          {"/savedCashMoneyHollywood/value", 45.0},
                                                          {"/savedCashMoneyLasVegas/stringRepresentation", "0"},
                                                          {"/savedCashMoneyLasVegas/value", 0.0}})},
                      // 1.0 is not saved back (see above).
                      GoldenCase{"1.0", {}}),
    [](const ::testing::TestParamInfo<GoldenCase>& param) { return testName(param.param); });

} // namespace
