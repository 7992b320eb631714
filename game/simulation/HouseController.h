#pragma once
// The marker on the root object of a business building. Stages walk up from their object to find
// it and, through it, the manager objects of the elevator and the base. It has no state.
#include "engine/core/Component.h"

#include <string>

class HouseController : public engine::Component
{
public:
    static constexpr const char* kElevatorManager = "ElevatorManager";
    static constexpr const char* kBaseManager = "BaseManager";

    /// The component on the object or on the nearest of its ancestors; nullptr when none has one.
    static HouseController* findMyHouseController(const engine::GameObject& object);

    engine::GameObject* getElevatorManagerTransform() const;
    engine::GameObject* getBaseManagerTransform() const;
    /// The child `name` of the building's child `name`; nullptr when either is missing.
    engine::GameObject* findManagerTransform(const std::string& name) const;
};
