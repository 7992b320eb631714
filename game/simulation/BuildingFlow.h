#pragma once
// Puts the cash flow into a laid-out building: adds the components of the floors' workers and
// buckets, the lift, the doors, the transport workers, the car and the transfer station to the
// objects of those names, and makes the figures and displays the layout does not have. Call it in
// the scene builder, after the building is laid out, so that everything wakes with the scene.
//
// Expected below the building root (found by name, anywhere below it; the root is the parent of
// "Sky"): "HellFloorgrid" with the floors (each with a FloorIdle; children "MoneyBucket", "door"
// and worker figures are made when missing), "Elevator" (its child "Lift" with "MoneyCollector"
// is made when missing), "Sky" with "GetAwayCar", "TransferStation", "SkyScraper"/"Entrance",
// "SkyScraperEntranceMoneyReceiver" and "basedoor" (made when missing), "Base", and the world
// scale probe "DebugObject" in the scene.
#include "engine/core/GameObject.h"

#include <string>

class BuildingFlow
{
public:
    static constexpr const char* kWorkerName = "FloorWorker";
    static constexpr const char* kWorkerPicture = "FloorWorker_Idle_0";
    static constexpr const char* kTransportWorkerPicture = "TransportWorker_Idle_0";
    static constexpr const char* kCarPicture = "GetAwayCar_Idle_0";

    static void attach(engine::GameObject& buildingRoot);
    /// A floor worker figure (button and image) at a local position of the floor.
    static engine::GameObject& makeFloorWorker(engine::GameObject& floor, const std::string& name,
                                               engine::Vec2 position, engine::Vec2 size);
    static engine::GameObject* cloneFloorWorker(engine::GameObject& original);
    static engine::GameObject* cloneTransportWorker(engine::GameObject& original);

private:
    static void attachFloor(engine::GameObject& floor);
    static void attachElevator(engine::GameObject& elevator);
    static void attachBase(engine::GameObject& root, engine::GameObject& sky);
    static engine::GameObject& makeTransportWorker(engine::GameObject& parent, const std::string& name,
                                                   engine::Vec2 position, engine::Vec2 size);
    /// A child with a Text "Text" and an image "COIN", made when missing.
    static void ensureMoneyLabel(engine::GameObject& holder);
    static engine::GameObject& ensureChild(engine::GameObject& parent, const std::string& name);
};
