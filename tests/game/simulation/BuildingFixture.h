#pragma once
// A business scene made of "Scripts" (GameManager) and the building of BusinessBuilding::build,
// on a headless 540 x 960 screen with injected taps. Stand-ins record what the building asks of
// its neighbours: saves, additively loaded scenes, the HUD buttons' state and every "NFUL".
#include "SimulationFixture.h"
#include "engine/core/Bus.h"
#include "engine/core/Resources.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "game/foundation/ISceneChangeManager.h"
#include "game/simulation/BusinessBuilding.h"
#include "game/simulation/FloorBuilder.h"
#include "game/simulation/FloorController.h"
#include "game/simulation/IExternGUIButtonController.h"
#include "support/ui/UiTestBed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

struct RecordingSceneChanges : ISceneChangeManager
{
    std::vector<std::string> loaded;
    void LoadSceneAdditive(const std::string& sceneName) override { loaded.push_back(sceneName); }
    bool saw(const std::string& name) const { return std::count(loaded.begin(), loaded.end(), name) > 0; }
};

struct RecordingHud : IExternGUIButtonController
{
    std::vector<bool> calls;
    void handleButtons(bool interactable) override { calls.push_back(interactable); }
    bool interactable() const { return calls.empty() || calls.back(); }
};

class BuildingFixture : public ::testing::Test
{
protected:
    static constexpr const char* kGridPath = "Canvas/ScrollView/ScrollContents/House/Hell/HellContent/HellFloorgrid";

    /// Loads the scene with floors 1 to `unlockedFloors` unlocked and runs one game second, so
    /// that the floors' start animations have ended and the click debounce lets taps through.
    void open(int unlockedFloors, const std::string& sceneId = "A1")
    {
        bed.engine().addModule<engine::PhysicsModule>();
        for (int i = 0; i < unlockedFloors; ++i)
            records.floors[static_cast<size_t>(i)].unlocked = true;
        sceneManager.sceneId = sceneId;
        Service<IStageRecords>::install(records);
        Service<IGameSceneManager>::install(sceneManager);
        Service<ISaveLoadManager>::install(saves);
        Service<ISceneChangeManager>::install(sceneChanges);
        Service<IExternGUIButtonController>::install(hud);
        GameManager::statics().activeSceneId = sceneId;
        engine::Bus::instance().subscribe<int>(FloorController::kNewFloorUnlockedEvent,
                                               [this](const int& thisIdle) { announced.push_back(thisIdle); });
        bed.loadScene(
            [sceneId](engine::Scene& scene)
            {
                scene.createRoot(GameManager::kScriptsObject).addComponent<GameManager>();
                BusinessBuilding::build(scene, sceneId);
            });
        gameSeconds(1.0);
    }

    void gameSeconds(double s) { bed.engine().runGameSeconds(s); }
    GameManager& gm() { return *GameManager::find(); }
    void setCash(double amount)
    {
        gm().setCashMoney(GameManager::getLocation(sceneManager.sceneId), IdleNumber(amount));
        gm().setActiveSceneId(sceneManager.sceneId);
    }
    double cash() { return gm().getCashMoney(GameManager::getLocation(sceneManager.sceneId)).getValue(); }

    static std::string floorPath(int n) { return std::string(kGridPath) + "/Floor -" + std::to_string(n); }
    static std::string panelButtonPath(int n, const char* button)
    {
        return floorPath(n) + "/FloorLockedSymbol/UnlockPanel/" + button;
    }
    engine::GameObject& floorObject(int n) { return *bed.engine().scenes().activeScene()->find(floorPath(n)); }
    FloorController& grid() { return *engine::GameObject::find(kGridPath)->getComponent<FloorController>(); }
    FloorIdleProps& record(int n) { return records.floors[static_cast<size_t>(n - 1)]; }
    int announcedCount(int thisIdle) const
    {
        return static_cast<int>(std::count(announced.begin(), announced.end(), thisIdle));
    }

    /// Scrolls the building (as a player's drag ends) so that floor n's top is 200 units below the
    /// screen's top.
    void scrollToFloor(int n)
    {
        auto* view = engine::GameObject::find("Canvas/ScrollView")->getComponent<engine::ScrollRect>();
        float travel = BusinessBuilding::contentHeight() - engine::Canvas::kDesignHeight;
        float offset = std::clamp(BusinessBuilding::floorTop(n) - 200.f, 0.f, travel);
        view->setVerticalNormalizedPosition(1.f - offset / travel);
    }

    /// Buys floor n through its cash button and plays its animation to the end.
    void buyWithCash(int n)
    {
        scrollToFloor(n);
        ASSERT_TRUE(bed.input().tap(panelButtonPath(n, FloorController::kCashButton)).clicked());
        gameSeconds(FloorBuilder::kBuySeconds + 0.3);
    }

    // The engine comes first (the records need it when they are made) and ends first (its scene's
    // components still call the stand-ins while they are destroyed).
    ~BuildingFixture() override { _bed.reset(); }
    testsupport::LogCapture log{testsupport::ErrorLines::FailTheTest};
    // The game's own assets: its text tables name the buttons in English.
    std::unique_ptr<engine::test::UiTestBed> _bed =
        std::make_unique<engine::test::UiTestBed>(540, 960, engine::Resources::assetsDir());
    engine::test::UiTestBed& bed = *_bed;
    TestStageRecords records{BusinessBuilding::kFloorCount};
    TestSceneManager sceneManager;
    CountingSaveLoadManager saves;
    RecordingSceneChanges sceneChanges;
    RecordingHud hud;
    std::vector<int> announced;
};
