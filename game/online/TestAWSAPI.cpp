/*
 * Posts one test record to the tracking gateway when the component starts and logs the outcome.
 * The body carries two fixed numbers and the current player's id, while the request is made with
 * the test account from the settings.
 */
#include "game/online/TestAWSAPI.h"

#include "game/foundation/ServerIdentity.h"
#include "game/foundation/ZylLogger.h"
#include "game/online/EventTrackingOutbox.h"
#include "game/online/FormBase.h"
#include "game/online/TrackingBody.h"
#include "platform/net/HttpClient.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"

#include <algorithm>
#include <cctype>

// An id of 1 to 18 digits is written as a JSON number, which fits a signed 64-bit integer; others
// are quoted. So 123 stays bare and 12a becomes a string. The lambda takes unsigned char because
// std::isdigit is undefined for negative values.
std::string TestAWSAPI::testBody(const std::string& userId)
{
    const bool digits = !userId.empty() && userId.size() < 19 &&
                        std::all_of(userId.begin(), userId.end(), [](unsigned char c) { return std::isdigit(c); });
    return TrackingBody()
        .whole("roundsPlayed", 1)
        .whole("rewardEarned", 2)
        .raw("user_id", digits ? userId : TrackingBody::quoted(userId))
        .str();
}

void TestAWSAPI::start()
{
    const platform::Settings& settings = platform::Settings::current();
    const std::string testUser = settings.getString(platform::SettingKey::kGatewayTestUserId);
    const std::string testSecret = settings.getString(platform::SettingKey::kGatewayTestSecret);
    const std::string gateway = EventTrackingOutbox::gatewayUrl();
    // One empty value of the three is enough to send nothing.
    if (testUser.empty() || testSecret.empty() || gateway.empty())
        return;
    auto request = FormBase::createPostWebRequest(gateway + kStreamName, testBody(ServerIdentity::userId()),
                                                  {{"userId", testUser}, {"secret", testSecret}});
    platform::HttpClient::instance().send(request,
                                          [](const platform::HttpRequest& answer)
                                          {
                                              if (answer.succeeded())
                                                  ZylLogger::Info("Test was successfull!");
                                              else
                                                  ZylLogger::Info("Test upload failed! " + answer.error());
                                          });
}
