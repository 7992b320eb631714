#pragma once
// A small business building on a canvas, laid out with the names the cash flow expects, with the
// flow attached (BuildingFlow::attach), the stage records of the test, a boost factor of 2 on live
// income, and a headless renderer with input so that figures are tapped by their path. Frames run
// at a fixed frame time. The car stands right of "Sky" (normal mode) or left of it (deliver mode).
#include "SimulationFixture.h"
#include "engine/anim/SpriteSheets.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameSceneManager.h"
#include "game/simulation/BuildingFlow.h"
#include "game/simulation/ElevatorController.h"
#include "game/simulation/GetAwayCar.h"
#include "game/simulation/Local2WorldCalculator.h"
#include "game/simulation/MoneyBucket.h"
#include "game/simulation/MoneyTransportController.h"
#include "game/simulation/TransportWorker.h"
#include "game/simulation/Worker.h"
#include "support/ui/UiTestBed.h"

#include <gtest/gtest.h>
#include <memory>

struct FlowRecords : TestStageRecords
{
    // Read at each call, so a test can change the factor while the building runs; the bool
    // argument makes no difference to it.
    double boost = 2.0;
    IdleNumber getTotalBoostsFactor(bool) override { return IdleNumber(boost); }
};

class BuildingFlowFixture : public ::testing::Test
{
protected:
    // At this step the run(0.1) that ends open() is about three frames.
    static constexpr double kFrame = 1.0 / 30.0;
    static constexpr const char* kHouse = "Canvas/House";
    static constexpr const char* kFloors = "Canvas/House/Hell/Shaft/HellFloorgrid";

    BuildingFlowFixture()
    {
        // The stand-in scene has no save system: the tutorial settings say they cannot be stored.
        log.allow("TutorialSettings: no SaveLoadManager");
    }
    // The flag is static and outlives the fixture, so it is cleared here to let the next test
    // begin with a game that has not started.
    ~BuildingFlowFixture() override { GameSceneManager::gameStarted() = false; }

    /// Builds the building (again) on the current records and starts the game; `beforeStart` runs
    /// on the built scene just before.
    void open(bool deliver = false, const std::function<void()>& beforeStart = {})
    {
        Service<IStageRecords>::install(records);
        Service<IGameSceneManager>::install(sceneManager);
        Service<ISaveLoadManager>::install(saveLoad);
        GameManager::statics().activeSceneId = sceneManager.sceneId;
        // Cleared again on each open(), because an earlier open() in the same test leaves it true
        // and the new scene would then be built into a started game.
        GameSceneManager::gameStarted() = false;
        bed.loadScene([deliver](engine::Scene& scene) { build(scene, deliver); });
        // Has to follow loadScene: gm() dereferences the GameManager that build() puts into the
        // scene.
        gm().setActiveSceneId(sceneManager.sceneId);
        if (beforeStart)
            beforeStart();
        GameSceneManager::gameStarted() = true;
        run(0.1);
    }

    static void build(engine::Scene& scene, bool deliver)
    {
        using engine::UiFactory;
        scene.createRoot(GameManager::kScriptsObject).addComponent<GameManager>();
        engine::GameObject& canvas = UiFactory::createCanvas(scene).gameObject();
        auto& probe = UiFactory::createUiObject(canvas, Local2WorldCalculator::kDebugObject);
        UiFactory::place(probe, {100.f, 100.f}, {200.f, 200.f}, {0.f, 0.f});

        engine::GameObject& house = UiFactory::createStretched(canvas, "House").gameObject();
        engine::GameObject& hell = UiFactory::createStretched(house, "Hell").gameObject();
        engine::GameObject& shaft = UiFactory::createStretched(hell, "Shaft").gameObject();
        auto& elevator = UiFactory::createUiObject(shaft, "Elevator");
        UiFactory::place(elevator, {-420.f, 300.f}, {160.f, 200.f});
        engine::GameObject& grid = UiFactory::createStretched(shaft, "HellFloorgrid").gameObject();
        for (int i = 1; i <= 3; ++i)
        {
            auto& floor = UiFactory::createUiObject(grid, "Floor -" + std::to_string(i));
            // Floors are 300 units apart and 280 high, which leaves a gap of 20: their y values
            // are 100, -200 and -500.
            UiFactory::place(floor, {80.f, 100.f - 300.f * static_cast<float>(i - 1)}, {760.f, 280.f});
            // The id is the negative floor number, matching the object's name: "Floor -2" carries
            // -2.
            floor.gameObject().addComponent<FloorIdle>().thisIdle = -i;
            UiFactory::createImage(floor.gameObject(), "door", {-400.f, 0.f}, {40.f, 200.f},
                                   engine::spriteFromPath("Door_Idle_0"));
        }

        auto& sky = UiFactory::createUiObject(house, "Sky");
        UiFactory::place(sky, {0.f, 600.f}, {1080.f, 400.f});
        auto& skyScraper = UiFactory::createUiObject(sky.gameObject(), "SkyScraper");
        UiFactory::place(skyScraper, {-420.f, 0.f}, {200.f, 200.f});
        UiFactory::createUiObject(skyScraper.gameObject(), "Entrance");
        UiFactory::place(UiFactory::createUiObject(sky.gameObject(), "TransferStation"), {0.f, -100.f}, {100.f, 100.f});
        engine::Button& car =
            UiFactory::createButton(sky.gameObject(), "GetAwayCar", "", {deliver ? -300.f : 100.f, -150.f},
                                    {200.f, 100.f}, engine::spriteFromPath(BuildingFlow::kCarPicture));
        (void)car;
        UiFactory::createImage(sky.gameObject(), "SkyScraperEntranceMoneyReceiver", {-150.f, -100.f}, {80.f, 120.f},
                               engine::spriteFromPath(BuildingFlow::kTransportWorkerPicture));
        UiFactory::createImage(sky.gameObject(), "basedoor", {400.f, -100.f}, {40.f, 100.f});
        UiFactory::place(UiFactory::createUiObject(sky.gameObject(), "Base"), {450.f, -100.f}, {100.f, 100.f});
        auto& amount = UiFactory::createUiObject(house, "ElevatorMoneyAmount");
        UiFactory::createText(amount.gameObject(), "number", "", {}, {200.f, 50.f});
        // Attached last, when the floors, the elevator, the sky's parts and the money label all
        // exist under the names the flow looks for.
        BuildingFlow::attach(house);
    }

public:
    void run(double seconds) { bed.engine().runGameSeconds(seconds, kFrame); }
    /// Taps the object at the path below the house, after the click debounce has passed.
    engine::TapResult tap(const std::string& pathBelowHouse)
    {
        // The wait is game time for the whole building: workers, lift and car move on by the
        // suppress time plus 0.05 seconds before each tap. A test that measures amounts or
        // durations across taps has to count it in.
        run(DoubleClickSuppressor::suppressTime + 0.05);
        return bed.input().tap(std::string(kHouse) + "/" + pathBelowHouse);
    }
    GameManager& gm() { return *GameManager::find(); }
    double cash() { return gm().getCashMoney().getValue(); }
    void setCashZero()
    {
        gm().setCashMoney(gm().getCurrentLocation(), IdleNumber(0.0)), gm().setActiveSceneId(sceneManager.sceneId);
    }
    engine::GameObject& object(const std::string& pathBelowHouse)
    {
        // A wrong path ends the test with an exception that names it, instead of a null
        // dereference in one of the accessors below, which all go through here.
        engine::GameObject* o = engine::GameObject::find(std::string(kHouse) + "/" + pathBelowHouse);
        if (!o)
            throw std::runtime_error("no object " + pathBelowHouse);
        return *o;
    }
    std::string floorPath(int n) const { return "Hell/Shaft/HellFloorgrid/Floor -" + std::to_string(n); }
    FloorIdle& floor(int n) { return *object(floorPath(n)).getComponent<FloorIdle>(); }
    std::vector<Worker*> workers(int n) { return object(floorPath(n)).getComponentsInChildren<Worker>(); }
    ElevatorController& elevator() { return *object("Hell/Shaft/Elevator").getComponent<ElevatorController>(); }
    MoneyTransportController& base() { return *object("Sky").getComponent<MoneyTransportController>(); }
    GetAwayCar& car() { return *object("Sky/GetAwayCar").getComponent<GetAwayCar>(); }
    void unlockFloors(int n)
    {
        // Floor numbers start at 1 and record indices at 0, so unlockFloors(2) sets floors[0] and
        // floors[1]. It only unlocks: floors beyond n keep their state, and n must not exceed the
        // number of records.
        for (int i = 0; i < n; ++i)
            records.floors[static_cast<size_t>(i)].unlocked = true;
    }
    void managersEverywhere()
    {
        // Index 0 goes to each floor record, whether the floor is unlocked or not, and to the
        // elevator and the base.
        for (FloorIdleProps& f : records.floors)
            f.managerIndex = 0;
        records.elevator.managerIndex = 0;
        records.base.managerIndex = 0;
    }

    // Declared ahead of the bed, so the capture already listens while the engine is set up and
    // still does while it is torn down.
    testsupport::LogCapture log{testsupport::ErrorLines::FailTheTest};
    // The game's own assets: its text tables name the buttons in English.
    engine::test::UiTestBed bed{540, 960, engine::Resources::assetsDir()};
    FlowRecords records;
    TestSceneManager sceneManager;
    CountingSaveLoadManager saveLoad;
};
