#pragma once
// The game's order of business and event scenes: the ids of the build's "Scene_" scenes in build
// order ("Scene_A1" gives "A1"), one list object for the process. Installed for every scene as the
// game's IMapController, so the save system and the tutorials read the map's order.
#include "game/foundation/IMapController.h"

#include <string>
#include <vector>

class SceneOrderList : public IMapController
{
public:
    /// The ids, worked out from the build list on the first call.
    static const std::vector<std::string>& ids();

    const std::vector<std::string>& GetSceneOrderList() const override { return ids(); }
};
