/*
 * Polls network reachability into one process-wide flag and offers it as a service. awake installs
 * the component and onDestroy takes it out again; start takes the first reading and update repeats
 * it when the timer ticks, so the flag can lag behind the real state.
 */
#include "game/online/InternetConnectionHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Resources.h"
#include "game/foundation/Service.h"
#include "platform/device/NetworkReachability.h"

namespace
{
struct Connection
{
    bool playerIsConnected = false;
};

// The flag lives in process state and not in the component, so the static isPlayerConnected works
// without an instance.
Connection& connection()
{
    return engine::processState<Connection>();
}
} // namespace

bool InternetConnectionHandler::isPlayerConnected()
{
    return connection().playerIsConnected;
}

void InternetConnectionHandler::setInternetConnectionState()
{
    connection().playerIsConnected = platform::NetworkReachability::current().isReachable();
}

void InternetConnectionHandler::awake()
{
    Service<IInternetConnectionHandler>::install(*this);
}

void InternetConnectionHandler::start()
{
    // The first reading is taken at once, without waiting for the first tick.
    tickTimer = TickTimer(kPollSeconds);
    setInternetConnectionState();
}

void InternetConnectionHandler::update()
{
    if (tickTimer.tick())
        setInternetConnectionState();
}

void InternetConnectionHandler::onDestroy()
{
    Service<IInternetConnectionHandler>::uninstall(*this);
}

void InternetConnectionHandler::activateNotConnectedPanel(engine::GameObject& parentForInstantiatingIfFail)
{
    engine::Resources::instantiate(notConnectedGO, &parentForInstantiatingIfFail);
}
