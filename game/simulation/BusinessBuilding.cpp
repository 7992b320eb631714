/*
 * Lays out a building as nested UI rectangles, from the canvas down to the single buttons and
 * labels. The build goes from the scroll view to its content, to a house stretched over that
 * content, and then to the underground and the ground level inside the house. Heights count
 * downward from the content's top, and the layout and the height functions share the same
 * constants, so they must change together. The elevator, transport and floor controllers are added
 * once the children of their objects exist, while the house gets its controller still empty.
 */
#include "game/simulation/BusinessBuilding.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/TextPlate.h"
#include "game/simulation/ElevatorController.h"
#include "game/simulation/FloorBuilder.h"
#include "game/simulation/FloorController.h"
#include "game/simulation/FloorEffects.h"
#include "game/simulation/HouseController.h"
#include "game/simulation/Local2WorldCalculator.h"
#include "game/simulation/MoneyTransportController.h"

using engine::GameObject;
using engine::RectTransform;
using engine::UiFactory;
using engine::Vec2;

namespace
{
/// Places a rect by its left and top edge below the parent's top left corner (pivot in the middle).
RectTransform& placeTopLeft(RectTransform& rt, float left, float top, float width, float height)
{
    // The y axis points up, so a distance down from the top turns negative. The lift, with left
    // 10, top 20 and size 200 x 250, gets its centre at (110, -145) from the parent's top left
    // corner.
    UiFactory::place(rt, {left + width / 2.f, -(top + height / 2.f)}, {width, height}, {0.f, 1.f});
    return rt;
}

/// A band over the parent's whole width, `top` below its top edge.
RectTransform& band(GameObject& parent, const std::string& name, float top, float height)
{
    RectTransform& rt = UiFactory::createUiObject(parent, name);
    // Anchors on both upper corners make the width follow the parent, and the zero width delta
    // adds nothing to it. With the pivot on the top edge, a position of -top puts that edge
    // exactly top units down.
    rt.setAnchors({0.f, 1.f}, {1.f, 1.f});
    rt.setPivot({0.5f, 1.f});
    rt.setSizeDelta({0.f, height});
    rt.setAnchoredPosition({0.f, -top});
    return rt;
}

engine::Image& imageAt(GameObject& parent, const std::string& name, float left, float top, Vec2 size,
                       const std::string& sceneId, const std::string& sprite)
{
    // The empty position is provisional: placeTopLeft sets the real one, since callers think in
    // left and top edges rather than centres.
    engine::Image& image = UiFactory::createImage(parent, name, {}, size, FloorBuilder::elementSprite(sceneId, sprite));
    placeTopLeft(*image.gameObject().getComponent<RectTransform>(), left, top, size.x, size.y);
    return image;
}

engine::Button& buttonAt(GameObject& parent, const std::string& name, const std::string& label, float left, float top,
                         Vec2 size, const std::string& sceneId, const std::string& sprite)
{
    engine::Button& button =
        UiFactory::createButton(parent, name, label, {}, size, FloorBuilder::elementSprite(sceneId, sprite));
    placeTopLeft(*button.gameObject().getComponent<RectTransform>(), left, top, size.x, size.y);
    return button;
}

/// A money display: a text and the coin beside it.
void moneyLabel(GameObject& parent, const std::string& sceneId, Vec2 at)
{
    UiFactory::createText(parent, "Text", "", at, {240.f, 56.f}, 40);
    // The coin starts hidden while the empty text stays active, so the label shows nothing until
    // it is filled.
    UiFactory::createImage(parent, "COIN", {at.x - 100.f, at.y}, {48.f, 48.f},
                           FloorBuilder::elementSprite(sceneId, "Icons/coin"))
        .gameObject()
        .setActive(false);
}
} // namespace

float BusinessBuilding::hellHeight()
{
    // Gaps lie only between floors, hence one fewer than there are floors. Apart from the floors
    // themselves this gives 20 + 29 * 16 + 40 = 524 units.
    return kGridTopPadding + kFloorCount * FloorBuilder::kFloorHeight + (kFloorCount - 1) * kGridSpacing +
           kBottomMargin;
}

float BusinessBuilding::contentHeight()
{
    return kSkyHeight + hellHeight();
}

float BusinessBuilding::floorTop(int number)
{
    // Floor 1 starts at 760 + 20 = 780 and each further floor lies one floor height plus 16 lower.
    // The grid layout arrives at the same places from its own padding, cell size and spacing, so a
    // change in one must be made in the other. The number is not checked against the floor count.
    return kSkyHeight + kGridTopPadding + static_cast<float>(number - 1) * (FloorBuilder::kFloorHeight + kGridSpacing);
}

GameObject& BusinessBuilding::build(engine::Scene& scene, const std::string& sceneId)
{
    FloorBuilder::registerEffectTemplates();
    GameObject& content = buildScrollContents(scene);
    // The house takes its size from the content, which therefore needs its full height before the
    // bands are hung from the top of the house.
    RectTransform& houseRt = UiFactory::createStretched(content, kHouse);
    GameObject& house = houseRt.gameObject();
    house.addComponent<HouseController>();
    // The underground comes first among the house's children, so a depth-first search by name
    // through the house meets its objects before those of the sky.
    buildHell(house, sceneId);
    buildSky(house, sceneId);
    return house;
}

GameObject& BusinessBuilding::buildScrollContents(engine::Scene& scene)
{
    GameObject* canvasObject = scene.find(FloorEffects::kCanvas);
    // An object of that name without a Canvas component does not count; a new canvas is then made
    // and used for both the scroll view and the probe.
    if (!canvasObject || !canvasObject->getComponent<engine::Canvas>())
        canvasObject = &UiFactory::createCanvas(scene).gameObject();
    RectTransform& viewRt = UiFactory::createStretched(*canvasObject, kScrollView);
    viewRt.gameObject().setSiblingIndex(0);
    buildScaleProbe(*canvasObject);
    engine::ScrollRect& scroll = viewRt.gameObject().addComponent<engine::ScrollRect>();
    // Scrolling is vertical only and stops at the ends, so the building cannot be dragged off its
    // first or last floor.
    scroll.horizontal = false;
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    RectTransform& contentRt = band(viewRt.gameObject(), kScrollContents, 0.f, contentHeight());
    scroll.setContent(&contentRt);
    return contentRt.gameObject();
}

// The probe by which moving parts convert rectangle units into world units: a 100 x 100 rectangle
// whose centre is 50 units from the canvas's bottom left corner, the world origin.
void BusinessBuilding::buildScaleProbe(GameObject& canvas)
{
    RectTransform& probe = UiFactory::createUiObject(canvas, Local2WorldCalculator::kDebugObject);
    UiFactory::place(probe, {50.f, 50.f}, {100.f, 100.f}, {0.f, 0.f});
}

void BusinessBuilding::buildSky(GameObject& house, const std::string& sceneId)
{
    RectTransform& skyRt = band(house, "Sky", 0.f, kSkyHeight);
    GameObject& sky = skyRt.gameObject();
    sky.addComponent<engine::Image>().setSprite(FloorBuilder::elementSprite(sceneId, "Sky/sky_background"));
    // This is 760 - 40 = 720. Figures and buildings give their top as ground minus their height,
    // so all stand on one line: the car's top is 570 and its height 150.
    float ground = kSkyHeight - 40.f; // the street line the figures stand on

    engine::Image& scraper =
        imageAt(sky, "SkyScraper", kShaftLeft, 120.f, {360.f, ground - 120.f}, sceneId, "Sky/SkyScraper");
    // The scraper is 600 high, so its lower edge is 300 below its centre. The entrance, 200 high
    // and centred at -200, ends on that edge; a change of the scraper's height needs a new offset
    // here.
    engine::Image& entrance = UiFactory::createImage(scraper.gameObject(), "Entrance", {-70.f, -200.f}, {220.f, 200.f},
                                                     FloorBuilder::elementSprite(sceneId, "Sky/entrance"));
    // The elevator shaft has a button of the same name, so a lookup has to start at the entrance
    // or the shaft, not at the house.
    UiFactory::createButton(entrance.gameObject(), FloorController::kLevelButton, "Level\n1", {0.f, 150.f},
                            {180.f, 90.f}, FloorBuilder::elementSprite(sceneId, "Buttons/level_button"));

    engine::Button& receiver = buttonAt(sky, "SkyScraperEntranceMoneyReceiver", "", 390.f, ground - 200.f,
                                        {110.f, 200.f}, sceneId, "BaseWorker/TransportWorker");
    // The button reaches 100 above its centre and the text, 56 high and centred at 130, begins at
    // 102, just clear of it.
    moneyLabel(receiver.gameObject(), sceneId, {0.f, 130.f});

    engine::Image& station =
        imageAt(sky, "TransferStation", 520.f, ground - 170.f, {170.f, 170.f}, sceneId, "Sky/transfer_station");
    UiFactory::createImage(station.gameObject(), "Image", {-50.f, 115.f}, {48.f, 48.f},
                           FloorBuilder::elementSprite(sceneId, "Icons/coin"));
    UiFactory::createText(station.gameObject(), "Text", "", {30.f, 115.f}, {200.f, 56.f}, 40);

    engine::Button& car =
        buttonAt(sky, "GetAwayCar", "", 700.f, ground - 150.f, {230.f, 150.f}, sceneId, "GetAwayCar/GetAwayCar");
    // The driver has no sprite and a clear colour: it is an invisible holder that keeps the car's
    // coin and figure together above the car, and it takes no taps itself.
    engine::Image& driver =
        UiFactory::createImage(car.gameObject(), "Driver", {0.f, 110.f}, {60.f, 60.f}, nullptr, engine::Color::clear());
    driver.setRaycastTarget(false);
    UiFactory::createImage(driver.gameObject(), "Image", {-60.f, 0.f}, {48.f, 48.f},
                           FloorBuilder::elementSprite(sceneId, "Icons/coin"));
    UiFactory::createText(driver.gameObject(), "Text", "", {40.f, 0.f}, {200.f, 56.f}, 40);

    engine::Image& base = imageAt(sky, "Base", 940.f, ground - 330.f, {130.f, 330.f}, sceneId, "Sky/base");
    // The scraper has a child "Entrance" too, and it was built earlier, so a search by that name
    // from Sky finds the scraper's. The offset puts the lower edge at -105 - 60 = -165, the bottom
    // of the 330 high base.
    UiFactory::createImage(base.gameObject(), "Entrance", {0.f, -105.f}, {90.f, 120.f},
                           FloorBuilder::elementSprite(sceneId, "Sky/base_entrance"));
    UiFactory::createImage(base.gameObject(), "basedoor", {0.f, -105.f}, {70.f, 110.f},
                           FloorBuilder::elementSprite(sceneId, "Doors/basedoor"));
    TextPlate::put(UiFactory::createText(base.gameObject(), "BaseMoneyText", "", {-60.f, 200.f}, {260.f, 56.f}, 40));
    sky.addComponent<MoneyTransportController>();

    // The amount and the two manager buttons belong to the house, not to Sky, and are created
    // after it so that they lie over its picture. Sky starts at the top of the house, so the same
    // heights apply: the amount covers 660 to 730 and the elevator's manager 570 to 720.
    engine::Image& amount = imageAt(house, "ElevatorMoneyAmount", kShaftLeft, kSkyHeight - 100.f, {220.f, 70.f},
                                    sceneId, "Sky/elevator_money_amount");
    UiFactory::createText(amount.gameObject(), "number", "", {0.f, 0.f}, {220.f, 70.f}, 36);
    buttonAt(house, HouseController::kElevatorManager, "", kShaftLeft + 230.f, kSkyHeight - 40.f - 150.f,
             {130.f, 150.f}, sceneId, "ElevatorManager/manager_slot");
    // Beside the base, below the HUD's top bar and power-up symbol, so that taps reach it.
    buttonAt(house, HouseController::kBaseManager, "", 790.f, 380.f, {130.f, 150.f}, sceneId,
             "BaseManager/manager_slot");
}

void BusinessBuilding::buildHell(GameObject& house, const std::string& sceneId)
{
    // The band begins where the sky ends and is hellHeight tall, so the two together fill
    // contentHeight without a gap.
    RectTransform& hellRt = band(house, "Hell", kSkyHeight, hellHeight());
    hellRt.gameObject().addComponent<engine::Image>().setSprite(
        FloorBuilder::elementSprite(sceneId, "Hell/underground"));
    GameObject& content = UiFactory::createStretched(hellRt.gameObject(), "HellContent").gameObject();
    buildElevator(content, sceneId);
    buildFloorGrid(content, sceneId);
}

void BusinessBuilding::buildElevator(GameObject& content, const std::string& sceneId)
{
    // At first the shaft reaches from the top of the underground to the lower edge of floor 1: the
    // grid's padding plus one floor.
    float shaft = kGridTopPadding + FloorBuilder::kFloorHeight;
    engine::Image& walls =
        imageAt(content, "ElevatorSidewalls", kShaftLeft, 0.f, {kShaftWidth, 40.f}, sceneId, "Elevator/sidewalls");
    GameObject* piece = &walls.gameObject();
    // Each image becomes the parent of the next, so the pieces form a chain rather than a row of
    // siblings. Moving or hiding one piece takes all the following ones with it.
    for (const char* name : {"shaft_connection_sidewalls_start", "shaft_connection_sidewalls", "shaft_end_sidewalls"})
        piece = &UiFactory::createImage(*piece, name, {0.f, 0.f}, {kShaftWidth, 40.f},
                                        FloorBuilder::elementSprite(sceneId, std::string("Elevator/") + name))
                     .gameObject();

    engine::Image& elevator =
        imageAt(content, "Elevator", kShaftLeft, 0.f, {kShaftWidth, shaft}, sceneId, "Elevator/ElevatorBackground");
    GameObject& shaftObject = elevator.gameObject();
    engine::Button& lift = UiFactory::createButton(shaftObject, "Lift", "", {}, {200.f, 250.f},
                                                   FloorBuilder::elementSprite(sceneId, "Elevator/lift"));
    // The elevator and the grid both start at the top of the underground, so using the grid's
    // padding as the top lines the lift up with floor 1. In width, 200 units in a shaft of 220
    // leave 10 on each side.
    placeTopLeft(*lift.gameObject().getComponent<RectTransform>(), 10.f, kGridTopPadding, 200.f, 250.f);
    UiFactory::createImage(lift.gameObject(), "LiftFillLevelBackground", {0.f, -80.f}, {160.f, 60.f},
                           FloorBuilder::elementSprite(sceneId, "Elevator/fill_level"))
        .setRaycastTarget(false);
    engine::Image& collector =
        UiFactory::createImage(lift.gameObject(), "MoneyCollector", {0.f, 20.f}, {100.f, 140.f},
                               FloorBuilder::elementSprite(sceneId, "MoneyCollector/MoneyCollector"));
    // Like the fill level behind it, the collector lets taps through, so that they reach the
    // lift's button underneath.
    collector.setRaycastTarget(false);
    moneyLabel(collector.gameObject(), sceneId, {0.f, 100.f});
    // Counted from the shaft's centre, this puts the button's centre 50 above the lower edge. At
    // 90 high it ends 5 units above that edge.
    UiFactory::createButton(shaftObject, FloorController::kLevelButton, "Level\n1", {0.f, -shaft / 2.f + 50.f},
                            {180.f, 90.f}, FloorBuilder::elementSprite(sceneId, "Buttons/level_button"));
    shaftObject.addComponent<ElevatorController>();
}

void BusinessBuilding::buildFloorGrid(GameObject& content, const std::string& sceneId)
{
    // The grid gets what the shaft leaves over: 1080 - 260 = 820 units. The shaft ends at 240, so
    // 20 units stay free between them.
    float width = kWidth - kGridLeft;
    RectTransform& gridRt = UiFactory::createUiObject(content, FloorController::kGridObject);
    placeTopLeft(gridRt, kGridLeft, 0.f, width, hellHeight());
    GameObject& grid = gridRt.gameObject();
    auto& layout = grid.addComponent<engine::GridLayoutGroup>();
    layout.cellSize = {FloorBuilder::kFloorWidth, FloorBuilder::kFloorHeight};
    layout.spacing = {0.f, kGridSpacing};
    // With a single column the cells stack in the order of the children, so the loop below decides
    // the depth: floor 1 is built first and lies on top.
    layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 1;
    layout.padding.top = kGridTopPadding;
    for (int n = 1; n <= kFloorCount; ++n)
        FloorBuilder::buildFloor(grid, sceneId, n);
    grid.addComponent<FloorController>();
}
