/*
 * Runs a GET request against the game server as a routine and hands the JSON object it answers to
 * parseResult(). startRequest() starts requestVrax(), which builds the URL from apiParameters(),
 * waits for the answer and passes it through readAnswer() and parseAnswerText(). _running admits
 * one request at a time, while _answerAvailable says that the attempt is over, whether or not it
 * succeeded. URLs and answers are masked before they are logged.
 */
#include "game/online/FormBase.h"

#include "game/foundation/ZylLogger.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UriEscape.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace
{
// Longest answer text written to the log.
constexpr size_t kLoggedAnswerLength = 512;

void replaceAll(std::string& text, const std::string& what, const std::string& with)
{
    // An empty search text is found at every position, so the loop below would not end. The search
    // goes on behind each replacement, so the inserted text is not searched again.
    if (what.empty())
        return;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// Every "secret" member of an answer object is masked; an answer that is no object keeps its text.
std::string answerForLog(const std::string& text, const std::string& secret)
{
    nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
    std::string shown = text;
    if (answer.is_object() && answer.contains("secret"))
    {
        // Masked by member name, because the answer may carry a secret other than the one that was
        // sent.
        answer["secret"] = FormBase::kMask;
        shown = answer.dump();
    }
    // Masking comes before the cut below: a secret split at 512 bytes would no longer match and
    // its first part would stay readable.
    shown = FormBase::masked(std::move(shown), secret);
    if (shown.size() > kLoggedAnswerLength)
        shown = shown.substr(0, kLoggedAnswerLength) + "... (" + std::to_string(text.size()) + " bytes)";
    return shown;
}
} // namespace

std::string FormBase::serverUrl()
{
    return platform::Settings::current().getString(platform::SettingKey::kGameServerUrl);
}

std::shared_ptr<platform::HttpRequest> FormBase::createPostWebRequest(std::string url, std::string json,
                                                                      platform::HttpHeaders headers)
{
    return platform::HttpRequest::post(std::move(url), std::move(json), std::move(headers));
}

std::string FormBase::masked(std::string text, const std::string& secret)
{
    // The escaped form goes first. For a secret "ab%", escaped as "ab%25", replacing the plain
    // form first would leave "25" behind the mask.
    replaceAll(text, platform::UriEscape::escape(secret), kMask);
    replaceAll(text, secret, kMask);
    return text;
}

std::optional<std::string> FormBase::identityValue(const nlohmann::json& object, const char* key)
{
    const auto found = object.find(key);
    if (found == object.end())
        return std::nullopt;
    std::string value;
    // An id sent as a number is accepted as its JSON text, so 42 becomes "42"; booleans, null,
    // arrays and objects give no value.
    if (found->is_string())
        value = found->get<std::string>();
    else if (found->is_number())
        value = found->dump();
    else
        return std::nullopt;
    if (!isIdentityText(value))
        return std::nullopt;
    return value;
}

bool FormBase::isIdentityText(const std::string& value)
{
    // The cast keeps bytes from 0x80 up, as in UTF-8 text, from turning negative and passing for
    // control characters.
    const bool control = std::any_of(value.begin(), value.end(),
                                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
    return !value.empty() && value.size() <= kMaxIdentityLength && !control;
}

std::string FormBase::parameterString(const std::vector<Parameter>& parameters)
{
    // Values become path segments in list order, so "x" and "7" give "/x/7". Names are not sent,
    // which makes the order of the parameters part of the request.
    std::string text;
    for (const Parameter& parameter : parameters)
        text += "/" + platform::UriEscape::escape(parameter.value);
    return text;
}

std::string FormBase::getApiParameterString() const
{
    return parameterString(apiParameters());
}

std::string FormBase::requestUrl(const std::string& formKey) const
{
    return serverUrl() + formKey + getApiParameterString();
}

std::string FormBase::secretOf(const std::vector<Parameter>& parameters)
{
    for (const Parameter& parameter : parameters)
        if (parameter.part == Part::Secret)
            return parameter.value;
    return {};
}

bool FormBase::identityMissing(const std::vector<Parameter>& parameters)
{
    // A plain parameter may be empty; an identity or secret part may not.
    return std::any_of(parameters.begin(), parameters.end(),
                       [](const Parameter& p) { return p.part != Part::Plain && p.value.empty(); });
}

void FormBase::startRequest(const std::string& formKey)
{
    if (_running)
    {
        ZylLogger::Warning("A request of " + formKey + " is still running; the new one is refused");
        return;
    }
    startRoutine(requestVrax(formKey));
}

// Takes the key by value, because a reference could dangle once the routine is suspended.
engine::Routine FormBase::requestVrax(std::string formKey)
{
    // Tested again as the body runs, since startRequest() looked before the routine was created.
    if (_running)
        co_return;
    _answerAvailable = false;
    ZylLogger::Info("Requesting API call " + formKey);
    const std::vector<Parameter> parameters = apiParameters();
    const std::string secret = secretOf(parameters);
    if (serverUrl().empty() || identityMissing(parameters))
    {
        ZylLogger::Info("No game server or no stored identity: " + formKey + " is not sent");
        // Set although nothing was sent, so code waiting for the flag is not left waiting.
        _answerAvailable = true;
        co_return;
    }
    const std::string url = requestUrl(formKey);
    ZylLogger::RedInfo("Using apiParameterString <" + masked(parameterString(parameters), secret) + "> for formKey " +
                       formKey);
    ZylLogger::RedInfo("Using new API Url: " + masked(url, secret));
    _running = true;
    std::shared_ptr<platform::HttpRequest> request = platform::HttpClient::instance().get(url);
    co_await request;
    // Cleared before the answer is read, so parseResult() can start a follow-up request without
    // being refused.
    _running = false;
    _answerAvailable = true;
    readAnswer(formKey, *request);
}

void FormBase::readAnswer(const std::string& formKey, const platform::HttpRequest& request)
{
    const std::string secretText = secretOf(apiParameters());
    ZylLogger::Info("Response code " + std::to_string(request.statusCode()));
    if (!request.succeeded())
    {
        ZylLogger::LocalError("Error requesting " + masked(requestUrl(formKey), secretText) + ": " + request.error());
        return;
    }
    ZylLogger::Info("Got response: " + answerForLog(request.text(), secretText));
    parseAnswerText(formKey, request.text());
}

void FormBase::parseAnswerText(const std::string& formKey, const std::string& text)
{
    // Exceptions are off, so text that is not JSON ends in the same branch as an array or a bare
    // value, and parseResult() is not called.
    const nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
    if (!answer.is_object())
    {
        ZylLogger::LocalError("The answer of " + formKey + " is no JSON object; it is not read");
        return;
    }
    parseResult(answer);
}
