/*
 * Supplies the scene names for parameterised tests and opens each scene in a headless engine.
 * gameScenes() gives the parameters, sceneCaseName() their test names, and a test then calls
 * openAsThePlayerDoes() and checks the result with loaded().
 */
#include "support/GameScenes.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Renderer.h"

#include <cctype>

namespace testsupport
{

std::vector<std::string> gameScenes()
{
    std::vector<std::string> names;
    for (const std::string& name : engine::SceneManager::registeredScenes())
        // Test programs register scenes of their own ("UiTestScene1", "NavTestA"); in one process they
        // stay registered beside the game's.
        if (name.find("Test") == std::string::npos)
            names.push_back(name);
    return names;
}

std::string sceneCaseName(const ::testing::TestParamInfo<std::string>& scene)
{
    std::string name = scene.param;
    for (char& c : name)
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// Works on the engine that the base constructor has already started. An engine made later by
// restartEngine() has not been through these steps.
void GameSceneFixture::SetUp()
{
    engine::AudioModule::installSilent(*engine);
    engine->addModule<engine::PhysicsModule>();
    engine->addModule<engine::InputModule>();
    engine::RendererOptions options;
    options.mode = engine::RenderMode::Headless;
    engine->addModule<engine::Renderer>(options).open();
}

void GameSceneFixture::openAsThePlayerDoes(const std::string& name)
{
    // The map is a full scene change, as the HUD's map button and the tutorial scenes make it.
    const bool standsAlone =
        name.rfind("Scene_", 0) == 0 || name == "StartScene" || name == "EmptyScene" || name == "MapScene";
    // A scene that does not stand alone needs the business below it loaded first, hence the frames
    // run before the second load. "Scene_B2" would replace what is loaded, while a dialog's scene
    // is added over Scene_A1.
    if (!standsAlone)
    {
        engine->scenes().loadScene("Scene_A1");
        frames(engine::SceneManager::kPrepareFrames + 2);
    }
    engine->scenes().loadScene(name, standsAlone ? engine::LoadSceneMode::Single : engine::LoadSceneMode::Additive);
    frames(engine::SceneManager::kPrepareFrames + 1);
}

bool GameSceneFixture::loaded(const std::string& name) const
{
    // A scene that is listed but not yet loaded does not count, so frames must have run since the
    // load was asked for.
    engine::SceneManager& scenes = engine->scenes();
    for (size_t i = 0; i < scenes.sceneCount(); ++i)
        if (scenes.sceneAt(i)->isLoaded() && scenes.sceneAt(i)->name() == name)
            return true;
    return false;
}

} // namespace testsupport
