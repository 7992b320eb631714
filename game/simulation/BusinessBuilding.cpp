#include "game/simulation/BusinessBuilding.h"

#include "engine/core/Scene.h"
#include "game/simulation/ElevatorController.h"
#include "game/simulation/FloorIdle.h"
#include "game/simulation/MoneyTransportController.h"

void BusinessBuilding::build(engine::Scene& scene, const std::string&)
{
    engine::GameObject& grid = scene.createRoot("HellFloorgrid");
    for (int i = 1; i <= kFloorCount; ++i)
        grid.createChild("Floor -" + std::to_string(i)).addComponent<FloorIdle>().thisIdle = -i;
    scene.createRoot("Elevator").addComponent<ElevatorController>();
    scene.createRoot("Sky").addComponent<MoneyTransportController>();
    scene.createRoot("GetAwayCar");
}
