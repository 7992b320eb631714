#pragma once
// The main tutorial of the first business, as the floor grid reaches it. The tutorials subsystem
// installs its implementation (Service<ITutorial>) while the tutorial component of "Scene_A1"
// lives; the neutral answer does nothing.
class ITutorial
{
public:
    virtual ~ITutorial() = default;
    /// Shows the stored step and stores the one after it, as a tap on a tutorial control does.
    virtual void progressTutorial() {}
};
