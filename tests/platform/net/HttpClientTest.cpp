/*
 * Sends requests through the client to a scripted loopback server and compares three views of each
 * exchange: the request object, the callback log and what the server received. Most tests script
 * an answer, send, and step frames until the request is done, since answers are delivered while
 * the engine runs. Together they pin down the outcome of each kind of ending, the exact bytes on
 * the wire and how often callbacks run.
 */
#include "NetFixture.h"

#include "platform/net/UriEscape.h"

#include <string>

namespace nettest
{
namespace
{

struct OutcomeCase
{
    const char* name;
    LoopbackResponse answer;
    HttpOutcome outcome;
    int64_t status;
    std::string error;
};

TEST_F(NetTest, EveryAnswerIsReportedWithStatusErrorAndText)
{
    // An HTTP error keeps its body: the 500 case expects the status line as error and the JSON as
    // text. Any of the listed 2xx codes is a success with an empty error, even 204 without a body.
    const OutcomeCase cases[] = {
        {"ok", LoopbackResponse::json(R"({"id":"12","secret":"abc"})"), HttpOutcome::Success, 200, ""},
        {"created", LoopbackResponse::text("made", 201), HttpOutcome::Success, 201, ""},
        {"empty", LoopbackResponse::text("", 204), HttpOutcome::Success, 204, ""},
        {"fail", LoopbackResponse::failure(500, R"({"error":"db"})"), HttpOutcome::HttpError, 500,
         "HTTP/1.1 500 Internal Server Error"},
        {"missing", LoopbackResponse::failure(404, "no such call"), HttpOutcome::HttpError, 404,
         "HTTP/1.1 404 Not Found"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The server is scripted with a leading slash, while url() is given the same path without
        // one.
        server.respond(std::string("/api/V1/") + c.name, c.answer);
        CallbackLog log;
        auto request = finish(client.get(server.url(std::string("api/V1/") + c.name), log.recorder()));
        EXPECT_EQ(request->outcome(), c.outcome);
        EXPECT_EQ(request->statusCode(), c.status);
        EXPECT_EQ(request->error(), c.error);
        EXPECT_EQ(request->text(), c.answer.body);
        EXPECT_EQ(log.calls, 1);
        EXPECT_EQ(log.outcome, c.outcome);
        EXPECT_EQ(log.text, c.answer.body);
    }
}

TEST_F(NetTest, AnUnscriptedPathGetsTheDefaultAnswer)
{
    server.setDefault(LoopbackResponse::json("{}"));
    auto request = finish(client.get(server.url("anything/at/all")));
    EXPECT_TRUE(request->succeeded());
    EXPECT_EQ(request->text(), "{}");
}

TEST_F(NetTest, NoAnswerEndsInATimeoutWhileFramesKeepRunning)
{
    struct TimeoutCase
    {
        const char* name;
        double own;           // < 0: the request sets none
        double clientDefault; // the client's default timeout
    };
    // In the first case the request's 0.3 s must win over the client's 10 s; in the second, -1
    // leaves the request's own timeout unset, so the client's 0.3 s applies.
    const TimeoutCase cases[] = {{"own timeout", 0.3, 10.0}, {"client default", -1.0, 0.3}};
    server.respond("/never", LoopbackResponse::never());
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        client.setDefaultTimeout(c.clientDefault);
        CallbackLog log;
        // Built by hand instead of with client.get(), which would send it before its own timeout
        // could be set.
        auto request = HttpRequest::get(server.url("never"));
        if (c.own >= 0)
            request->setTimeout(c.own);
        client.send(request, log.recorder());
        const int64_t firstFrame = engine.time().frameCount;
        finish(request);
        EXPECT_GT(engine.time().frameCount - firstFrame, 5) << "the frame loop must go on while waiting";
        // Keeps stepping after the end, so that a second callback would show up in the count.
        engine.runFrames(10);
        EXPECT_EQ(log.calls, 1);
        EXPECT_EQ(log.outcome, HttpOutcome::Timeout);
        // The log starts at -1, so 0 shows that the callback wrote it and that no status had
        // arrived.
        EXPECT_EQ(log.status, 0);
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix and leaves the rest of the message open.
        EXPECT_EQ(log.error.rfind("Request timeout", 0), 0u) << log.error;
    }
}

TEST_F(NetTest, PostArrivesWithItsHeadersAndBodyExactlyAsSent)
{
    server.respond("/prod/eventracking/session", LoopbackResponse::json(R"({"ok":true})"));
    // Two-byte UTF-8, escaped quotes, a raw line feed and a plus sign would each change if the
    // body were re-encoded or reformatted on the way.
    const std::string json = "{\"name\":\"M\xC3\xBCller \\\"Don\\\"\",\n\"cash\":1.5e+300}";
    auto request = HttpRequest::post(server.url("prod/eventracking/session"), json,
                                     {{"userId", "user 17"}, {"secret", "s3cr/et="}});
    // The JSON content type is added by post() and comes first, ahead of the two headers passed
    // in.
    ASSERT_EQ(request->headers().size(), 3u);
    EXPECT_EQ(request->headers()[0], (std::pair<std::string, std::string>{"Content-Type", "application/json"}));
    EXPECT_EQ(request->headers()[1].first, "userId");
    EXPECT_EQ(request->headers()[2].first, "secret");
    finish(client.send(request));

    ASSERT_TRUE(request->succeeded()) << request->error();
    EXPECT_EQ(request->text(), R"({"ok":true})");
    auto received = server.requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].path, "/prod/eventracking/session");
    EXPECT_EQ(received[0].body, json);
    EXPECT_EQ(received[0].header("Content-Type"), "application/json");
    EXPECT_EQ(received[0].header("userId"), "user 17");
    EXPECT_EQ(received[0].header("secret"), "s3cr/et=");
    // With an Expect header the client would ask for an interim answer before sending the body,
    // which the server may not give.
    EXPECT_FALSE(received[0].header("Expect").has_value());
    // Progress counts bytes, not characters: the umlaut in the body counts as two.
    EXPECT_EQ(request->uploadedBytes(), json.size());
    EXPECT_FLOAT_EQ(request->uploadProgress(), 1.f);
}

TEST_F(NetTest, ALargeUploadArrivesWholeAndCountsItsProgress)
{
    server.respond("/api/V1/saveJSON", LoopbackResponse::json("{}"), true);
    std::string body(3u << 20, 'x');
    // Breaks up the 3,145,728 equal bytes with letters that shift along the body: index 0 gets
    // 'a', index 97 gets 't' (97 % 26 = 19), index 194 gets 'm'. Lost or swapped blocks then no
    // longer compare equal.
    for (size_t i = 0; i < body.size(); i += 97)
        body[i] = static_cast<char>('a' + i % 26);
    auto request = client.post(server.url("api/V1/saveJSON/1/s/1.0"), body);
    EXPECT_FLOAT_EQ(request->uploadProgress(), 0.f);
    finish(request);
    ASSERT_TRUE(request->succeeded()) << request->error();
    EXPECT_EQ(request->uploadedBytes(), body.size());
    ASSERT_EQ(server.requestCount(), 1u);
    // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of body.
    EXPECT_TRUE(server.requests()[0].body == body);
}

TEST_F(NetTest, EscapedParametersArriveAsSentAndBlanksAreEscapedOnTheWay)
{
    server.setDefault(LoopbackResponse::json("{}"));
    // Escaping each parameter by itself turns its slash into %2F, so "a/b c" stays one path
    // segment.
    const std::string escaped =
        "api/V1/loadJSON/" + platform::UriEscape::escape("a/b c") + "/" + platform::UriEscape::escape("\xC3\xBC?#%");
    finish(client.get(server.url(escaped)));
    finish(client.get(server.url("api/V1/create_user/Pixel 7/English")));

    auto received = server.requests();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].method, "GET");
    // The target still carries its escapes, which shows that the client did not escape them again:
    // %2F has not become %252F. In the second request the raw blank was escaped by the client.
    EXPECT_EQ(received[0].target, "/api/V1/loadJSON/a%2Fb%20c/%C3%BC%3F%23%25");
    EXPECT_EQ(received[1].target, "/api/V1/create_user/Pixel%207/English");
}

TEST_F(NetTest, ARefusedConnectionIsANetworkErrorNotAHang)
{
    // Starting a server and stopping it yields a URL whose port was just in use but no longer has
    // a listener.
    LoopbackServer closed;
    const std::string url = closed.url("api/V1/create_user/x/y");
    closed.stop();
    CallbackLog log;
    auto request = finish(client.get(url, log.recorder()));
    EXPECT_EQ(request->outcome(), HttpOutcome::NetworkError);
    EXPECT_EQ(request->statusCode(), 0);
    EXPECT_FALSE(request->error().empty());
    EXPECT_EQ(log.calls, 1);
}

TEST_F(NetTest, ARequestThatCannotStartFailsOnTheNextFrameWithItsReason)
{
    struct BadCase
    {
        const char* name;
        std::shared_ptr<HttpRequest> request;
    };
    // A CR LF inside a header value would end that line and begin a second header, so the request
    // must be refused before anything is sent.
    auto injected = HttpRequest::get(server.url("x"), {{"userId", "1\r\nsecret: forged"}});
    const BadCase cases[] = {
        {"file URL", HttpRequest::get("file:///etc/passwd")},
        {"no URL", HttpRequest::get("")},
        {"header with a line break", injected},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CallbackLog log;
        client.send(c.request, log.recorder());
        // The failure is already certain here, yet callers may rely on send() returning before
        // their callback runs.
        EXPECT_EQ(log.calls, 0) << "never called back from inside send()";
        finish(c.request);
        EXPECT_EQ(log.calls, 1);
        EXPECT_EQ(c.request->outcome(), HttpOutcome::NetworkError);
        EXPECT_FALSE(c.request->error().empty());
    }
    // The request with the bad header has a valid server URL, so only the refusal explains the
    // zero.
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(NetTest, CancelEndsARequestOnceAndSendingAgainOnlyAddsACallback)
{
    server.respond("/never", LoopbackResponse::never());
    CallbackLog first;
    CallbackLog second;
    auto request = client.get(server.url("never"), first.recorder());
    // Sending a pending request again attaches another callback; the server must still see a
    // single request.
    client.send(request, second.recorder());
    ASSERT_TRUE(stepUntil(engine, [&] { return server.heldCount() == 1; }));
    EXPECT_TRUE(client.cancel(request));
    // The first cancel has already finished the request, so there is nothing left to end and the
    // second reports false.
    EXPECT_FALSE(client.cancel(request));
    engine.runFrames(5);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(first.outcome, HttpOutcome::Cancelled);
    EXPECT_EQ(client.pendingCount(), 0u);

    CallbackLog late;
    // No frame runs between this call and the check: the outcome is known, so the callback comes
    // from inside send(), unlike that of a request that cannot start.
    client.send(request, late.recorder());
    EXPECT_EQ(late.calls, 1) << "a finished request answers a new callback at once";
    EXPECT_EQ(server.requestCount(), 1u) << "a request is sent once";
}

TEST_F(NetTest, AThrowingCallbackDoesNotKeepTheOthersFromBeingCalled)
{
    server.setDefault(LoopbackResponse::json("{}"));
    CallbackLog log;
    auto request = HttpRequest::get(server.url("x"));
    // Attached ahead of the recorder, so the exception would cut off the later callback if it were
    // not caught for each one.
    client.send(request, [](const HttpRequest&) { throw std::runtime_error("handler fault"); });
    client.send(request, log.recorder());
    finish(request);
    EXPECT_EQ(log.calls, 1);
    // A second request must still complete, so the exception has not stalled the client either.
    finish(client.get(server.url("y")));
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(NetTest, AHeldRequestIsAnsweredWhenReleased)
{
    server.respond("/held", LoopbackResponse::never());
    auto request = client.get(server.url("held"));
    ASSERT_TRUE(stepUntil(engine, [&] { return server.heldCount() == 1; }));
    engine.runFrames(5);
    EXPECT_FALSE(request->isDone());
    server.releaseHeld();
    finish(request);
    EXPECT_EQ(request->statusCode(), 503);
}

} // namespace
} // namespace nettest
