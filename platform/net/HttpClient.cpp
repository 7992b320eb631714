/*
 * Runs HTTP requests beside the frame loop on one libcurl multi handle. send() puts a transfer
 * into _active, or into _refused when it cannot start; beginFrame() ends the refused ones, lets
 * libcurl work and completes what has finished. _active owns the running transfers under their
 * easy handles, and a transfer leaves the multi handle before it is destroyed. Transfers also
 * leave these containers before their callbacks run, since a callback may call send() or cancel()
 * again. Waiting for the network happens only in onQuit(), up to a deadline.
 */
#include "platform/net/HttpClient.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <chrono>
#include <mutex>

namespace platform
{
namespace
{
constexpr int kFlushPollMilliseconds = 20;
constexpr int kShutdownRounds = 8;

/// libcurl's global set-up: once per process, before the first handle, from any thread.
void initialiseCurl()
{
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
                           engine::Log::error("libcurl could not be initialised");
                   });
}

CURLM* asMulti(void* multi)
{
    return static_cast<CURLM*>(multi);
}
} // namespace

HttpClient::HttpClient()
{
    initialiseCurl();
    _multi = curl_multi_init();
}

HttpClient::~HttpClient()
{
    // A cancelled request's callback may send another one; those are cancelled in turn, a few rounds.
    for (int round = 0; round < kShutdownRounds && pendingCount() > 0; ++round)
        cancelAll(kQuitCancelText);
    // libcurl wants this order: handles out of the multi handle, then the easy handles cleaned up,
    // here by _active.clear(), and the multi handle last.
    for (auto& [handle, transfer] : _active)
        curl_multi_remove_handle(asMulti(_multi), handle);
    if (!_active.empty())
        engine::Log::warning("web requests dropped at shutdown without callback");
    _active.clear();
    curl_multi_cleanup(asMulti(_multi));
}

HttpClient& HttpClient::instance()
{
    engine::Engine& engine = engine::Engine::current();
    if (auto* client = engine.module<HttpClient>())
        return *client;
    return engine.addModule<HttpClient>();
}

std::shared_ptr<HttpRequest> HttpClient::send(std::shared_ptr<HttpRequest> request, HttpCallback callback)
{
    if (!request)
        return request;
    if (request->isSent())
    {
        // Sending a request again starts no second transfer: a finished one calls back before
        // send() returns, one in flight adds the callback to its list.
        if (request->isDone())
        {
            CurlTransfer::call(callback, *request);
        }
        else if (CurlTransfer* transfer = findTransfer(request.get()))
        {
            transfer->addCallback(std::move(callback));
        }
        return request;
    }
    // Set before prepare(), so that a refused request counts as sent too.
    request->_sent = true;
    auto transfer = std::make_unique<CurlTransfer>(request, std::move(callback));
    std::string whyNot;
    if (!transfer->prepare(_settings, whyNot) || !_multi ||
        curl_multi_add_handle(asMulti(_multi), transfer->handle()) != CURLM_OK)
    {
        // It fails on the next frame, so that isDone() and the callbacks come together.
        _refused.emplace_back(std::move(transfer), whyNot.empty() ? "Cannot start the request" : whyNot);
        return request;
    }
    // The easy handle is the key because libcurl's completion messages name the transfer by it.
    CURL* handle = transfer->handle();
    _active.emplace(handle, std::move(transfer));
    return request;
}

std::shared_ptr<HttpRequest> HttpClient::get(std::string url, HttpCallback callback, HttpHeaders headers)
{
    return send(HttpRequest::get(std::move(url), std::move(headers)), std::move(callback));
}

std::shared_ptr<HttpRequest> HttpClient::post(std::string url, std::string json, HttpHeaders headers,
                                              HttpCallback callback)
{
    return send(HttpRequest::post(std::move(url), std::move(json), std::move(headers)), std::move(callback));
}

bool HttpClient::cancel(const std::shared_ptr<HttpRequest>& request)
{
    CurlTransfer* found = request ? findTransfer(request.get()) : nullptr;
    if (!found)
        return false;
    auto it = _active.find(found->handle());
    // Held here until the callbacks have run; the map entry is gone by then, so a callback may
    // change _active.
    std::unique_ptr<CurlTransfer> transfer = std::move(it->second);
    _active.erase(it);
    curl_multi_remove_handle(asMulti(_multi), transfer->handle());
    transfer->fail(HttpOutcome::Cancelled, kCancelText);
    transfer->notify();
    return true;
}

CurlTransfer* HttpClient::findTransfer(const HttpRequest* request) const
{
    for (const auto& [handle, transfer] : _active)
        if (transfer->request().get() == request)
            return transfer.get();
    return nullptr;
}

void HttpClient::beginFrame()
{
    completeRefused();
    advance();
}

void HttpClient::advance()
{
    int running = 0;
    // Does what is possible without waiting and returns; the body, header and progress functions
    // of CurlTransfer run inside this call.
    curl_multi_perform(asMulti(_multi), &running);
    completeFinished();
}

void HttpClient::completeFinished()
{
    // Everything finished is taken out first: the callbacks may send new requests.
    std::vector<std::unique_ptr<CurlTransfer>> finished;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(asMulti(_multi), &queued))
    {
        if (message->msg != CURLMSG_DONE)
            continue;
        auto it = _active.find(message->easy_handle);
        if (it == _active.end())
            continue;
        // Read before curl_multi_remove_handle(), which invalidates the message.
        CURLcode code = message->data.result;
        curl_multi_remove_handle(asMulti(_multi), message->easy_handle);
        it->second->finish(code);
        finished.push_back(std::move(it->second));
        _active.erase(it);
    }
    for (auto& transfer : finished)
        transfer->notify();
}

void HttpClient::completeRefused()
{
    // A callback may send another request that is refused; it lands in the emptied list and waits
    // for the next call instead of growing the list being walked.
    auto refused = std::move(_refused);
    _refused.clear();
    for (auto& [transfer, why] : refused)
    {
        transfer->fail(HttpOutcome::NetworkError, why);
        transfer->notify();
    }
}

bool HttpClient::uploadsPending() const
{
    for (const auto& [handle, transfer] : _active)
        if (transfer->request()->flushAtQuit())
            return true;
    return false;
}

void HttpClient::onQuit()
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(_quitFlushSeconds);
    advance();
    // Requests marked flushAtQuit hold the loop, though advance() moves the others along too. The
    // poll wakes on network activity or after 20 ms, so without slow callbacks the deadline is
    // overrun by little more than one poll.
    while (uploadsPending() && Clock::now() < deadline)
    {
        curl_multi_poll(asMulti(_multi), nullptr, 0, kFlushPollMilliseconds, nullptr);
        advance();
    }
    cancelAll(kQuitCancelText);
}

void HttpClient::cancelAll(const std::string& why)
{
    // Refused requests end with their own network error, not as cancelled.
    completeRefused();
    std::vector<std::unique_ptr<CurlTransfer>> cancelled;
    for (auto& [handle, transfer] : _active)
    {
        curl_multi_remove_handle(asMulti(_multi), handle);
        transfer->fail(HttpOutcome::Cancelled, why);
        cancelled.push_back(std::move(transfer));
    }
    // The loop leaves null pointers in the map, which findTransfer() would dereference if a
    // callback reached it before this.
    _active.clear();
    for (auto& transfer : cancelled)
        transfer->notify();
}

} // namespace platform
