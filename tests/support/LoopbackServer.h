#pragma once
// An HTTP server on 127.0.0.1 for tests of online features: it answers scripted statuses and
// bodies by path, can hold a request without ever answering, and records every request it got.
// It runs on threads of its own (cpp-httplib); every accessor is safe from the test's thread.
//
//   LoopbackServer server;
//   server.respond("/api/V1/create_user/", LoopbackResponse::json(R"({"id":"1","secret":"s"})"), true);
//   client.get(server.url("api/V1/create_user/Pixel/English"));
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace httplib
{
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace ravelwick::test
{

class SelfSignedCertificate;

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct LoopbackResponse
{
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    HeaderList headers;
    /// Never answer: the request is held until releaseHeld() or stop().
    bool hold = false;

    static LoopbackResponse json(std::string body, int status = 200);
    static LoopbackResponse text(std::string body, int status = 200);
    static LoopbackResponse failure(int status = 500, std::string body = "{\"error\":\"failure\"}");
    static LoopbackResponse never();
};

struct RecordedRequest
{
    std::string method;
    /// The request target exactly as it came (path and query, escapes untouched).
    std::string target;
    /// The target without its query, escapes untouched.
    std::string path;
    std::string query;
    /// Header lines (by name; cpp-httplib does not keep their order).
    HeaderList headers;
    std::string body;

    /// The first header of that name (case-insensitive), or none.
    std::optional<std::string> header(std::string_view name) const;
};

class LoopbackServer
{
public:
    using Handler = std::function<LoopbackResponse(const RecordedRequest&)>;

    /// Binds a free port on 127.0.0.1 and starts serving; throws std::runtime_error when it cannot.
    LoopbackServer();
    /// The same over TLS with that identity (baseUrl() then starts with "https://").
    explicit LoopbackServer(const SelfSignedCertificate& identity);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return _port; }
    /// "http://127.0.0.1:PORT/" (or "https://...").
    std::string baseUrl() const;
    /// baseUrl() + `path` (a leading "/" of `path` is dropped).
    std::string url(std::string_view path) const;

    /// Answers requests whose path (escapes untouched, no query) equals `path`, or starts with it
    /// when `prefix`. The latest exact route wins, then the longest prefix, then the default.
    void respond(std::string_view path, LoopbackResponse response, bool prefix = false);
    void handle(std::string_view path, Handler handler, bool prefix = false);
    /// The answer where no route matches; at first 404.
    void setDefault(LoopbackResponse response);

    std::vector<RecordedRequest> requests() const;
    size_t requestCount() const;
    /// Waits (up to `limit`) until at least `count` requests have come in.
    bool waitForRequests(size_t count, std::chrono::milliseconds limit = std::chrono::seconds(5)) const;
    /// Requests being held now.
    size_t heldCount() const;
    /// Lets every held request go; each is then answered 503.
    void releaseHeld();

    /// Releases held requests and stops serving. Runs once; the destructor calls it.
    void stop();

private:
    struct Route
    {
        std::string path;
        bool prefix;
        Handler handler;
    };

    explicit LoopbackServer(std::unique_ptr<httplib::Server> server, bool tls);
    void serve(const httplib::Request& request, httplib::Response& response);
    RecordedRequest record(const httplib::Request& request);
    LoopbackResponse answerFor(const RecordedRequest& request) const;
    void holdUntilReleased();

    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
    bool _tls = false;
    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    std::vector<Route> _routes;
    LoopbackResponse _default;
    std::vector<RecordedRequest> _requests;
    size_t _held = 0;
    uint64_t _releaseGeneration = 0;
    bool _stopping = false;
    bool _stopped = false;
};

} // namespace ravelwick::test
