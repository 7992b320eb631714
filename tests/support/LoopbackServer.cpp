/*
 * Answers HTTP or HTTPS requests on the loopback address with scripted responses and records what
 * arrives. serve() takes each request through record() and answerFor(), and through
 * holdUntilReleased() if the answer is to be held. This runs on the server's worker threads while
 * the test scripts routes and reads records, so routes, records and counters are guarded by
 * _mutex, and _changed wakes the waiting sides. The constructor returns only when the server is
 * running, and stop() wakes held requests before it shuts the server down.
 */
#include "support/LoopbackServer.h"

#include "support/SelfSignedCertificate.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace ravelwick::test
{
namespace
{
constexpr const char* kHost = "127.0.0.1";
constexpr auto kStartLimit = std::chrono::seconds(5);

// Header names ignore case in HTTP, so "content-type" finds "Content-Type". Names of different
// length are unequal.
bool sameName(std::string_view a, std::string_view b)
{
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y)
        { return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y)); });
}

/// What cpp-httplib adds to the headers by itself: not sent by the client.
bool isServerAnnotation(std::string_view name)
{
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

// Lets routes be written with or without the slash that request paths start with: "api/x" becomes
// "/api/x", and an empty path becomes "/", which as a prefix matches every such path.
std::string withLeadingSlash(std::string_view path)
{
    std::string out;
    if (path.empty() || path.front() != '/')
        out.push_back('/');
    out.append(path);
    return out;
}

LoopbackResponse makeResponse(int status, std::string body, std::string contentType)
{
    LoopbackResponse response;
    response.status = status;
    response.body = std::move(body);
    response.contentType = std::move(contentType);
    return response;
}
} // namespace

LoopbackResponse LoopbackResponse::json(std::string body, int status)
{
    return makeResponse(status, std::move(body), "application/json");
}

LoopbackResponse LoopbackResponse::text(std::string body, int status)
{
    return makeResponse(status, std::move(body), "text/plain");
}

LoopbackResponse LoopbackResponse::failure(int status, std::string body)
{
    return makeResponse(status, std::move(body), "application/json");
}

// Only `hold` matters here, as serve() replaces the whole answer once the hold ends.
LoopbackResponse LoopbackResponse::never()
{
    LoopbackResponse response;
    response.hold = true;
    return response;
}

// Gives the first value if the header was sent more than once; nullopt tells a missing header from
// an empty one.
std::optional<std::string> RecordedRequest::header(std::string_view name) const
{
    for (const auto& [key, value] : headers)
        if (sameName(key, name))
            return value;
    return std::nullopt;
}

LoopbackServer::LoopbackServer() : LoopbackServer(std::make_unique<httplib::Server>(), false) {}

LoopbackServer::LoopbackServer(const SelfSignedCertificate& identity)
    : LoopbackServer(std::make_unique<httplib::SSLServer>(identity.certificate(), identity.key()), true)
{
}

LoopbackServer::LoopbackServer(std::unique_ptr<httplib::Server> server, bool tls)
    : _server(std::move(server)), _tls(tls), _default(LoopbackResponse::failure(404, "not scripted"))
{
    if (!_server->is_valid())
        throw std::runtime_error("loopback server: invalid set-up");
    // One request per connection: an idle kept-alive connection would delay stop() by its timeout.
    _server->set_keep_alive_max_count(1);
    auto serveAll = [this](const httplib::Request& request, httplib::Response& response) { serve(request, response); };
    // The library's own routing is bypassed: every path reaches serve(), so unscripted requests
    // are recorded as well and get the default answer.
    _server->Get(".*", serveAll);
    _server->Post(".*", serveAll);
    _server->Put(".*", serveAll);
    _server->Patch(".*", serveAll);
    _server->Delete(".*", serveAll);
    _server->Options(".*", serveAll);
    // The system picks a free port, so servers running side by side do not collide. Binding
    // happens before the thread starts, so the port is known here and a failure can be thrown to
    // the test.
    _port = _server->bind_to_any_port(kHost);
    if (_port <= 0)
        throw std::runtime_error("loopback server: cannot bind 127.0.0.1");
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // stop() before the listen loop runs would be lost and leave the thread serving for ever.
    auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    while (!_server->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!_server->is_running())
    {
        stop();
        throw std::runtime_error("loopback server: did not start");
    }
}

LoopbackServer::~LoopbackServer()
{
    stop();
}

std::string LoopbackServer::baseUrl() const
{
    return std::string(_tls ? "https://" : "http://") + kHost + ":" + std::to_string(_port) + "/";
}

std::string LoopbackServer::url(std::string_view path) const
{
    // baseUrl() already ends in a slash, so "/api/x" and "api/x" give the same address.
    if (!path.empty() && path[0] == '/')
        path.remove_prefix(1);
    return baseUrl() + std::string(path);
}

void LoopbackServer::respond(std::string_view path, LoopbackResponse response, bool prefix)
{
    // The response is captured by value, because the handler is kept in the route after this call
    // has returned.
    Handler fixed = [response](const RecordedRequest&) { return response; };
    handle(path, std::move(fixed), prefix);
}

void LoopbackServer::handle(std::string_view path, Handler handler, bool prefix)
{
    std::lock_guard lock(_mutex);
    // Routes are added and never replaced; scripting a path again works because answerFor()
    // prefers the later of two equal routes.
    _routes.push_back({withLeadingSlash(path), prefix, std::move(handler)});
}

void LoopbackServer::setDefault(LoopbackResponse response)
{
    std::lock_guard lock(_mutex);
    _default = std::move(response);
}

std::vector<RecordedRequest> LoopbackServer::requests() const
{
    std::lock_guard lock(_mutex);
    return _requests;
}

size_t LoopbackServer::requestCount() const
{
    std::lock_guard lock(_mutex);
    return _requests.size();
}

bool LoopbackServer::waitForRequests(size_t count, std::chrono::milliseconds limit) const
{
    std::unique_lock lock(_mutex);
    // Counts all requests since the start, not new ones: after two requests, a wait for 3 ends
    // with the next one. The condition is checked again at each wake-up, since holds, releases and
    // stopping signal _changed too. Returns false if the limit passes first.
    return _changed.wait_for(lock, limit, [&] { return _requests.size() >= count; });
}

size_t LoopbackServer::heldCount() const
{
    std::lock_guard lock(_mutex);
    return _held;
}

void LoopbackServer::releaseHeld()
{
    std::lock_guard lock(_mutex);
    // A counter and not a flag, so that only requests held at this moment are let go; a later one
    // takes the new number as its start and waits for the next release.
    ++_releaseGeneration;
    _changed.notify_all();
}

void LoopbackServer::stop()
{
    {
        // The lock ends with this block, because held handlers need it to wake up. The flag makes
        // a second call return at once, as when the destructor follows a stop() made by the test.
        std::lock_guard lock(_mutex);
        if (_stopped)
            return;
        _stopped = true;
        _stopping = true;
        _changed.notify_all();
    }
    // Held handlers return first: stopping the server waits for its worker threads.
    _server->stop();
    if (_thread.joinable())
        _thread.join();
}

void LoopbackServer::serve(const httplib::Request& request, httplib::Response& response)
{
    // Recorded before an answer is chosen, so a handler that reads requests() finds the current
    // one there, and a held request can be seen while it waits.
    RecordedRequest recorded = record(request);
    LoopbackResponse answer = answerFor(recorded);
    if (answer.hold)
    {
        holdUntilReleased();
        // The client gets this 503 after a release and also when the server stops, if it is still
        // connected.
        answer = LoopbackResponse::failure(503, "released");
    }
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers)
        response.set_header(name, value);
    response.set_content(answer.body, answer.contentType.c_str());
}

RecordedRequest LoopbackServer::record(const httplib::Request& request)
{
    RecordedRequest recorded;
    recorded.method = request.method;
    recorded.target = request.target;
    size_t query = recorded.target.find('?');
    // Without a '?' the position is npos and the whole target is the path. "/api/x?a=1&b=2" splits
    // into "/api/x" and "a=1&b=2".
    recorded.path = recorded.target.substr(0, query);
    recorded.query = query == std::string::npos ? std::string() : recorded.target.substr(query + 1);
    for (const auto& [name, value] : request.headers)
        if (!isServerAnnotation(name))
            recorded.headers.emplace_back(name, value);
    recorded.body = request.body;
    // Taken only for the append; the copy above touches nothing shared.
    std::lock_guard lock(_mutex);
    _requests.push_back(recorded);
    _changed.notify_all();
    return recorded;
}

LoopbackResponse LoopbackServer::answerFor(const RecordedRequest& request) const
{
    Handler handler;
    {
        std::lock_guard lock(_mutex);
        // An exact route beats any prefix, and among prefixes the longest wins: for "/api/V1/x",
        // "/api/V1/" (8 characters) beats "/api/" (5). The search runs to the end and uses >=, so
        // the later of two equal routes is taken. Prefixes are compared as plain text, so "/api"
        // also matches "/apix".
        const Route* exact = nullptr;
        const Route* longestPrefix = nullptr;
        for (const Route& route : _routes)
        {
            if (!route.prefix && request.path == route.path)
                exact = &route;
            else if (route.prefix && request.path.rfind(route.path, 0) == 0 &&
                     (!longestPrefix || route.path.size() >= longestPrefix->path.size()))
                longestPrefix = &route;
        }
        const Route* best = exact ? exact : longestPrefix;
        if (!best)
            return _default;
        // Copied while locked, since `best` points into _routes and a route added meanwhile could
        // move the elements.
        handler = best->handler;
    }
    // Outside the lock: a handler may read the server's records.
    return handler(request);
}

void LoopbackServer::holdUntilReleased()
{
    std::unique_lock lock(_mutex);
    ++_held;
    _changed.notify_all();
    // Read under the same lock that raised _held, so a test that sees the request in heldCount()
    // and then releases cannot be missed: with 0 remembered, the release makes it 1 and the wait
    // ends.
    const uint64_t generation = _releaseGeneration;
    // The wait gives up the lock, so other requests are served meanwhile. _stopping is tested as
    // well, or stop() would wait for a handler that nobody releases.
    _changed.wait(lock, [&] { return _stopping || _releaseGeneration != generation; });
    --_held;
}

} // namespace ravelwick::test
