/*
 * Carries one HTTP request through libcurl, from its options to the stored outcome. prepare()
 * loads the request into the easy handle and registers this object as the argument of the static
 * callbacks, so it must stay at one address while the handle is in use. During the transfer the
 * callbacks gather status line, headers and body here; the upload count goes straight to the
 * request. finish() or fail() then writes the outcome into the request, and notify() has to come
 * after that, because it passes the request to the waiting callers.
 */
#include "platform/net/CurlTransfer.h"

#include "engine/core/Log.h"
#include "platform/net/UriEscape.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace platform
{
namespace
{
std::string trimmed(std::string_view text)
{
    const char* kBlank = " \t\r\n";
    size_t first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos)
        return {};
    size_t last = text.find_last_not_of(kBlank);
    return std::string(text.substr(first, last - first + 1));
}

bool holdsLineBreak(const std::string& text)
{
    // The length 3 takes in the literal's terminating NUL, so a NUL in the text is refused as
    // well; it would cut short the C string given to libcurl.
    return text.find_first_of("\r\n", 0, 3) != std::string::npos;
}

std::string headerLine(const std::string& name, const std::string& value)
{
    // libcurl sends "Name;" as a header with an empty value; "Name:" would remove the header.
    return value.empty() ? name + ";" : name + ": " + value;
}
} // namespace

CurlTransfer::CurlTransfer(std::shared_ptr<HttpRequest> request, HttpCallback callback)
    : _request(std::move(request)), _easy(curl_easy_init())
{
    addCallback(std::move(callback));
}

CurlTransfer::~CurlTransfer()
{
    // libcurl does not copy the header list, and the handle still points to it, so the handle goes
    // first.
    if (_easy)
        curl_easy_cleanup(_easy);
    curl_slist_free_all(_headerList);
}

void CurlTransfer::addCallback(HttpCallback callback)
{
    if (callback)
        _callbacks.push_back(std::move(callback));
}

bool CurlTransfer::prepare(const TransferSettings& settings, std::string& whyNot)
{
    if (!_easy)
    {
        whyNot = "Cannot create a transfer";
        return false;
    }
    const HttpRequest& request = *_request;
    std::string url = UriEscape::normalizeUrl(request.url());
    // libcurl copies string options, so the local url need not outlive this call.
    bool ok = curl_easy_setopt(_easy, CURLOPT_URL, url.c_str()) == CURLE_OK;
    // Only web protocols, also after redirects: a URL from a setting must not reach files or mail.
    ok = ok && curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
    if (!ok)
    {
        whyNot = "Malformed URL";
        return false;
    }
    curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
    // libcurl writes its detailed message here during the transfer, so the buffer has to live as
    // long as the handle uses it.
    curl_easy_setopt(_easy, CURLOPT_ERRORBUFFER, _errorBuffer);
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(_easy, CURLOPT_USERAGENT, "Ravelwick");
    curl_easy_setopt(_easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caBundle.empty())
        curl_easy_setopt(_easy, CURLOPT_CAINFO, settings.caBundle.c_str());
    setTimeout(settings);

    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody);
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_easy, CURLOPT_HEADERFUNCTION, &CurlTransfer::onHeader);
    curl_easy_setopt(_easy, CURLOPT_HEADERDATA, this);
    // The progress function is called only while NOPROGRESS is 0.
    curl_easy_setopt(_easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(_easy, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::onProgress);
    curl_easy_setopt(_easy, CURLOPT_XFERINFODATA, this);

    if (request.method() == HttpMethod::Post)
    {
        // The body is copied: the caller may change or drop the request's text meanwhile.
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body().size()));
        // The size has to be set before the copy: libcurl copies that many bytes, and without it
        // would stop at the first NUL.
        curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, request.body().c_str());
    }
    else
    {
        curl_easy_setopt(_easy, CURLOPT_HTTPGET, 1L);
    }
    return setHeaders(whyNot);
}

void CurlTransfer::setTimeout(const TransferSettings& settings)
{
    double seconds = _request->timeout().value_or(settings.defaultTimeoutSeconds);
    // libcurl takes 0 as no limit, which is what a zero or negative setting gives. A tiny positive
    // one, such as 0.0002 s, would round to 0 as well and is raised to 1 ms.
    long milliseconds = seconds > 0.0 ? std::max(1L, std::lround(seconds * 1000.0)) : 0L;
    curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, milliseconds);
}

bool CurlTransfer::setHeaders(std::string& whyNot)
{
    for (const auto& [name, value] : _request->headers())
    {
        // A line break would let a value smuggle in further header lines.
        if (name.empty() || name.find(':') != std::string::npos || holdsLineBreak(name) || holdsLineBreak(value))
        {
            // The message carries the name but not the value. Lines appended so far are freed by
            // the destructor.
            whyNot = "Invalid header '" + trimmed(name) + "'";
            return false;
        }
        _headerList = curl_slist_append(_headerList, headerLine(name, value).c_str());
    }
    // No "Expect: 100-continue" round trip before a body.
    _headerList = curl_slist_append(_headerList, "Expect:");
    curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headerList);
    return true;
}

size_t CurlTransfer::onBody(char* data, size_t size, size_t count, void* self)
{
    auto& transfer = *static_cast<CurlTransfer*>(self);
    size_t bytes = size * count;
    // A body of exactly 64 MiB still passes. Returning fewer bytes than were offered makes libcurl
    // end the transfer with a write error, which finish() tells apart by the flag.
    if (transfer._text.size() + bytes > kMaxAnswerBytes)
    {
        transfer._answerTooLarge = true;
        return 0;
    }
    transfer._text.append(data, bytes);
    return bytes;
}

size_t CurlTransfer::onHeader(char* data, size_t size, size_t count, void* self)
{
    auto& transfer = *static_cast<CurlTransfer*>(self);
    size_t bytes = size * count;
    // libcurl hands over one whole header line per call, without a terminating NUL.
    std::string_view line(data, bytes);
    if (line.rfind("HTTP/", 0) == 0)
    {
        // A new answer begins (after an interim answer or a redirect): only the last one counts.
        transfer._statusLine = trimmed(line);
        transfer._responseHeaders.clear();
        transfer._text.clear();
    }
    else if (size_t colon = line.find(':'); colon != std::string_view::npos)
    {
        // The first colon separates, so "X-Time: 10:15" keeps its later one. The blank line that
        // ends the headers has no colon and is skipped.
        transfer._responseHeaders.emplace_back(trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1)));
    }
    return bytes;
}

int CurlTransfer::onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded)
{
    auto& transfer = *static_cast<CurlTransfer*>(self);
    transfer._request->_uploadedBytes = static_cast<uint64_t>(std::max<curl_off_t>(0, uploaded));
    return 0;
}

void CurlTransfer::finish(CURLcode code)
{
    HttpRequest& request = *_request;
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    // Stays 0 when no answer arrived. Status, text and headers are handed over on failure too, so
    // a broken transfer can leave a partial body in the request.
    request._statusCode = status;
    request._text = std::move(_text);
    request._responseHeaders = std::move(_responseHeaders);
    if (code == CURLE_OK)
    {
        // libcurl reports CURLE_OK for a 404 as well, because CURLOPT_FAILONERROR is not set.
        if (status >= 400)
        {
            request._outcome = HttpOutcome::HttpError;
            request._error = _statusLine.empty() ? "HTTP " + std::to_string(status) : _statusLine;
        }
        else
        {
            request._outcome = HttpOutcome::Success;
        }
        return;
    }
    // libcurl may leave the buffer empty; the general text for the code then takes its place.
    std::string detail = _errorBuffer[0] ? trimmed(_errorBuffer) : curl_easy_strerror(code);
    if (code == CURLE_OPERATION_TIMEDOUT)
        fail(HttpOutcome::Timeout, "Request timeout: " + detail);
    else if (_answerTooLarge)
        fail(HttpOutcome::NetworkError, "Answer too large");
    else
        fail(HttpOutcome::NetworkError, detail);
}

void CurlTransfer::fail(HttpOutcome outcome, std::string error)
{
    _request->_outcome = outcome;
    _request->_error = std::move(error);
}

void CurlTransfer::notify()
{
    // Moved out before the calls, so the list being walked cannot change under a callback and a
    // second notify() does not call the same ones again.
    auto callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (const auto& callback : callbacks)
        call(callback, *_request);
}

void CurlTransfer::call(const HttpCallback& callback, const HttpRequest& request)
{
    if (!callback)
        return;
    try
    {
        callback(request);
    }
    catch (const std::exception& e)
    {
        engine::Log::error(std::string("web request callback ended by exception: ") + e.what());
    }
    catch (...)
    {
        engine::Log::error("web request callback ended by an unknown exception");
    }
}

} // namespace platform
