/*
 * Extracts scene ids from the build's scene paths and registers a provider that offers the
 * resulting list as the IMapController service.
 */
#include "game/interface/SceneOrderList.h"

#include "engine/core/ProcessState.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/Service.h"

namespace
{
// Ignores the controller passed in and hands out the one SceneOrderList of the process.
IMapController& makeSceneOrderList(IMapController&)
{
    return engine::processState<SceneOrderList>();
}

const Service<IMapController>::Provider g_orderList(&makeSceneOrderList);
} // namespace

const std::vector<std::string>& SceneOrderList::ids()
{
    static const std::vector<std::string> list = []
    {
        std::vector<std::string> found;
        const std::string prefix = GameSceneManager::kScenePrefix;
        // "Scenes/Scene_A1.unity" becomes "Scene_A1" and then "A1". A path without a slash is kept
        // whole, since npos + 1 is 0. A bare "Scene_" is dropped because its id would be empty.
        for (const std::string& path : engine::SceneManager::buildList())
        {
            // The file name without folder and extension.
            std::string name = path.substr(path.find_last_of('/') + 1);
            name = name.substr(0, name.find_last_of('.'));
            if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0)
                found.push_back(name.substr(prefix.size()));
        }
        return found;
    }();
    return list;
}
