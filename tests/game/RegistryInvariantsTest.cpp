// Invariants over the game's registries: every registered scene builds and runs for a few seconds
// headless (a smoke test of each screen), and every object template instantiates.
#include "engine/audio/AudioModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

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
};
} // namespace

TEST_F(SceneSmoke, EverySceneOfTheGameBuildsAndRunsForThreeSeconds)
{
    const std::vector<std::string> scenes = gameScenes();
    ASSERT_FALSE(scenes.empty());
    for (const std::string& name : scenes)
    {
        SCOPED_TRACE(name);
        engine->scenes().loadScene(name);
        frames(1);
        ASSERT_NE(engine->scenes().activeScene(), nullptr);
        gameSeconds(3.0);
        EXPECT_GT(engine->scenes().sceneCount(), 0u);
    }
}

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
