#pragma once
// The device's connectivity as the boost buttons read it; InternetConnectionHandler implements it
// (installed through Service<IInternetConnectionHandler>). Neutral answers: connected (a video
// button then depends only on a loaded ad), and no not-connected panel to show.
namespace engine
{
class GameObject;
}

class IInternetConnectionHandler
{
public:
    virtual ~IInternetConnectionHandler() = default;
    virtual bool playerIsConnected() const { return true; }
    /// Shows the not-connected panel under the given parent.
    virtual void activateNotConnectedPanel(engine::GameObject& parent) { (void)parent; }
};
