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
/// The screens built beside the checks over every screen (the one-time offer, the restore, the
/// tutorial scenes, the profile): their own tests open and close them and read their texts; the
/// checks over every screen take them once they have their rows.
bool awaitsItsRowInTheScreenChecks(const std::string& scene);
/// The scene name as a test case's name (letters and digits only).
std::string sceneCaseName(const ::testing::TestParamInfo<std::string>& scene);

class GameSceneFixture : public EngineFixture
{
protected:
    void SetUp() override;
    /// The start and the business scenes alone, as a first start opens them, every other scene (a
    /// dialog, a screen) over the first business, as the game opens them; runs the frames that load it.
    void openAsThePlayerDoes(const std::string& name);
    bool loaded(const std::string& name) const;
};

} // namespace testsupport
