// The built business building: its objects where the stages look for them, its graphics folder,
// and what a screenshot of a fresh scene shows where the floors' rectangles are.
#include "BuildingFixture.h"

#include "engine/ui/Image.h"
#include "game/simulation/ElevatorController.h"
#include "game/simulation/FloorEffects.h"
#include "game/simulation/FloorIdle.h"
#include "game/simulation/HouseController.h"
#include "game/simulation/MoneyTransportController.h"
#include "support/ui/ScreenCheck.h"

namespace
{

class BusinessBuildingTest : public BuildingFixture
{
};

constexpr const char* kHouse = "Canvas/ScrollView/ScrollContents/House";

// The paths are checked with EXPECT, so one run lists each missing object; only the house itself
// is an ASSERT, since everything after it is looked up from there.
TEST_F(BusinessBuildingTest, TheStagesFindTheirObjectsByTheirNames)
{
    open(1);
    engine::GameObject* house = engine::GameObject::find(kHouse);
    ASSERT_NE(house, nullptr);
    for (const char* path :
         {"Sky/SkyScraper/Entrance/LevelButton/Text", "Sky/SkyScraperEntranceMoneyReceiver/Text",
          "Sky/TransferStation/Image", "Sky/TransferStation/Text", "Sky/GetAwayCar/Driver/Image",
          "Sky/GetAwayCar/Driver/Text", "Sky/Base/Entrance", "Sky/Base/basedoor", "Sky/Base/BaseMoneyText",
          "ElevatorMoneyAmount/number", "ElevatorManager", "BaseManager",
          "Hell/HellContent/Elevator/Lift/LiftFillLevelBackground",
          "Hell/HellContent/Elevator/Lift/MoneyCollector/COIN", "Hell/HellContent/Elevator/LevelButton/Text",
          "Hell/HellContent/ElevatorSidewalls/shaft_connection_sidewalls_start/shaft_connection_sidewalls/"
          "shaft_end_sidewalls"})
        EXPECT_NE(house->findChild(path), nullptr) << path;
    EXPECT_NE(house->findChild("Sky")->getComponent<MoneyTransportController>(), nullptr);
    engine::GameObject* elevator = house->findChild("Hell/HellContent/Elevator");
    EXPECT_NE(elevator->getComponent<ElevatorController>(), nullptr);
    // The elevator finds "Sky" under its great-grandparent and "HellFloorgrid" beside it.
    EXPECT_EQ(elevator->parent()->parent()->parent(), house);
    EXPECT_NE(elevator->parent()->findChild(FloorController::kGridObject), nullptr);
    // The get-away car stands right of its parent: the normal operating mode.
    engine::GameObject* car = house->findChild("Sky/GetAwayCar");
    EXPECT_GT(car->transform().position().x, car->parent()->transform().position().x);
}

// Three numberings have to agree for each floor: floor 7 is named "Floor -7", is child 6 of the
// grid and has thisIdle -7. Locked floors are checked too, as only floor 1 is opened and the parts
// must exist on all of them.
TEST_F(BusinessBuildingTest, EveryFloorCarriesItsStageAndItsParts)
{
    open(1);
    engine::GameObject* grid = engine::GameObject::find(kGridPath);
    ASSERT_EQ(static_cast<int>(grid->childCount()), BusinessBuilding::kFloorCount);
    for (int n = 1; n <= BusinessBuilding::kFloorCount; ++n)
    {
        engine::GameObject& floor = floorObject(n);
        EXPECT_EQ(floor.siblingIndex(), n - 1);
        ASSERT_NE(floor.getComponent<FloorIdle>(), nullptr) << n;
        EXPECT_EQ(floor.getComponent<FloorIdle>()->thisIdle, -n);
        EXPECT_NE(floor.getComponent<FloorEffects>(), nullptr);
        for (const char* part : {"door", "MoneyBucket/Text", "MoneyBucket/COIN", "Worker", "LevelButton/Text",
                                 "Manager", "ElevatorNumberPlate/Text", "FloorLockedSymbol/UnlockPanel"})
            EXPECT_NE(floor.findChild(part), nullptr) << n << " " << part;
        // The unlock panel is the only child, so nothing else may be added below the locked symbol
        // without changing this count.
        EXPECT_EQ(floor.findChild("FloorLockedSymbol")->childCount(), 1u);
    }
}

// The lookup works from a deep part and from the house itself, and gives null for "Scripts", a
// root object outside the building.
TEST_F(BusinessBuildingTest, TheHouseControllerIsFoundFromAnyPartOfTheBuilding)
{
    open(1);
    engine::GameObject* house = engine::GameObject::find(kHouse);
    HouseController* controller = house->getComponent<HouseController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(HouseController::findMyHouseController(*floorObject(7).findChild("MoneyBucket")), controller);
    EXPECT_EQ(HouseController::findMyHouseController(*house), controller);
    EXPECT_EQ(HouseController::findMyHouseController(*engine::GameObject::find("Scripts")), nullptr);
    EXPECT_EQ(controller->getElevatorManagerTransform(), house->findChild("ElevatorManager"));
    EXPECT_EQ(controller->getBaseManagerTransform(), house->findChild("BaseManager"));
    // The lookup by name gives null for an unknown name, and also for "ElevatorManager", although
    // that object exists and getElevatorManagerTransform returns it.
    EXPECT_EQ(controller->findManagerTransform("ElevatorManager"), nullptr);
    EXPECT_EQ(controller->findManagerTransform("NoSuchManager"), nullptr);
    // A bucket's building is the parent of its nearest ancestor named "Hell".
    engine::GameObject* p = floorObject(3).findChild("MoneyBucket");
    // The name must match exactly: from the bucket the walk passes "Floor -3", "HellFloorgrid" and
    // "HellContent" before it stops at "Hell". It ends with null if no such ancestor exists, which
    // the ASSERT below catches.
    while (p && p->name() != "Hell")
        p = p->parent();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->parent(), house);
}

// The letter of the scene id is kept and its number replaced by 1, so "D3" takes its pictures from
// SceneElements_D1.
TEST_F(BusinessBuildingTest, TheArtComesFromTheFolderOfTheBusinessLetterInTheFirstCity)
{
    open(1, "D3");
    auto texture = [](engine::GameObject* o) { return o->getComponent<engine::Image>()->sprite()->texturePath; };
    EXPECT_EQ(texture(&floorObject(1)), "SceneElements_D1/Floors/floor_background");
    EXPECT_EQ(texture(floorObject(1).findChild("Worker")), "SceneElements_D1/FloorWorker/FloorWorker");
    EXPECT_EQ(texture(floorObject(1).findChild("door")), "SceneElements_D1/Doors/door");
}

TEST_F(BusinessBuildingTest, AScreenshotShowsTheFloorsWhereTheirRectanglesAre)
{
    open(1);
    auto shot = bed.screenshot("building.png");
    ASSERT_TRUE(shot && shot->loaded());
    // The pixel positions below are worked out from a width of 540, so another size would make
    // each of them meaningless.
    ASSERT_EQ(shot->width(), 540);
    // Turns design units into screen points. Design positions are measured down from the screen's
    // top while the rectangles count up from its bottom, hence the "960 - y * scale" in each of
    // them.
    const float scale = 540.f / engine::Canvas::kDesignWidth;
    const float floorCentreX = BusinessBuilding::kGridLeft + FloorBuilder::kFloorWidth / 2.f;
    auto bounds = [](const std::string& path)
    { return engine::GameObject::find(path)->getComponent<engine::RectTransform>()->worldQuad().bounds(); };
    // The share of the part (screen points) that shows `sprite` as drawn over the object at `drawnOver`.
    auto shows = [&](const std::string& drawnOver, const std::string& sprite, const engine::Rect& part)
    {
        return engine::test::spriteShare(*shot, bounds(drawnOver), "SceneElements_A1/" + sprite, engine::Color::white(),
                                         {}, part);
    };
    // The upper right part of floor n, clear of its figures and labels.
    auto floorPart = [&](int n)
    {
        // The patch lies 10 to 40 units below the floor's top edge and 100 to 200 units right of
        // its centre: its lower edge is at top + 40 and its height is 30.
        const float top = BusinessBuilding::floorTop(n);
        return engine::Rect{(floorCentreX + 100.f) * scale, 960.f - (top + 40.f) * scale, 100.f * scale, 30.f * scale};
    };
    const std::string floor1 = floorPath(1), floor2 = floorPath(2);
    const std::string background = "Floors/floor_background", locked = "Floors/floor_locked",
                      ground = "Hell/underground";
    // With one floor unlocked, floor 1 shows its background and floor 2 the locked picture, while
    // the ground shows through where floor 3 would be. Floor 2 is also compared with the unlocked
    // background, which must fail, so that a comparison too lax to tell the two pictures apart is
    // noticed.
    EXPECT_GT(shows(floor1, background, floorPart(1)), 0.9);
    EXPECT_GT(shows(floor2, locked, floorPart(2)), 0.9);
    EXPECT_LT(shows(floor2, background, floorPart(2)), 0.1);
    EXPECT_GT(shows(std::string(kHouse) + "/Hell", ground, floorPart(3)), 0.9);
    // The sky band covers the top of the screen, the shaft's wall starts below it at the left.
    const engine::Rect skyPart{490.f * scale, 960.f - 70.f * scale, 20.f * scale, 20.f * scale};
    EXPECT_GT(shows(std::string(kHouse) + "/Sky", "Sky/sky_background", skyPart), 0.9);
    const float shaftX = (BusinessBuilding::kShaftLeft + 4.f) * scale;
    const float shaftY = 960.f - (BusinessBuilding::kSkyHeight + 200.f) * scale;
    EXPECT_GT(shows(std::string(kHouse) + "/Hell/HellContent/Elevator", "Elevator/ElevatorBackground",
                    {shaftX, shaftY - 10.f * scale, 8.f * scale, 20.f * scale}),
              0.9);
}

} // namespace
