#pragma once
// An engine with a web client and a loopback server, and a recorder of request callbacks.
#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "platform/net/HttpClient.h"
#include "support/FrameLoop.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace nettest
{

using namespace ravelwick::test;
using platform::HttpClient;
using platform::HttpOutcome;
using platform::HttpRequest;

/// What the callbacks of one request saw; `calls` counts them.
struct CallbackLog
{
    int calls = 0;
    HttpOutcome outcome = HttpOutcome::Pending;
    int64_t status = -1;
    std::string error;
    std::string text;

    platform::HttpCallback recorder()
    {
        return [this](const HttpRequest& r)
        {
            ++calls;
            outcome = r.outcome();
            status = r.statusCode();
            error = r.error();
            text = r.text();
        };
    }
};

inline engine::EngineOptions testEngineOptions()
{
    engine::EngineOptions options;
    options.seed = 7;
    options.clock = std::make_shared<engine::ManualClock>();
    return options;
}

class NetTest : public ::testing::Test
{
protected:
    /// Steps frames until the request has finished (bounded in real time).
    std::shared_ptr<HttpRequest> finish(const std::shared_ptr<HttpRequest>& request)
    {
        EXPECT_TRUE(stepUntil(engine, [&] { return request->isDone(); })) << request->url();
        return request;
    }

    LoopbackServer server;
    engine::Engine engine{testEngineOptions()};
    HttpClient& client = engine.addModule<HttpClient>();
};

} // namespace nettest
