// gallery_save DATA_FOLDER CASH: starts a new game in the data folder as the player starts it, lets
// "Scene_A1" open, gives the player CASH of the city's cash as takings, and quits, so that the game's
// own save code writes every file (enciphered, as always). A headless run of the game on that folder
// can then hire the managers a new game cannot afford yet: scripts/gallery.sh makes the staffed
// business's screenshot so.
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/FileCommit.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Renderer.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/StartSceneLayout.h"
#include "game/simulation/IdleManager.h"
#include "platform/device/DataFolder.h"
#include "platform/settings/Settings.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace
{
constexpr int kMostFrames = 1200;

bool businessOpen(engine::Engine& engine)
{
    engine::Scene* active = engine.scenes().activeScene();
    return active && active->name() == "Scene_A1" && IdleManager::find();
}
} // namespace

int main(int argc, char** argv)
{
    char* end = nullptr;
    const double cash = argc == 3 ? std::strtod(argv[2], &end) : 0.0;
    if (argc != 3 || !end || *end != '\0' || !(cash > 0.0 && cash < 1e300))
    {
        std::fprintf(stderr, "usage: gallery_save DATA_FOLDER CASH (a positive amount)\n");
        return 2;
    }
    platform::DataFolder::setOverride(argv[1]);
    platform::Settings::setCurrent(nullptr);
    engine::EngineOptions options;
    options.dataDir = platform::DataFolder::path();
    auto engine = std::make_unique<engine::Engine>(options);
    engine->addModule<engine::InputModule>();
    engine::RendererOptions render;
    render.mode = engine::RenderMode::Headless;
    engine->addModule<engine::Renderer>(render).open();
    engine->addModule<engine::PhysicsModule>();
    engine::AudioModule::installSilent(*engine);
    engine->scenes().loadScene(StartSceneLayout::kSceneName);
    for (int frame = 0; frame < kMostFrames && !businessOpen(*engine); ++frame)
        engine->step(engine::Engine::kDefaultFrameTime);
    if (!businessOpen(*engine))
    {
        std::fprintf(stderr, "gallery_save: Scene_A1 did not open\n");
        return 1;
    }
    engine->runFrames(60, engine::Engine::kDefaultFrameTime);
    GameManager::find()->addCashMoney(IdleNumber(cash));
    const double held = GameManager::find()->getCashMoney().getValue();
    engine->pause(true);
    engine->quit();
    engine::FileCommit::waitForDisk();
    std::printf("gallery_save: %s holds a game in Scene_A1 with %g cash\n", options.dataDir.string().c_str(), held);
    return 0;
}
