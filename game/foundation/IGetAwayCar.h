#pragma once
// What the scene state asks of the get-away car component on the object "GetAwayCar": its
// operating mode, decided by where the car stands. The car of the base transport derives from it
// (next to engine::Component) and answers with opModeFromPosition.
#include "engine/core/Transform.h"

enum class GameSceneOpMode : int
{
    Normal = 0,
    Deliver = 1,
    UNDEFINED = 2
};

class IGetAwayCar
{
public:
    virtual ~IGetAwayCar() = default;
    virtual GameSceneOpMode getOpMode() const = 0;

    /// Deliver when the car's world x is below its parent's world x, else Normal (a car without a
    /// parent compares with the world origin).
    static GameSceneOpMode opModeFromPosition(const engine::Transform& car);
};
