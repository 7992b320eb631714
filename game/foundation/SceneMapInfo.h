#pragma once
// A business scene as the map lists it: its id and its display name.
#include <string>

struct SceneMapInfo
{
    std::string SceneId;
    std::string SceneName;
};
