#pragma once
// Types shared by the web request, the client and their callers.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform
{

class HttpRequest;

enum class HttpMethod
{
    Get,
    Post
};

/// How a request ended. Everything but Success carries an error text.
enum class HttpOutcome
{
    Pending,      // not finished yet
    Success,      // an answer with a status below 400
    HttpError,    // an answer with a status of 400 or more; the answer's text is kept
    NetworkError, // no answer: refused, unreachable, bad URL, TLS or certificate failure
    Timeout,      // no complete answer within the request's timeout
    Cancelled     // cancelled by the caller or at quit
};

/// Header lines in the order in which they are sent.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// Called exactly once per request, on the main thread, when it has finished in any way.
using HttpCallback = std::function<void(const HttpRequest&)>;

const char* toString(HttpOutcome outcome);

} // namespace platform
