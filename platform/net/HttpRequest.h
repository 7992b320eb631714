#pragma once
// One web request and, once finished, its answer. Held by shared_ptr: the client keeps a sent
// request alive until it has finished, whoever else lets it go. A routine can `co_await request;`
// (it waits until isDone()).
//
//   auto request = HttpRequest::post(url, json, {{"userId", id}});
//   HttpClient::instance().send(request, [](const HttpRequest& r) { ... });
#include "platform/net/HttpTypes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform
{

class HttpRequest
{
public:
    static constexpr const char* kJsonContentType = "application/json";

    HttpRequest(HttpMethod method, std::string url);

    /// A GET with no body.
    static std::shared_ptr<HttpRequest> get(std::string url, HttpHeaders headers = {});
    /// A POST of `body`: first the header "Content-Type" = `contentType`, then `headers` in their order.
    static std::shared_ptr<HttpRequest> post(std::string url, std::string body, HttpHeaders headers = {},
                                             std::string contentType = kJsonContentType);

    // Set-up; changes after the request was sent have no effect.
    void addHeader(std::string name, std::string value);
    void setBody(std::string body) { _body = std::move(body); }
    /// Seconds for the whole transfer; 0 or less: no limit. Unset: the client's default.
    void setTimeout(double seconds) { _timeoutSeconds = seconds; }
    /// Quitting waits for the request (up to the client's flush time) before cancelling it; POSTs
    /// (uploads) are waited for unless set otherwise.
    void setFlushAtQuit(bool flush) { _flushAtQuit = flush; }
    bool flushAtQuit() const { return _flushAtQuit; }

    HttpMethod method() const { return _method; }
    const std::string& url() const { return _url; }
    const HttpHeaders& headers() const { return _headers; }
    const std::string& body() const { return _body; }
    std::optional<double> timeout() const { return _timeoutSeconds; }

    // The answer.
    bool isSent() const { return _sent; }
    bool isDone() const { return _outcome != HttpOutcome::Pending; }
    HttpOutcome outcome() const { return _outcome; }
    bool succeeded() const { return _outcome == HttpOutcome::Success; }
    /// The HTTP status of the answer; 0 when none came.
    int64_t statusCode() const { return _statusCode; }
    /// Empty on success; otherwise why it failed ("HTTP/1.1 500 Internal Server Error", "Request timeout ...").
    const std::string& error() const { return _error; }
    /// The answer's body as received (also for an HTTP error status).
    const std::string& text() const { return _text; }
    /// The answer's header lines, in arrival order (of the last answer after redirects).
    const HttpHeaders& responseHeaders() const { return _responseHeaders; }
    /// The first answer header of that name (case-insensitive); empty when absent.
    std::string responseHeader(std::string_view name) const;
    /// Body bytes sent so far, and that count over the body's length (1 when there is no body and
    /// the request has finished).
    uint64_t uploadedBytes() const { return _uploadedBytes; }
    float uploadProgress() const;

private:
    friend class CurlTransfer;
    friend class HttpClient;

    HttpMethod _method;
    std::string _url;
    HttpHeaders _headers;
    std::string _body;
    std::optional<double> _timeoutSeconds;
    bool _flushAtQuit;

    bool _sent = false;
    HttpOutcome _outcome = HttpOutcome::Pending;
    int64_t _statusCode = 0;
    std::string _error;
    std::string _text;
    HttpHeaders _responseHeaders;
    uint64_t _uploadedBytes = 0;
};

} // namespace platform
