/*
 * Runs each test against a freshly built engine whose scene is registered, loaded and stepped in
 * SetUp. From then on a log sink and a bus subscription copy what GameManager reports into two
 * vectors, which tests read directly or through linesContaining. TearDown detaches the sink before
 * the engine goes. A derived fixture that overrides SetUp has to call this one first, because gm()
 * and eng() rely on the engine it creates.
 */
#pragma once
// An engine with a manual clock and a fixed seed, a scene with the object "Scripts" carrying a
// GameManager, and a capture of every log line and every "CMCH" broadcast.
#include "engine/core/Bus.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/foundation/GameManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class FoundationFixture : public ::testing::Test
{
protected:
    static constexpr const char* kSceneName = "FoundationTestScene";

    void SetUp() override
    {
        engine::SceneManager::registerScene(
            kSceneName,
            [](engine::Scene& scene) { scene.createRoot(GameManager::kScriptsObject).addComponent<GameManager>(); });
        engine::EngineOptions options;
        options.seed = 7;
        options.clock = std::make_shared<engine::ManualClock>();
        _engine = std::make_unique<engine::Engine>(options);
        engine::Log::setStderrEnabled(false);
        _sink = engine::Log::addSink(
            [this](engine::LogLevel level, const std::string& line) {
                logged.push_back({level, line});
            });
        // The sink is already attached, so lines logged during loading count in linesContaining.
        // The subscription comes after, so a broadcast made while loading is not in broadcasts.
        loadScene();
        _engine->bus().subscribe<IdleNumber>(GameManager::kCashChangedEvent,
                                             [this](const IdleNumber& cash) { broadcasts.push_back(cash); });
    }

    void TearDown() override
    {
        // The sink's lambda holds this, so it must be gone before the fixture is destroyed.
        engine::Log::removeSink(_sink);
        _engine.reset();
        engine::Log::setStderrEnabled(true);
    }

    void loadScene()
    {
        _engine->scenes().loadScene(kSceneName);
        _engine->step();
    }

    engine::Engine& eng() { return *_engine; }
    GameManager& gm()
    {
        GameManager* found = GameManager::find();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    int linesContaining(const std::string& part) const
    {
        int n = 0;
        for (const auto& entry : logged)
            n += entry.second.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    std::vector<std::pair<engine::LogLevel, std::string>> logged;
    std::vector<IdleNumber> broadcasts;

private:
    std::unique_ptr<engine::Engine> _engine;
    int _sink = 0;
};
