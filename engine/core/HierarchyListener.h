#pragma once
// What the UI layout hears from the core without the core knowing the UI: an object's place in the
// hierarchy changed (activated or deactivated, moved to another parent, reordered, a child removed),
// and the frame's layout phase, which the engine runs once a frame after late update. The UI
// installs its listener when its first rectangle is made; until then nothing listens.
namespace engine
{

class GameObject;

class HierarchyListener
{
public:
    virtual ~HierarchyListener() = default;
    /// `object` was activated, deactivated or reordered among its siblings, or lost a child.
    virtual void hierarchyChanged(GameObject& object) = 0;
    /// `object` moved from `formerParent` (nullptr: a scene root) to its current parent.
    virtual void parentChanged(GameObject& object, GameObject* formerParent) = 0;
    /// The engine loop's layout phase.
    virtual void layoutPhase() = 0;

    static HierarchyListener* installed() { return s_installed; }
    static void install(HierarchyListener* listener) { s_installed = listener; }

private:
    static inline HierarchyListener* s_installed = nullptr;
};

} // namespace engine
