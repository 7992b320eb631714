#pragma once
// A form whose answer hands out an account: an object with "id" and "secret". Both present and
// usable make the result; any other object clears it; a failed call leaves it as it was.
#include "game/online/FormBase.h"

#include <optional>

class IdentityAnswerForm : public FormBase
{
public:
    struct Result
    {
        Result(std::string newId, std::string newSecret) : id(std::move(newId)), secret(std::move(newSecret)) {}
        std::string id;
        std::string secret;
    };

    bool HasResult() const { return _result.has_value(); }
    /// The result's values; empty texts without a result.
    std::string GetId() const { return _result ? _result->id : std::string(); }
    std::string GetSecret() const { return _result ? _result->secret : std::string(); }

protected:
    void awake() override;
    void parseResult(const nlohmann::json& answer) override;

    std::optional<Result> _result;
};
