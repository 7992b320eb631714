/*
 * Runs requests against a loopback server and checks how they end: awaited by a routine, orphaned
 * by a destroyed component, cut off by quit() or by the engine's destruction. The first two start
 * from a component, whose callback writes to a shared log while its routine stores the answer in
 * the component itself. The other two record into logs on the stack, which must outlive the
 * shutdown that calls them back.
 */
#include "NetFixture.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace nettest
{
namespace
{

/// What the request callback of a Fetcher saw; shared, so it outlives the component.
struct FetchLog
{
    CallbackLog answer;
    // Counts the callbacks that ran while the component still existed; one call with 0 here means
    // the request outlived it.
    int sawFetcher = 0;
};

/// Starts a request from a routine and keeps what the routine read.
class Fetcher : public engine::Component
{
public:
    Fetcher(std::string url, std::shared_ptr<FetchLog> log) : _url(std::move(url)), _log(std::move(log)) {}

    std::string text;
    int64_t status = -1;
    bool routineEnded = false;

protected:
    void start() override { startRoutine(fetch(this)); }

private:
    // The coroutine copies the bare pointer, which does not keep the component alive, so the
    // callback, which may run after its destruction, uses ref and the shared log instead.
    static engine::Routine fetch(Fetcher* self)
    {
        engine::Ref<Fetcher> ref(self);
        // The recorder holds a bare pointer into the log; the callback's own copy of the shared
        // pointer keeps that target alive.
        auto record = self->_log->answer.recorder();
        auto request = HttpClient::instance().get(self->_url,
                                                  [ref, log = self->_log, record](const HttpRequest& r)
                                                  {
                                                      record(r);
                                                      // The component may be gone by now: it is reached through the
                                                      // checked handle only.
                                                      if (ref)
                                                          ++log->sawFetcher;
                                                  });
        co_await request;
        self->text = request->text();
        self->status = request->statusCode();
        // Set last, so whoever sees it true can read text and status.
        self->routineEnded = true;
    }

    std::string _url;
    std::shared_ptr<FetchLog> _log;
};

TEST_F(NetTest, ARoutineAwaitsARequestAndReadsItsText)
{
    server.respond("/api/V1/create_user/Pixel/English", LoopbackResponse::json(R"({"id":"5","secret":"x"})"));
    auto log = std::make_shared<FetchLog>();
    auto& object = engine.scenes().keptScene().createRoot("SocialUser");
    auto& fetcher = object.addComponent<Fetcher>(server.url("api/V1/create_user/Pixel/English"), log);
    ASSERT_TRUE(stepUntil(engine, [&] { return fetcher.routineEnded; }));
    EXPECT_EQ(fetcher.text, R"({"id":"5","secret":"x"})");
    EXPECT_EQ(fetcher.status, 200);
    EXPECT_EQ(log->answer.calls, 1);
    EXPECT_EQ(log->sawFetcher, 1);
}

TEST_F(NetTest, ARequestOutlivesTheComponentThatStartedIt)
{
    server.respond("/held", LoopbackResponse::never());
    auto log = std::make_shared<FetchLog>();
    auto& object = engine.scenes().keptScene().createRoot("Form");
    engine::Ref<Fetcher> fetcher(&object.addComponent<Fetcher>(server.url("held"), log));
    // Waiting until the server holds the request makes sure it has really been sent before its
    // component is destroyed.
    ASSERT_TRUE(stepUntil(engine, [&] { return server.heldCount() == 1; }));

    engine::GameObject::destroy(&object);
    engine.runFrames(2);
    ASSERT_FALSE(fetcher) << "the component and its routine are gone";
    EXPECT_EQ(client.pendingCount(), 1u) << "the request is still in flight";
    EXPECT_EQ(log->answer.calls, 0);

    // Releasing answers the request with 503, which must still reach the callback although the
    // handle inside it is empty by now.
    server.releaseHeld();
    ASSERT_TRUE(stepUntil(engine, [&] { return log->answer.calls > 0; }));
    engine.runFrames(5);
    EXPECT_EQ(log->answer.calls, 1);
    EXPECT_EQ(log->answer.status, 503);
    EXPECT_EQ(log->sawFetcher, 0);
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(NetTest, QuitGivesUploadsABoundedFlushThenCancelsWithAnError)
{
    server.respond("/never", LoopbackResponse::never(), true);
    server.handle(
        "/api/V1/saveJSON",
        [](const RecordedRequest&)
        {
            // The slow answer forces quit() to wait: a flush that sent the body and left at once
            // could not report success.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            return LoopbackResponse::json(R"({"status":"saved"})");
        },
        true);
    CallbackLog stuckUpload;
    CallbackLog stuckGet;
    CallbackLog slowUpload;
    client.post(server.url("never/upload"), R"({"save":1})", {}, stuckUpload.recorder());
    client.get(server.url("never/get"), stuckGet.recorder());
    ASSERT_TRUE(stepUntil(engine, [&] { return server.heldCount() == 2; }));
    // Sent in the last frame before quitting: only the flush can carry it.
    client.post(server.url("api/V1/saveJSON/1/s"), R"({"save":2})", {}, slowUpload.recorder());

    engine.quit();

    EXPECT_EQ(slowUpload.calls, 1);
    EXPECT_EQ(slowUpload.outcome, HttpOutcome::Success) << slowUpload.error;
    EXPECT_EQ(slowUpload.text, R"({"status":"saved"})");
    // Both held requests, upload or not, outlast the flush and get one callback each, carrying the
    // quit text.
    for (const CallbackLog* stuck : {&stuckUpload, &stuckGet})
    {
        EXPECT_EQ(stuck->calls, 1);
        EXPECT_EQ(stuck->outcome, HttpOutcome::Cancelled);
        EXPECT_EQ(stuck->error, HttpClient::kQuitCancelText);
    }
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST(HttpClientShutdownTest, AnEngineDestroyedWithRequestsInFlightCallsThemBackCancelled)
{
    // Server and log live outside the inner block because the callback comes during the engine's
    // destruction and writes to the log.
    LoopbackServer server;
    server.respond("/never", LoopbackResponse::never());
    CallbackLog log;
    {
        engine::Engine engine(testEngineOptions());
        HttpClient::instance().get(server.url("never"), log.recorder());
        ASSERT_NE(engine.module<HttpClient>(), nullptr) << "instance() adds the client to the engine";
        ASSERT_TRUE(stepUntil(engine, [&] { return server.heldCount() == 1; }));
        EXPECT_EQ(log.calls, 0);
    }
    EXPECT_EQ(log.calls, 1);
    EXPECT_EQ(log.outcome, HttpOutcome::Cancelled);
}

} // namespace
} // namespace nettest
