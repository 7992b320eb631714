#pragma once
// A business scene "Scene_A1"-like test scene: the object "Scripts" with a GameManager, the floors
// "Floor -1" to "Floor -3", "Elevator" and "Sky" with their stage components, and test stand-ins
// for the open scene's records, its id and the save system (which counts its saves).
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IGameSceneManager.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/ISecurePlayerPrefs.h"
#include "game/foundation/Service.h"
#include "game/simulation/BaseIdleProps.h"
#include "game/simulation/ElevatorController.h"
#include "game/simulation/ElevatorIdleProps.h"
#include "game/simulation/FloorIdle.h"
#include "game/simulation/FloorIdleProps.h"
#include "game/simulation/IStageRecords.h"
#include "game/simulation/Local2WorldCalculator.h"
#include "game/simulation/MoneyTransportController.h"
#include "game/simulation/ScopedTutorialsOff.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

struct TestStageRecords : IStageRecords
{
    std::vector<FloorIdleProps> floors;
    ElevatorIdleProps elevator;
    BaseIdleProps base;
    double idleCash = 0.0;

    explicit TestStageRecords(int floorCount = 3)
    {
        for (int i = 0; i < floorCount; ++i)
        {
            FloorIdleProps& f = floors.emplace_back();
            f.setFromDefault();
            f.idleName = "Floor -" + std::to_string(i + 1);
            f.unlocked = i == 0;
            f.initialize(i == 0);
        }
        elevator.setFromDefault();
        elevator.initialize(true);
        base.setFromDefault();
        base.initialize(true);
    }
    FloorIdleProps* floorIdle(int thisIdle) override
    {
        int i = -thisIdle - 1;
        return i >= 0 && i < static_cast<int>(floors.size()) ? &floors[static_cast<size_t>(i)] : nullptr;
    }
    ElevatorIdleProps* elevatorIdle() override { return &elevator; }
    BaseIdleProps* baseIdle() override { return &base; }
    void OnFloorManagerIndexDeleted(int i) override
    {
        for (FloorIdleProps& f : floors)
            f.OnManagerIndexDeleted(i);
    }
    IdleNumber CalculateIdleCash() override { return IdleNumber(idleCash); }
};

struct TestSceneManager : IGameSceneManager
{
    std::string sceneId = "A1";
    int prestigeCounter = 0;
    bool eventScene = false;
    std::string GetSceneId() const override { return sceneId; }
    bool isEventScene() const override { return eventScene; }
    int GetPrestigeCounter(const std::string&) const override { return prestigeCounter; }
};

struct CountingSaveLoadManager : ISaveLoadManager
{
    int saves = 0;
    bool testMode = false;
    bool deleteThem = true;
    void Save(bool, bool) override { ++saves; }
    bool isTestMode() const override { return testMode; }
    bool deleteOverrides() const override { return deleteThem; }
};

class SimulationFixture : public testsupport::EngineFixture
{
protected:
    /// The business scenes are played as a player whose tutorial is over finds them.
    ScopedTutorialsOff tutorialsOff;

    static constexpr const char* kScene = "SimulationTestScene";

    SimulationFixture()
    {
        // The stand-in scene has no save system: the tutorial settings say they cannot be stored.
        log.allow("TutorialSettings: no SaveLoadManager");
        openScene();
    }

    /// Installs the stand-ins on the running engine and loads the test scene.
    void openScene()
    {
        engine::SceneManager::registerScene(
            kScene,
            [](engine::Scene& scene)
            {
                scene.createRoot(GameManager::kScriptsObject).addComponent<GameManager>();
                // The probe by which moving parts measure the screen, as every business has it.
                engine::GameObject& canvas = engine::UiFactory::createCanvas(scene).gameObject();
                engine::UiFactory::place(engine::UiFactory::createUiObject(canvas, Local2WorldCalculator::kDebugObject),
                                         {100.f, 100.f}, {200.f, 200.f}, {0.f, 0.f});
                for (int i = 1; i <= 3; ++i)
                    scene.createRoot("Floor -" + std::to_string(i)).addComponent<FloorIdle>().thisIdle = -i;
                scene.createRoot("Elevator").addComponent<ElevatorController>();
                scene.createRoot("Sky").addComponent<MoneyTransportController>();
            });
        Service<IStageRecords>::install(records);
        Service<IGameSceneManager>::install(sceneManager);
        Service<ISaveLoadManager>::install(saveLoad);
        if (securePrefs)
            Service<ISecurePlayerPrefs>::install(*securePrefs);
        GameManager::statics().activeSceneId = sceneManager.sceneId;
        engine->scenes().loadScene(kScene);
        engine->runFrames(2); // the load completes at the end of the first frame, starts run in the next
    }

    void restartAndReopen()
    {
        restartEngine();
        openScene();
    }

public:
    GameManager& gm() { return *GameManager::find(); }
    void setCash(double amount)
    {
        gm().setCashMoney(GameManager::getLocation(sceneManager.sceneId), IdleNumber(amount));
        gm().setActiveSceneId(sceneManager.sceneId);
    }
    double cash() { return gm().getCashMoney(GameManager::getLocation(sceneManager.sceneId)).getValue(); }
    template <class T> T& stage(const std::string& name) { return *engine::GameObject::find(name)->getComponent<T>(); }
    FloorIdle& floor(int n) { return stage<FloorIdle>("Floor -" + std::to_string(n)); }
    ElevatorController& elevator() { return stage<ElevatorController>("Elevator"); }
    MoneyTransportController& base() { return stage<MoneyTransportController>("Sky"); }

    TestStageRecords records;
    TestSceneManager sceneManager;
    CountingSaveLoadManager saveLoad;
    /// Installed with the others when set.
    ISecurePlayerPrefs* securePrefs = nullptr;
};
