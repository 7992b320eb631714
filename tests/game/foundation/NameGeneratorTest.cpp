/*
 * Checks that random names are put together from a forename list and a surname list, which are
 * read from text assets. Scripted random draws make the picks predictable, and scratch asset
 * folders replace the lists where a test needs its own. The scene's folder is searched before the
 * top folder, and a missing list is logged.
 */
#include "game/foundation/NameGenerator.h"
#include "game/foundation/IGameSceneManager.h"
#include "game/foundation/Service.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace
{
using ::testing::ElementsAre;

// Answers each path query with the folder the test has set, whatever the arguments, so a test can
// switch scenes by changing one string.
class OpenScene : public IGameSceneManager
{
public:
    std::string GetSceneElementPath(const std::string&, const std::string&, const std::string&) const override
    {
        return folder;
    }
    std::string folder;
};

class NameGeneratorTest : public testsupport::EngineFixture
{
protected:
    /// Runs the engine on assets of the test's own.
    void useAssets(const testsupport::ScratchFolder& assets)
    {
        // The old engine is destroyed first; assigning directly would build the new one while the
        // old one still exists.
        engine.reset();
        engine::EngineOptions options;
        options.assetsDir = assets.path();
        options.seed = 1;
        engine = std::make_unique<engine::Engine>(options);
    }
};

TEST_F(NameGeneratorTest, ScriptedDrawsPickTheListedNames)
{
    struct Case
    {
        double forename, surname;
        const char* name;
    };
    const Case cases[] = {
        {0, 0, "Adam Abbott"},
        {100, 98, "William Zanetti"},
        {59, 73, "Julia O'Brien"},
    };
    for (const Case& c : cases)
    {
        // The first draw picks the forename and the second the surname, each as an index counted
        // from 0.
        engine->random().script({c.forename, c.surname});
        EXPECT_EQ(NameGenerator::CreateRandomName(), c.name);
    }
}

TEST_F(NameGeneratorTest, TheListsHoldSomeHundredDistinctNames)
{
    const NameGenerator& names = NameGenerator::getInstance();
    for (const std::vector<std::string>* list : {&names.getForeNames(), &names.getSurNames()})
    {
        EXPECT_GE(list->size(), 90u);
        // A set drops repeats, so equal sizes mean no name occurs twice.
        EXPECT_EQ(std::set<std::string>(list->begin(), list->end()).size(), list->size());
        for (const std::string& name : *list)
            EXPECT_TRUE(!name.empty() && name.find_first_of(" \t\r\n") == std::string::npos) << "[" << name << "]";
    }
}

TEST_F(NameGeneratorTest, TheOpenScenesListsAreReadOnceAndSplitAtLineBreaks)
{
    testsupport::ScratchFolder assets;
    // Mixes all three line endings with blank lines. The result must be just Ann, Bo and Cy, with
    // no empty names and no stray carriage return.
    assets.write("SceneElements_T1/Manager.Forenames.txt", "Ann\r\n\r\nBo\rCy\n\n");
    assets.write("Manager.Surnames.txt", "Smith\nJones");
    assets.write("SceneElements_T2/Manager.Forenames.txt", "Dora\n");
    useAssets(assets);
    OpenScene scene;
    scene.folder = "SceneElements_T1";
    Service<IGameSceneManager>::install(scene);

    // Index 2 is Cy and index 1 is Jones. This first request also reads the lists, so the scene
    // has to be installed before it.
    engine->random().script({2, 1});
    EXPECT_EQ(NameGenerator::CreateRandomName(), "Cy Jones") << "surnames from the top folder, as the scene has none";
    // The second folder has a forename list of its own, so Dora would turn up if the lists were
    // read again.
    scene.folder = "SceneElements_T2";
    EXPECT_THAT(NameGenerator::getInstance().getForeNames(), ElementsAre("Ann", "Bo", "Cy"))
        << "the lists stay for the process";
    // The scene is a local object and must be taken out of the service before it goes out of
    // scope.
    Service<IGameSceneManager>::uninstall(scene);
}

TEST_F(NameGeneratorTest, AMissingListIsReportedAndLeavesItsPartOut)
{
    testsupport::ScratchFolder assets;
    assets.write("Manager.Forenames.txt", "Ann\n");
    useAssets(assets);
    // The forename stands alone, without a trailing space where the surname would follow.
    EXPECT_EQ(NameGenerator::CreateRandomName(), "Ann");
    EXPECT_TRUE(log.contains("the name list Manager.Surnames is missing or empty", engine::LogLevel::Error));
}

} // namespace
