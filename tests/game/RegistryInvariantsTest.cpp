// Invariants over the game's registries: every registered scene builds and runs for a few seconds
// headless on a fresh engine without logging an error (a smoke test of each screen), and every
// object template instantiates.
#include "engine/audio/AudioModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> gameScenes()
{
    std::vector<std::string> names;
    for (const std::string& name : engine::SceneManager::registeredScenes())
        if (name.rfind("Test", 0) != 0 && name.rfind("NavTest", 0) != 0)
            names.push_back(name);
    return names;
}

class SceneSmoke : public testsupport::EngineFixture
{
protected:
    void SetUp() override
    {
        engine::AudioModule::installSilent(*engine);
        engine->addModule<engine::PhysicsModule>();
        engine->addModule<engine::InputModule>();
        engine::RendererOptions options;
        options.mode = engine::RenderMode::Headless;
        engine->addModule<engine::Renderer>(options).open();
    }
    bool loaded(const std::string& name)
    {
        engine::SceneManager& scenes = engine->scenes();
        for (size_t i = 0; i < scenes.sceneCount(); ++i)
            if (scenes.sceneAt(i)->isLoaded() && scenes.sceneAt(i)->name() == name)
                return true;
        return false;
    }
};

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
    const bool standsAlone = name.rfind("Scene_", 0) == 0 || name == "StartScene" || name == "EmptyScene";
    if (!standsAlone)
    {
        engine->scenes().loadScene("Scene_A1");
        frames(engine::SceneManager::kPrepareFrames + 2);
    }
    engine->scenes().loadScene(name, standsAlone ? engine::LoadSceneMode::Single : engine::LoadSceneMode::Additive);
    frames(engine::SceneManager::kPrepareFrames + 1);
    ASSERT_TRUE(loaded(name)) << "the scene was not built";
    EXPECT_GT(engine->scenes().sceneByName(name)->rootCount(), 0u);
    gameSeconds(3.0);
    EXPECT_GT(engine->scenes().sceneCount(), 0u);
    EXPECT_EQ(log.errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Game, EveryScene, ::testing::ValuesIn(gameScenes()),
                         [](const ::testing::TestParamInfo<std::string>& scene)
                         {
                             std::string name = scene.param;
                             for (char& c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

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
