#pragma once
// A fresh data folder and a manual device clock for the SDK stand-ins; restart() replaces the
// engine by a new one on the same folder and clock, as a new run of the app.
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace platform::testing
{

class SdkFixture : public ::testing::Test
{
protected:
    SdkFixture()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _dir = std::filesystem::temp_directory_path() /
               ("ravelwick-sdk-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        _clock = std::make_shared<engine::ManualClock>();
        restart();
    }
    ~SdkFixture() override
    {
        _engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

    void restart()
    {
        _engine.reset();
        engine::EngineOptions options;
        options.dataDir = _dir;
        options.seed = 7;
        options.clock = _clock;
        _engine = std::make_unique<engine::Engine>(options);
    }

    engine::Engine& engine() { return *_engine; }
    engine::ManualClock& clock() { return *_clock; }
    const std::filesystem::path& dataDir() const { return _dir; }

    std::vector<std::string> fileLines(const std::string& name) const
    {
        std::ifstream in(_dir / name);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

private:
    std::filesystem::path _dir;
    std::shared_ptr<engine::ManualClock> _clock;
    std::unique_ptr<engine::Engine> _engine;
};

} // namespace platform::testing
