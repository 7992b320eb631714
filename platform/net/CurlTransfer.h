#pragma once
// One request in flight on a libcurl easy handle: sets the handle up from the request, collects
// the answer, and writes the outcome into the request when it ends. Used by HttpClient only.
#include "platform/net/HttpRequest.h"

#include <curl/curl.h>

#include <memory>
#include <string>
#include <vector>

namespace platform
{

struct TransferSettings
{
    double defaultTimeoutSeconds = 10.0;
    /// A file of trusted certificates; empty: the system's bundle.
    std::string caBundle;
};

class CurlTransfer
{
public:
    /// Largest answer body kept; a larger one ends the request with a network error.
    static constexpr size_t kMaxAnswerBytes = 64u << 20;
    static constexpr long kMaxRedirects = 5;

    CurlTransfer(std::shared_ptr<HttpRequest> request, HttpCallback callback);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    /// Prepares the easy handle; false (with the reason in `whyNot`) when the request cannot be sent.
    bool prepare(const TransferSettings& settings, std::string& whyNot);
    CURL* handle() const { return _easy; }
    const std::shared_ptr<HttpRequest>& request() const { return _request; }
    void addCallback(HttpCallback callback);

    /// Takes libcurl's result of the finished transfer.
    void finish(CURLcode code);
    /// Ends the request without an answer.
    void fail(HttpOutcome outcome, std::string error);
    /// Calls every callback once, each guarded so that a throwing one cannot skip the others.
    void notify();
    /// Calls one callback, logging instead of passing on what it throws.
    static void call(const HttpCallback& callback, const HttpRequest& request);

private:
    bool setHeaders(std::string& whyNot);
    void setTimeout(const TransferSettings& settings);
    static size_t onBody(char* data, size_t size, size_t count, void* self);
    static size_t onHeader(char* data, size_t size, size_t count, void* self);
    static int onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded);

    std::shared_ptr<HttpRequest> _request;
    std::vector<HttpCallback> _callbacks;
    CURL* _easy = nullptr;
    curl_slist* _headerList = nullptr;
    char _errorBuffer[CURL_ERROR_SIZE] = {};
    std::string _statusLine;
    std::string _text;
    HttpHeaders _responseHeaders;
    bool _answerTooLarge = false;
};

} // namespace platform
