#pragma once
// The open business scene's id and prestige counter; GameSceneManager implements it (installed
// through Service<IGameSceneManager>). Neutral answers: no business scene (empty id), no prestige.
#include <string>

class IGameSceneManager
{
public:
    virtual ~IGameSceneManager() = default;
    virtual std::string GetSceneId() const { return {}; }
    /// The open business's prestige count (the id is not used).
    virtual int GetPrestigeCounter(const std::string& sceneId) const
    {
        (void)sceneId;
        return 0;
    }
};
