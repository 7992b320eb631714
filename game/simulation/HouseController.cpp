/*
 * Finds a building's marker from any object inside it and looks up manager objects by name on
 * every call, caching nothing.
 */
#include "game/simulation/HouseController.h"

HouseController* HouseController::findMyHouseController(const engine::GameObject& object)
{
    return object.getComponentInParent<HouseController>();
}

engine::GameObject* HouseController::getElevatorManagerTransform() const
{
    return gameObject().findChild(kElevatorManager);
}

engine::GameObject* HouseController::getBaseManagerTransform() const
{
    return gameObject().findChild(kBaseManager);
}

engine::GameObject* HouseController::findManagerTransform(const std::string& name) const
{
    // For "BaseManager" this yields BaseManager/BaseManager, one level below what
    // getBaseManagerTransform returns.
    engine::GameObject* first = gameObject().findChild(name);
    return first ? first->findChild(name) : nullptr;
}
