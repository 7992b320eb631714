#pragma once
// A diagnostic of the tracking gateway, on no scene of the game: when it starts it posts one test
// body to the stream-less path as the test account of the settings gatewayTestUserId and
// gatewayTestSecret (both empty: nothing is sent) and logs whether the gateway took it.
#include "engine/core/Component.h"

#include <string>

class TestAWSAPI : public engine::Component
{
public:
    static constexpr const char* kStreamName = "EventTrackingStreamRavelwick";

    /// The test body; a user id that is no whole number goes as a JSON string.
    static std::string testBody(const std::string& userId);

protected:
    void start() override;
};
