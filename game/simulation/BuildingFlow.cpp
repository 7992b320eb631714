/*
 * Completes a building's object tree with the components and figures that make it run. attach
 * registers the figure sheets, then goes through the floors, the elevator and the sky part; each
 * step keeps what it finds and creates only what is absent. Workers needed later come from the two
 * clone functions, which are handed to FloorWorkers and MoneyTransportController as callbacks.
 * Found and created objects pass through the same component checks, so both end up with the same
 * controllers.
 */
#include "game/simulation/BuildingFlow.h"

#include "engine/core/ChildLookup.h"
#include "engine/ui/UiFactory.h"
#include "game/simulation/BuildingObjects.h"
#include "game/simulation/DoorController.h"
#include "game/simulation/ElevatorController.h"
#include "game/simulation/FigureSheets.h"
#include "game/simulation/FloorController.h"
#include "game/simulation/FloorIdle.h"
#include "game/simulation/FloorWorkers.h"
#include "game/simulation/GetAwayCar.h"
#include "game/simulation/MoneyBucket.h"
#include "game/simulation/MoneyTransportController.h"
#include "game/simulation/TransferStationController.h"
#include "game/simulation/TransportWorker.h"
#include "game/simulation/Worker.h"

#include <algorithm>

namespace
{
constexpr engine::Vec2 kFigureSize{80.f, 120.f};

// The existing component wins, so attaching to the same object again adds no second one and keeps
// the state of the first.
template <class T> T& ensure(engine::GameObject& object)
{
    if (T* existing = object.getComponent<T>())
        return *existing;
    return object.addComponent<T>();
}

engine::Vec2 sizeOf(const engine::GameObject& object)
{
    auto* rt = object.getComponent<engine::RectTransform>();
    // An object without a RectTransform has no size to copy, so its clone gets the standard figure
    // size.
    return rt ? rt->sizeDelta() : kFigureSize;
}

void placeLike(engine::GameObject& clone, const engine::GameObject& original)
{
    clone.transform().setPosition(original.transform().position());
}
} // namespace

engine::GameObject& BuildingFlow::ensureChild(engine::GameObject& parent, const std::string& name)
{
    if (engine::GameObject* existing = parent.findChild(name))
        return *existing;
    return engine::UiFactory::createUiObject(parent, name).gameObject();
}

void BuildingFlow::ensureMoneyLabel(engine::GameObject& holder)
{
    // Text and coin are checked separately, so a holder that has only one of them gets just the
    // other.
    if (!holder.findChild("Text"))
        engine::UiFactory::createText(holder, "Text", "", {0.f, 40.f}, {200.f, 50.f}, 30);
    if (!holder.findChild("COIN"))
        engine::UiFactory::createImage(holder, "COIN", {-60.f, 40.f}, {30.f, 30.f}, engine::spriteFromPath("COIN"));
}

void BuildingFlow::attach(engine::GameObject& root)
{
    FigureSheets::registerPlaceholders();
    // Each part is optional, and a root without it skips that step. Grid children without a
    // FloorIdle are passed over. attachFloor creates its objects under the floor, not under the
    // grid, so the list walked here does not change.
    if (engine::GameObject* grid = engine::findDescendant(root, "HellFloorgrid"))
        for (const auto& child : grid->children())
            if (child->getComponent<FloorIdle>())
                attachFloor(*child);
    if (engine::GameObject* elevator = engine::findDescendant(root, "Elevator"))
        attachElevator(*elevator);
    if (engine::GameObject* sky = root.findChild(BuildingObjects::kSky))
        attachBase(root, *sky);
}

engine::GameObject& BuildingFlow::makeFloorWorker(engine::GameObject& floor, const std::string& name,
                                                  engine::Vec2 position, engine::Vec2 size)
{
    // The Button is on the object before Worker is added, the same order attachFloor keeps for a
    // worker it finds.
    engine::Button& button =
        engine::UiFactory::createButton(floor, name, "", position, size, engine::spriteFromPath(kWorkerPicture));
    button.gameObject().addComponent<Worker>();
    return button.gameObject();
}

// Builds a new worker with the original's name, size and position instead of copying its
// components, so what the original's Worker holds is not carried over. The shared name matters,
// because attachFloor recognises workers by it. An original without a parent gives null.
engine::GameObject* BuildingFlow::cloneFloorWorker(engine::GameObject& original)
{
    engine::GameObject* floor = original.parent();
    if (!floor)
        return nullptr;
    engine::GameObject& clone = makeFloorWorker(*floor, original.name(), {}, sizeOf(original));
    placeLike(clone, original);
    // Beside the original in drawing order: under the floor's lock while the floor is locked.
    clone.setSiblingIndex(original.siblingIndex() + 1);
    return &clone;
}

void BuildingFlow::attachFloor(engine::GameObject& floor)
{
    // The floor's width sets the default places: on a floor 1000 wide a new bucket goes to x = 200
    // and a new worker to x = -300.
    const engine::Rect r = BuildingObjects::rectOf(&floor);
    if (!floor.findChild(MoneyBucket::kObjectName))
        engine::UiFactory::createImage(floor, MoneyBucket::kObjectName, {r.width * 0.2f, 0.f}, {100.f, 80.f},
                                       engine::spriteFromPath("MoneyBucket"));
    // The child is there by now, found or just created, so the pointer can be dereferenced without
    // a check.
    engine::GameObject& bucket = *floor.findChild(MoneyBucket::kObjectName);
    ensureMoneyLabel(bucket);
    ensure<MoneyBucket>(bucket);
    if (engine::GameObject* door = floor.findChild("door"))
        DoorController::GetInstance(*door, "BuildingFlow");

    bool hasWorker = false;
    for (const auto& child : floor.children())
    {
        // Goes on through all children instead of stopping at the first match, because several
        // workers may share the name. The loop only adds components; a new worker is created after
        // it, so the child list does not change while it is walked.
        if (child->name() != kWorkerName)
            continue;
        ensure<engine::Button>(*child);
        ensure<Worker>(*child);
        hasWorker = true;
    }
    if (!hasWorker)
    {
        engine::GameObject& worker = makeFloorWorker(floor, kWorkerName, {-r.width * 0.3f, 0.f}, kFigureSize);
        // Under the bucket he walks up to, so that its amount stays in view however long it grows, and
        // so under the floor's lock, which covers a locked floor's figures.
        int under = bucket.siblingIndex();
        // The lower index wins: with the bucket at 4 and the lock at 2 the worker goes to 2 and is
        // drawn before both.
        if (engine::GameObject* lock = floor.findChild(FloorController::kLockedSymbol))
            under = std::min(under, lock->siblingIndex());
        worker.setSiblingIndex(under);
    }
    // Assigned at each pass, so a FloorWorkers that was already on the floor gets the callback as
    // well.
    ensure<FloorWorkers>(floor).cloneWorker = &BuildingFlow::cloneFloorWorker;
}

void BuildingFlow::attachElevator(engine::GameObject& elevator)
{
    ensure<ElevatorController>(elevator);
    engine::GameObject* lift = elevator.findChild("Lift");
    if (!lift)
        lift =
            &engine::UiFactory::createButton(elevator, "Lift", "", {}, {160.f, 160.f}, engine::spriteFromPath("Lift"))
                 .gameObject();
    // A Lift created above is a button already; this is for one that was found without the
    // component.
    ensure<engine::Button>(*lift);
    // Looked up only now because the collector is a child of the Lift, which may have been created
    // just above.
    engine::GameObject* collector = lift->findChild("MoneyCollector");
    if (!collector)
        collector = &engine::UiFactory::createImage(*lift, "MoneyCollector", {}, kFigureSize,
                                                    engine::spriteFromPath("MoneyCollector_Idle_0"))
                         .gameObject();
    ensureMoneyLabel(*collector);
}

engine::GameObject& BuildingFlow::makeTransportWorker(engine::GameObject& parent, const std::string& name,
                                                      engine::Vec2 position, engine::Vec2 size)
{
    engine::Image& image =
        engine::UiFactory::createImage(parent, name, position, size, engine::spriteFromPath(kTransportWorkerPicture));
    // The label is made before TransportWorker is added, and attachBase keeps that order for a
    // receiver it finds.
    ensureMoneyLabel(image.gameObject());
    image.gameObject().addComponent<TransportWorker>();
    return image.gameObject();
}

engine::GameObject* BuildingFlow::cloneTransportWorker(engine::GameObject& original)
{
    engine::GameObject* parent = original.parent();
    if (!parent)
        return nullptr;
    // Unlike cloneFloorWorker, this sets no sibling index, so the clone keeps the drawing position
    // it got at creation.
    engine::GameObject& clone = makeTransportWorker(*parent, original.name(), {}, sizeOf(original));
    placeLike(clone, original);
    return &clone;
}

void BuildingFlow::attachBase(engine::GameObject& root, engine::GameObject& sky)
{
    const char* receiverName = "SkyScraperEntranceMoneyReceiver";
    // Searched for in the whole tree, since a found receiver may sit anywhere under the root; a
    // new one goes under the sky object.
    engine::GameObject* receiver = engine::findDescendant(root, receiverName);
    if (!receiver)
        receiver = &makeTransportWorker(sky, receiverName, {}, kFigureSize);
    // For a receiver made by makeTransportWorker this and the next line find everything in place
    // and add nothing.
    ensureMoneyLabel(*receiver);
    ensure<TransportWorker>(*receiver);

    ensure<MoneyTransportController>(sky).cloneTransportWorker = &BuildingFlow::cloneTransportWorker;

    engine::GameObject& car = ensureChild(sky, "GetAwayCar");
    ensure<engine::Button>(car);
    // The driver's amount uses a coin child named "Image", not the "COIN" that ensureMoneyLabel
    // creates, so that helper does not fit here. GetAwayCar is added last, when the button, the
    // driver and his label exist.
    engine::GameObject& driver = ensureChild(car, "Driver");
    if (!driver.findChild("Text"))
        engine::UiFactory::createText(driver, "Text", "", {0.f, 60.f}, {200.f, 50.f}, 30);
    if (!driver.findChild("Image"))
        engine::UiFactory::createImage(driver, "Image", {-60.f, 60.f}, {30.f, 30.f}, engine::spriteFromPath("COIN"));
    ensure<GetAwayCar>(car);

    // Follows the car's pattern: the same child names, and the controller only after the label is
    // complete.
    engine::GameObject& station = ensureChild(sky, "TransferStation");
    if (!station.findChild("Text"))
        engine::UiFactory::createText(station, "Text", "", {0.f, 60.f}, {200.f, 50.f}, 30);
    if (!station.findChild("Image"))
        engine::UiFactory::createImage(station, "Image", {-60.f, 60.f}, {30.f, 30.f}, engine::spriteFromPath("COIN"));
    ensure<TransferStationController>(station);

    // Searched for from the root, not just under the sky object; a building without this door
    // simply gets no controller for it.
    if (engine::GameObject* door = engine::findDescendant(root, "basedoor"))
        DoorController::GetInstance(*door, "BuildingFlow");
}
