#pragma once
// A service that the frame loop drives besides the components: input, web requests, physics,
// audio, drawing. Modules are owned by the Engine and called in the order they were added.
namespace engine
{

class EngineModule
{
public:
    virtual ~EngineModule() = default;
    /// Start of a frame, before the fixed steps: read input, poll transfers.
    virtual void beginFrame() {}
    /// After the components' fixedUpdate of each fixed step.
    virtual void fixedStep() {}
    /// After every component's update and routine step, before lateUpdate.
    virtual void afterUpdate() {}
    /// Draws the frame, after lateUpdate.
    virtual void render() {}
    /// End of a frame, after deferred destroys and scene changes.
    virtual void endFrame() {}
    virtual void onPause(bool) {}
    /// The app is quitting: a last chance to finish (bounded) work.
    virtual void onQuit() {}
};

} // namespace engine
