#pragma once
// How the start scene and the map get the server identity's component, which a later subsystem
// owns: the online subsystem provides it process-wide. Neutral: nothing is added, nothing sent.
namespace engine
{
class GameObject;
class Text;
} // namespace engine

class IUserControllerScenes
{
public:
    virtual ~IUserControllerScenes() = default;
    /// The start scene has started: a kept controller ("loading") reports the run and shows the
    /// id in `label` while the label lives.
    virtual void startSceneStarted(engine::Text* label) { (void)label; }
    /// The map's "Scripts" gets its controller ("map"): `infoButton` opens `infoPanel`, which
    /// shows the id in its "UserId" label and "n/a" in "Secret"; its "CloseButton" closes it.
    virtual void mapSceneBuilt(engine::GameObject& scripts, engine::GameObject& infoButton,
                               engine::GameObject& infoPanel)
    {
        (void)scripts;
        (void)infoButton;
        (void)infoPanel;
    }
};
