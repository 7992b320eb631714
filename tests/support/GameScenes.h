#pragma once
// The game's registered scenes run as the player meets them, for tests over every scene: a
// headless engine with silent audio, physics and input, and each scene opened where it belongs.
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace testsupport
{

/// Every registered scene but the tests' own stand-ins.
std::vector<std::string> gameScenes();
/// The scene name as a test case's name (letters and digits only).
std::string sceneCaseName(const ::testing::TestParamInfo<std::string>& scene);

class GameSceneFixture : public EngineFixture
{
protected:
    void SetUp() override;
    /// The start scene, the business scenes and the map alone, every other scene (a dialog, a screen)
    /// over the first business, as the game opens them; runs the frames that load it.
    void openAsThePlayerDoes(const std::string& name);
    bool loaded(const std::string& name) const;
};

} // namespace testsupport
