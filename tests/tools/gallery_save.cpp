// gallery_save DATA_FOLDER CASH [BOSS_MONEY]: starts a new game in the data folder as the player
// starts it, lets "Scene_A1" open, gives the player CASH of the city's cash (and BOSS_MONEY) as
// takings, and quits, so that the game's own save code writes every file (enciphered, as always). A
// headless run of the game on that folder can then buy what a new game cannot afford yet:
// scripts/gallery.sh makes the staffed business's and the chest draw's screenshots so.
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
#include <optional>
#include <string>

namespace
{
constexpr int kMostFrames = 1200;

bool businessOpen(engine::Engine& engine)
{
    engine::Scene* active = engine.scenes().activeScene();
    return active && active->name() == "Scene_A1" && IdleManager::find();
}

/// The amount the argument gives: a finite number, at least 0; nullopt for anything else.
std::optional<double> amount(const char* text)
{
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text || *end != '\0' || !(value >= 0.0 && value < 1e300))
        return std::nullopt;
    return value;
}
} // namespace

int main(int argc, char** argv)
{
    const std::optional<double> cash = argc >= 3 ? amount(argv[2]) : std::nullopt;
    const std::optional<double> bossMoney = argc == 4 ? amount(argv[3]) : std::optional<double>(0.0);
    if (argc < 3 || argc > 4 || !cash || !bossMoney)
    {
        std::fprintf(stderr, "usage: gallery_save DATA_FOLDER CASH [BOSS_MONEY] (amounts of 0 or more)\n");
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
    GameManager::find()->addCashMoney(IdleNumber(*cash));
    if (*bossMoney > 0.0)
        GameManager::addBossMoney(IdleNumber(*bossMoney));
    const double held = GameManager::find()->getCashMoney().getValue();
    engine->pause(true);
    engine->quit();
    engine::FileCommit::waitForDisk();
    std::printf("gallery_save: %s holds a game in Scene_A1 with %g cash and %d boss money\n",
                options.dataDir.string().c_str(), held, GameManager::getBossMoney());
    return 0;
}
