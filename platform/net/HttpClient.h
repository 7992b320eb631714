#pragma once
// The web client: GET and POST over HTTP(S) with libcurl's multi interface, advanced once per
// frame from the engine's frame loop (beginFrame), on the main thread, without threads of its own.
// HTTPS peers are verified against the system's certificates; plain http is allowed (loopback).
//
// Every sent request finishes exactly once - with an answer, an HTTP error status, a network
// error, a timeout, or cancelled - and its callbacks are then called once each, from beginFrame
// (or from onQuit, cancel() and the client's destruction), never from inside the send() that
// starts it. The client
// keeps a request alive until it has finished, so it outlives the routine or component that
// started it: a callback must reach scene objects through checked handles (Ref<T>) only.
#include "engine/core/EngineModule.h"
#include "platform/net/CurlTransfer.h"
#include "platform/net/HttpRequest.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform
{

class HttpClient : public engine::EngineModule
{
public:
    static constexpr double kDefaultTimeoutSeconds = 10.0;
    /// How long quitting waits for uploads (POSTs) still in flight before cancelling them.
    static constexpr double kQuitFlushSeconds = 3.0;
    static constexpr const char* kQuitCancelText = "Request cancelled: the app quit";
    static constexpr const char* kCancelText = "Request cancelled";

    HttpClient();
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// The client of the running engine, added to it on first use. Add it up front (the app does)
    /// when it may first be needed from inside another module's frame callback.
    static HttpClient& instance();

    /// Sends the request; `callback` (may be empty) is called once when it has finished. Sending a
    /// request that is already in flight only adds the callback; a finished one calls it at once.
    std::shared_ptr<HttpRequest> send(std::shared_ptr<HttpRequest> request, HttpCallback callback = {});
    std::shared_ptr<HttpRequest> get(std::string url, HttpCallback callback = {}, HttpHeaders headers = {});
    /// A JSON POST (see HttpRequest::post).
    std::shared_ptr<HttpRequest> post(std::string url, std::string json, HttpHeaders headers = {},
                                      HttpCallback callback = {});
    /// Ends a request in flight as Cancelled and calls its callbacks; false when it was not in flight.
    bool cancel(const std::shared_ptr<HttpRequest>& request);

    /// The timeout of requests that set none (seconds; 0 or less: no limit).
    void setDefaultTimeout(double seconds) { _settings.defaultTimeoutSeconds = seconds; }
    double defaultTimeout() const { return _settings.defaultTimeoutSeconds; }
    void setQuitFlushSeconds(double seconds) { _quitFlushSeconds = seconds; }
    /// A file of trusted certificates instead of the system's (a deployment setting, tests).
    void setCaBundle(std::string path) { _settings.caBundle = std::move(path); }

    /// Requests in flight.
    size_t pendingCount() const { return _active.size() + _refused.size(); }

    void beginFrame() override;
    /// Gives the requests in flight that flush at quit (the POSTs, unless set otherwise) up to the
    /// quit flush time to finish, then cancels everything left.
    void onQuit() override;

private:
    void advance();
    void completeFinished();
    void completeRefused();
    bool uploadsPending() const;
    void cancelAll(const std::string& why);
    CurlTransfer* findTransfer(const HttpRequest* request) const;

    void* _multi = nullptr; // CURLM*
    TransferSettings _settings;
    double _quitFlushSeconds = kQuitFlushSeconds;
    std::unordered_map<CURL*, std::unique_ptr<CurlTransfer>> _active;
    /// Requests that could not be started, with the reason; they fail on the next frame.
    std::vector<std::pair<std::unique_ptr<CurlTransfer>, std::string>> _refused;
};

} // namespace platform
