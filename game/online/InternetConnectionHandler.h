#pragma once
// Whether the device can reach the network, as the buttons that need it read it: the component on
// "Scripts" of every business scene asks platform::NetworkReachability when it starts and then at
// most once per 0.3 s of game time, and answers Service<IInternetConnectionHandler> while it lives.
// The flag is process-wide: false until a handler first sets it, then its last value across
// scenes. activateNotConnectedPanel puts a copy of "Prefabs/NotConnectedPanel" under a parent.
#include "engine/core/Component.h"
#include "game/foundation/IInternetConnectionHandler.h"
#include "game/foundation/TickTimer.h"

class InternetConnectionHandler : public engine::Component, public IInternetConnectionHandler
{
public:
    static constexpr float kPollSeconds = 0.3f;
    static constexpr const char* notConnectedGO = "Prefabs/NotConnectedPanel";

    static bool isPlayerConnected();
    void setInternetConnectionState();

    bool playerIsConnected() const override { return isPlayerConnected(); }
    void activateNotConnectedPanel(engine::GameObject& parentForInstantiatingIfFail) override;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    TickTimer tickTimer{kPollSeconds};
};
