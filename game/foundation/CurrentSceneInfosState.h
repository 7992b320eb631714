#pragma once
// A snapshot of the scene records that the map hands to the scenes overview and the skill-tree
// screen: the scene ids in the map's order with their display names, the records of the listed
// (unlocked) scenes, the city names and the current city. It holds the game state's records
// themselves, so changes made through it reach the game state; build it anew each time.
#include "game/foundation/GameManager.h"
#include "game/foundation/SceneInfo.h"
#include "game/foundation/SceneMapInfo.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class CurrentSceneInfosState
{
public:
    /// Throws InvalidOperation when an id occurs twice in the map's list or in the records.
    CurrentSceneInfosState(const std::vector<SceneMapInfo>& sceneMapInfos, GameManager::SceneInfoList& sceneInfos,
                           std::vector<std::string> locationNames, GameManager::Location currentLocation);

    GameManager::Location getCurrentLocation() const { return _currentLocation; }
    std::optional<std::string> getSceneName(const std::string& sceneId) const;
    /// The city name of a two-character id whose digit is 1, 2 or 3; none for any other id.
    std::optional<std::string> getLocationName(const std::string& sceneId) const;
    const std::vector<std::string>& GetSceneOrderList() const { return _sceneOrderList; }
    /// The record of an unlocked scene, or nullptr.
    SceneInfo* GetSceneInfo(const std::string& sceneId) const;
    /// Whether a record is kept for the id (the scene is unlocked).
    bool hasSceneId(const std::string& sceneId) const { return _sceneInfos.count(sceneId) > 0; }

private:
    std::vector<std::string> _sceneOrderList;
    std::map<std::string, std::string> _sceneId2SceneName;
    std::map<std::string, SceneInfo*> _sceneInfos;
    std::vector<std::string> _locationNames;
    GameManager::Location _currentLocation;
};
