#pragma once
// The real business scene "Scene_A1" (BusinessSceneFixture) with what the reward screens need in
// tests: secondary scenes opened as the HUD opens them (additively, through the scene's
// SceneChangeManager), and a stand-in for the reward screen "Congratulations" that records the
// rewards it is started with (registered only by tests that ask for it).
#include "engine/core/SceneManager.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/CongratulationsInfo.h"
#include "game/foundation/IStartDialog.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/simulation/BusinessSceneFixture.h"
#include "support/ScopedScene.h"

#include <optional>
#include <vector>

class RecordedRewards : public engine::Component, public IStartDialog<CongratulationsInfo>
{
public:
    void startDialog(CongratulationsInfo info) override { shown().push_back(std::move(info)); }
    static std::vector<CongratulationsInfo>& shown()
    {
        static std::vector<CongratulationsInfo> rewards;
        return rewards;
    }
};

class RewardsFixture : public BusinessSceneFixture
{
protected:
    /// Takes the reward screen out of the build while the test runs.
    void withoutRewardScreen() { rewardScreen.emplace(SceneChangeManager::kCongratulationsScene); }

    /// Stands in for the reward screen while the test runs.
    void registerRewardScreen()
    {
        RecordedRewards::shown().clear();
        rewardScreen.emplace(
            SceneChangeManager::kCongratulationsScene,
            [](engine::Scene& scene)
            {
                engine::GameObject& canvas = engine::UiFactory::createCanvas(scene, "RewardCanvas").gameObject();
                engine::UiFactory::createUiObject(canvas, "Reward").gameObject().addComponent<RecordedRewards>();
            });
    }

    /// Opens a secondary scene as the HUD does and runs until it has started.
    void openAdditive(const std::string& name)
    {
        SceneChangeManager::find()->LoadSceneAdditive(name);
        frames(engine::SceneManager::kPrepareFrames + 3);
    }
    /// Past the click debounce of the last accepted tap.
    void pastDebounce() { gameSeconds(0.6); }

    /// What the test put in place of the reward screen; the real one comes back after the test.
    std::optional<testsupport::ScopedScene> rewardScreen;

    void writeGameSave(const nlohmann::json& members) const
    {
        dataDir.write("Game_save.dat", SecureVrax::getInstance().EncryptString(members.dump()).value);
    }
};
