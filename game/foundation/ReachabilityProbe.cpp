/*
 * Sends one GET to a configured address and reduces the answer's status code to a yes or no for
 * the callback.
 */
#include "game/foundation/ReachabilityProbe.h"

#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"

#include <string>

bool ReachabilityProbe::start(std::function<void(bool reached)> onDone)
{
    const std::string address =
        platform::Settings::current().getString(platform::SettingKey::kReachabilityProbeAddress);
    if (address.empty())
        return false;
    // A code above 0 counts as reached: 200 and 500 both pass true, 0 passes false.
    platform::HttpClient::instance().get(address, [done = std::move(onDone)](const platform::HttpRequest& request)
                                         { done(request.statusCode() > 0); });
    return true;
}
