// Invariants over the game's registries: every registered scene builds and runs for a few seconds
// headless on a fresh engine without logging an error (a smoke test of each screen), and every
// object template instantiates.
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/GameScenes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using SceneSmoke = testsupport::GameSceneFixture;

class EveryScene : public SceneSmoke, public ::testing::WithParamInterface<std::string>
{
};
} // namespace

// Each scene on a fresh engine and data folder: the start and the business scenes alone, as a
// first start opens them, every other scene (a dialog, a screen) over the first business, as the
// game opens them.
TEST_P(EveryScene, BuildsRunsForThreeSecondsAndLogsNoError)
{
    const std::string& name = GetParam();
    openAsThePlayerDoes(name);
    ASSERT_TRUE(loaded(name)) << "the scene was not built";
    EXPECT_GT(engine->scenes().sceneByName(name)->rootCount(), 0u);
    gameSeconds(3.0);
    EXPECT_GT(engine->scenes().sceneCount(), 0u);
    EXPECT_EQ(log.errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Game, EveryScene, ::testing::ValuesIn(testsupport::gameScenes()), testsupport::sceneCaseName);

TEST_F(SceneSmoke, EveryTemplateInstantiates)
{
    engine->scenes().loadScene(engine::SceneManager::buildList().front());
    frames(1);
    for (const std::string& path : engine::Resources::templatePaths())
    {
        SCOPED_TRACE(path);
        engine::GameObject* clone = engine::Resources::instantiate(path);
        ASSERT_NE(clone, nullptr);
        frames(1);
        engine::GameObject::destroy(clone);
        frames(1);
    }
}

TEST(BuildList, StartsWithTheStartSceneAndHoldsOnlyRegisteredScenes)
{
    const std::vector<std::string> list = engine::SceneManager::buildList();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front(), "StartScene");
    for (const std::string& name : list)
        EXPECT_TRUE(engine::SceneManager::isRegistered(name)) << name;
}
