#pragma once
// The building of a business scene: the floor grid "HellFloorgrid" with its floors "Floor -1",
// "Floor -2", ... (each a FloorIdle with its thisIdle), the elevator "Elevator", the base transport
// "Sky" and the get-away car "GetAwayCar". For now only the objects the save system and the stages
// need, without their figures and art; the full building replaces this body.
#include <string>

namespace engine
{
class Scene;
}

class BusinessBuilding
{
public:
    static constexpr int kFloorCount = 10;

    static void build(engine::Scene& scene, const std::string& sceneId);
};
