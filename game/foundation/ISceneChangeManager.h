#pragma once
// The scene navigation the game state uses; SceneChangeManager implements it (installed through
// Service<ISceneChangeManager>). Neutral answer: nothing is loaded.
#include <string>

class ISceneChangeManager
{
public:
    virtual ~ISceneChangeManager() = default;
    virtual void LoadSceneAdditive(const std::string& sceneName) { (void)sceneName; }
};
