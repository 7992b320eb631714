/*
 * Reads an id and a secret from an answer and keeps them only as a pair.
 */
#include "game/online/IdentityAnswerForm.h"

#include <nlohmann/json.hpp>

void IdentityAnswerForm::awake()
{
    FormBase::awake();
    _result.reset();
}

void IdentityAnswerForm::parseResult(const nlohmann::json& answer)
{
    std::optional<std::string> id = identityValue(answer, "id");
    std::optional<std::string> secret = identityValue(answer, "secret");
    // One value alone also drops an earlier result, so HasResult never stands for half an account.
    if (id && secret)
        _result.emplace(std::move(*id), std::move(*secret));
    else
        _result.reset();
}
