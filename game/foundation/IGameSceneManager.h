#pragma once
// The open business scene's id, graphics folders and prestige counter; GameSceneManager implements
// it (installed through Service<IGameSceneManager>). Neutral answers: no business scene (empty id,
// no folder), no prestige, no event scene.
#include <string>

class IGameSceneManager
{
public:
    virtual ~IGameSceneManager() = default;
    virtual std::string GetSceneId() const { return {}; }
    /// The graphics folder of the tag (without a trailing "/"); an empty scene id means the open
    /// scene's. Empty when there is no business scene.
    virtual std::string GetSceneElementPath(const std::string& tag, const std::string& subDir,
                                            const std::string& sceneId) const
    {
        (void)tag;
        (void)subDir;
        (void)sceneId;
        return {};
    }
    /// The open business's prestige count (the id is not used).
    virtual int GetPrestigeCounter(const std::string& sceneId) const
    {
        (void)sceneId;
        return 0;
    }
    /// Whether the special-event data names the open scene as an event scene.
    virtual bool isEventScene() const { return false; }
};
