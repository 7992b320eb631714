/*
 * Builds GET and POST requests and answers two questions about them: the value of a response
 * header and the share of the body already sent. The outcome, response headers and upload count
 * are only read here; they are private fields that the befriended CurlTransfer and HttpClient can
 * write. A new request starts as Pending, with no response headers and zero bytes uploaded.
 */
#include "platform/net/HttpRequest.h"

#include <algorithm>
#include <cctype>

namespace platform
{

const char* toString(HttpOutcome outcome)
{
    switch (outcome)
    {
    case HttpOutcome::Pending:
        return "Pending";
    case HttpOutcome::Success:
        return "Success";
    case HttpOutcome::HttpError:
        return "HttpError";
    case HttpOutcome::NetworkError:
        return "NetworkError";
    case HttpOutcome::Timeout:
        return "Timeout";
    case HttpOutcome::Cancelled:
        return "Cancelled";
    }
    return "?";
}

HttpRequest::HttpRequest(HttpMethod method, std::string url)
    : _method(method), _url(std::move(url)), _flushAtQuit(method == HttpMethod::Post)
{
}

std::shared_ptr<HttpRequest> HttpRequest::get(std::string url, HttpHeaders headers)
{
    auto request = std::make_shared<HttpRequest>(HttpMethod::Get, std::move(url));
    request->_headers = std::move(headers);
    return request;
}

std::shared_ptr<HttpRequest> HttpRequest::post(std::string url, std::string body, HttpHeaders headers,
                                               std::string contentType)
{
    auto request = std::make_shared<HttpRequest>(HttpMethod::Post, std::move(url));
    request->_body = std::move(body);
    // Added before the caller's headers to keep it first. addHeader only appends, so a
    // "Content-Type" among the caller's headers becomes a second entry and does not replace this
    // one.
    request->addHeader("Content-Type", std::move(contentType));
    for (auto& [name, value] : headers)
        request->addHeader(std::move(name), std::move(value));
    return request;
}

void HttpRequest::addHeader(std::string name, std::string value)
{
    _headers.emplace_back(std::move(name), std::move(value));
}

std::string HttpRequest::responseHeader(std::string_view name) const
{
    auto sameName = [name](const std::string& other)
    {
        // The four-iterator form compares lengths too, so "Content" does not match "Content-Type".
        // The casts matter because std::tolower is undefined for negative char values.
        return std::equal(
            other.begin(), other.end(), name.begin(), name.end(),
            [](char a, char b)
            { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
    };
    for (const auto& [key, value] : _responseHeaders)
        if (sameName(key))
            return value;
    return {};
}

float HttpRequest::uploadProgress() const
{
    // Also keeps the division below from running with a zero length.
    if (_body.empty())
        return isDone() ? 1.f : 0.f;
    // With 512 of 2048 bytes sent this gives 0.25; a count above the body's length is capped at 1.
    return static_cast<float>(std::min<double>(1.0, static_cast<double>(_uploadedBytes) / _body.size()));
}

} // namespace platform
