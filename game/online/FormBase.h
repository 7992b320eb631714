#pragma once
// The base of the game-server request forms: one request key, the call's parameters as path
// segments (each escaped as one segment), one GET per request as a routine of the form's own
// component, and the answer's JSON object handed to the form's parser. Callers poll
// answerAvailable(), then the form's result accessors; an answer without a usable result is a
// failure. Nothing is sent without a configured server or, for a call that carries the identity,
// without a stored one; the secret never reaches a log line.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "platform/net/HttpRequest.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class FormBase : public engine::Component
{
public:
    /// What a path parameter carries: the identity parts are masked in logs and must be stored.
    enum class Part
    {
        Plain,
        UserId,
        Secret
    };
    struct Parameter
    {
        std::string value;
        Part part = Part::Plain;
    };

    /// Longest id or secret an answer may hand out.
    static constexpr size_t kMaxIdentityLength = 256;
    static constexpr const char* kMask = "***";

    /// The setting gameServerUrl, the base of every game-server URL (ends in "/"); empty: no server.
    static std::string serverUrl();
    /// An unsent JSON POST: "Content-Type" = "application/json" first, then `headers` in order.
    static std::shared_ptr<platform::HttpRequest> createPostWebRequest(std::string url, std::string json,
                                                                       platform::HttpHeaders headers = {});
    /// "/" + each parameter escaped as one path segment.
    static std::string parameterString(const std::vector<Parameter>& parameters);
    /// The secret among the parameters; empty when none is.
    static std::string secretOf(const std::vector<Parameter>& parameters);
    /// An identity part of the parameters is empty: a call carrying it is not sent.
    static bool identityMissing(const std::vector<Parameter>& parameters);
    /// The text with every occurrence of `secret` (as written and as escaped) replaced by "***".
    static std::string masked(std::string text, const std::string& secret);
    /// An id or secret as an answer object holds it: text or a number (as its text), 1 to 256
    /// characters without control characters; none otherwise.
    static std::optional<std::string> identityValue(const nlohmann::json& object, const char* key);
    /// 1 to 256 characters without control characters: what an id or secret may be.
    static bool isIdentityText(const std::string& value);

    bool answerAvailable() const { return _answerAvailable; }
    /// A request of this form is running (a second one is refused meanwhile).
    bool requestRunning() const { return _running; }

    /// One GET of `formKey` with this form's parameters; ends when the answer or the failure came.
    engine::Routine requestVrax(std::string formKey);
    /// "/" + each parameter escaped as one path segment.
    std::string getApiParameterString() const;
    /// The URL of the form's call: serverUrl() + formKey + getApiParameterString().
    std::string requestUrl(const std::string& formKey) const;

protected:
    void awake() override { _answerAvailable = false; }

    /// The call's parameters in path order.
    virtual std::vector<Parameter> apiParameters() const = 0;
    /// Reads a successful answer that is a JSON object into the form's result fields.
    virtual void parseResult(const nlohmann::json& answer) = 0;
    /// The text of a successful answer; by default a JSON object goes to parseResult and anything
    /// else is logged and not read. A form whose server answers another shape reads it here.
    virtual void parseAnswerText(const std::string& formKey, const std::string& text);
    /// Starts the request on this form's own component (the routine lives as long as the form).
    void startRequest(const std::string& formKey);

private:
    void readAnswer(const std::string& formKey, const platform::HttpRequest& request);

    bool _answerAvailable = false;
    bool _running = false;
};
