/*
 * Builds lookup tables once in the constructor, first from the map's scene list and then from the
 * saved records, and answers the queries from them. The order matters: a record is taken only if
 * its id is already among the listed scenes.
 */
#include "game/foundation/CurrentSceneInfosState.h"

#include "game/foundation/InvalidOperation.h"

CurrentSceneInfosState::CurrentSceneInfosState(const std::vector<SceneMapInfo>& sceneMapInfos,
                                               GameManager::SceneInfoList& sceneInfos,
                                               std::vector<std::string> locationNames,
                                               GameManager::Location currentLocation)
    : _locationNames(std::move(locationNames)), _currentLocation(currentLocation)
{
    for (const SceneMapInfo& scene : sceneMapInfos)
    {
        if (!_sceneId2SceneName.emplace(scene.SceneId, scene.SceneName).second)
            throw InvalidOperation("CurrentSceneInfosState: the scene id " + scene.SceneId + " is listed twice");
        _sceneOrderList.push_back(scene.SceneId);
    }
    for (SceneInfo& record : sceneInfos)
        if (_sceneId2SceneName.count(record.SceneId) && !_sceneInfos.emplace(record.SceneId, &record).second)
            throw InvalidOperation("CurrentSceneInfosState: the scene id " + record.SceneId + " has two records");
}

std::optional<std::string> CurrentSceneInfosState::getSceneName(const std::string& sceneId) const
{
    auto it = _sceneId2SceneName.find(sceneId);
    return it == _sceneId2SceneName.end() ? std::nullopt : std::optional<std::string>(it->second);
}

std::optional<std::string> CurrentSceneInfosState::getLocationName(const std::string& sceneId) const
{
    // The length is tested first, so index 1 exists when the digit is read. An id ending in 2
    // gives index 1, the second city name, or none when the list is shorter.
    if (sceneId.size() != 2 || sceneId[1] < '1' || sceneId[1] > '3')
        return std::nullopt;
    const size_t index = static_cast<size_t>(sceneId[1] - '1');
    return index < _locationNames.size() ? std::optional<std::string>(_locationNames[index]) : std::nullopt;
}

SceneInfo* CurrentSceneInfosState::GetSceneInfo(const std::string& sceneId) const
{
    auto it = _sceneInfos.find(sceneId);
    return it == _sceneInfos.end() ? nullptr : it->second;
}
