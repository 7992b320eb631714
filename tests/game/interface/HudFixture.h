#pragma once
// The real business scenes with the HUD's later screens stood in for: each stand-in scene counts
// how often it was built and hands the stage it is started with (the worker-card panel's
// argument) to `startedWith`. The New York story quest is the test's to set.
#include "engine/core/Component.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/foundation/IQuestManager.h"
#include "game/foundation/IStartDialog.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/TutorialSettings.h"
#include "game/simulation/BusinessSceneFixture.h"
#include "game/simulation/IdleBaseTypes.h"
#include "support/ScopedScene.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>
#include <string>

namespace interfacetest
{

class StoryQuestStandIn : public IQuestManager
{
public:
    std::optional<StoryQuestStep> activeStoryQuestNewYork() const override { return step; }
    std::optional<StoryQuestStep> step;
};

class HudFixture : public BusinessSceneFixture
{
protected:
    static constexpr const char* kFloorGrid = "Canvas/ScrollView/ScrollContents/House/Hell/HellContent/HellFloorgrid";

    inline static std::map<std::string, int> built;
    inline static std::optional<IdleBaseTypes::IdleType> startedWith;

    class StageReceiver : public engine::Component, public IStartDialog<IdleBaseTypes::IdleType>
    {
    public:
        void startDialog(IdleBaseTypes::IdleType stage) override { startedWith = stage; }
    };

    HudFixture()
    {
        built.clear();
        startedWith.reset();
        for (const char* name : {"RevolverScene", "ChestInventory", "DailyRewards", "SettingsScene", "ChestScene",
                                 "CardCraftScene", "QuestScene", "PlayerProfile", "TutorialExplanation", "ShopScene"})
            _standIns.emplace_back(name,
                                   [name = std::string(name)](engine::Scene& scene)
                                   {
                                       ++built[name];
                                       scene.createRoot("StandIn").createChild("Panel").addComponent<StageReceiver>();
                                   });
        Service<IQuestManager>::install(quest);
    }
    ~HudFixture() override { Service<IQuestManager>::uninstall(quest); }

    /// Opens "Scene_" + id as the first scene (after the first business, which a new game opens
    /// first) and runs past its start and the click debounce.
    void openScene(const std::string& id)
    {
        openBusiness();
        engine->scenes().loadScene("Scene_" + id);
        frames(engine::SceneManager::kPrepareFrames + 2);
        gameSeconds(1.0);
    }
    /// Closes the screen on top of the business.
    void closeScreen()
    {
        SceneChangeManager::find()->UnloadScene();
        frames(engine::SceneManager::kPrepareFrames + 3);
    }
    /// Pays floor `floor`'s unlock with cash as the player taps it (its unlock animation still to run).
    void buyFloor(int floor)
    {
        game().addCashMoney(IdleNumber(1e12));
        ASSERT_TRUE(input
                        ->tap(std::string(kFloorGrid) + "/Floor -" + std::to_string(floor) +
                              "/FloorLockedSymbol/UnlockPanel/UnlockWithCashButton")
                        .clicked())
            << "floor " << floor;
        frames(2);
    }
    bool shown(const std::string& path) const
    {
        engine::GameObject* object = engine::GameObject::find(path);
        return object && object->activeInHierarchy();
    }
    engine::Button& button(const std::string& path) const
    {
        engine::GameObject* object = engine::GameObject::find(path);
        if (!object || !object->getComponent<engine::Button>())
            throw std::runtime_error("no button at " + path);
        return *object->getComponent<engine::Button>();
    }

    StoryQuestStandIn quest;

private:
    /// The screens the HUD opens, stood in for while the test runs.
    std::deque<testsupport::ScopedScene> _standIns;
};

} // namespace interfacetest
