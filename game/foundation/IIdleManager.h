#pragma once
// The live figures of the open business scene that refresh its SceneInfo record; the business
// scene's IdleManager implements it and is installed (Service<IIdleManager>) only while it lives,
// so "installed" means "a business scene is open". Neutral answer: the record is left as it is.
struct SceneInfo;

class IIdleManager
{
public:
    virtual ~IIdleManager() = default;
    /// Writes prestige and blockade fields, unlocked floors, idle cash per second and the x2 boost.
    virtual void setSceneInfos(SceneInfo& record) { (void)record; }
};
