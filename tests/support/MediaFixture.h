#pragma once
// A headless engine with one empty scene loaded, for tests of components that need objects: a temp
// data and assets folder, a fixed seed and a manual device clock. Frames run at 1/60 s.
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace testsupport
{

class MediaFixture : public ::testing::Test
{
protected:
    static constexpr const char* kScene = "MediaTestScene";

    void SetUp() override
    {
        namespace fs = std::filesystem;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _root = fs::temp_directory_path() /
                ("ravelwick_media_" + std::string(info->test_suite_name()) + "_" + info->name());
        fs::remove_all(_root);
        fs::create_directories(_root / "data");
        fs::create_directories(_root / "assets");
        engine::EngineOptions options;
        options.dataDir = _root / "data";
        options.assetsDir = _root / "assets";
        options.seed = 7;
        options.clock = std::make_shared<engine::ManualClock>();
        engine = std::make_unique<engine::Engine>(options);
        if (!engine::SceneManager::isRegistered(kScene))
            engine::SceneManager::registerScene(kScene, [](engine::Scene&) {});
        engine->scenes().loadScene(kScene);
        engine->step();
        scene = engine->scenes().activeScene();
        ASSERT_NE(scene, nullptr);
    }

    void TearDown() override
    {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(_root, ec);
    }

    std::filesystem::path assetsDir() const { return _root / "assets"; }
    engine::GameObject& createObject(const std::string& name) { return scene->createRoot(name); }

    std::unique_ptr<engine::Engine> engine;
    engine::Scene* scene = nullptr;

private:
    std::filesystem::path _root;
};

} // namespace testsupport
