#pragma once
// How the start scene gets the event-tracking components, which a later subsystem owns: the online
// subsystem provides it process-wide. Neutral: nothing is added.
namespace engine
{
class GameObject;
}

class ITrackingScenes
{
public:
    virtual ~ITrackingScenes() = default;
    /// The scene's "Scripts" has its save component: the tracking components join it.
    virtual void scriptsBuilt(engine::GameObject& scripts) { (void)scripts; }
};
