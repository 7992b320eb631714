/*
 * Stores the account values in `_call` before the request starts, since apiParameters() reads them
 * from there, and logs whether the answer held an id.
 */
#include "game/online/CheckPlatformSavedForm.h"

#include "game/foundation/ZylLogger.h"

void CheckPlatformSavedForm::Request(std::string userId, std::string secret, std::string platformId,
                                     std::string platform)
{
    _call = {std::move(userId), std::move(secret), std::move(platformId), std::move(platform)};
    startRequest(formKey);
}

std::vector<FormBase::Parameter> CheckPlatformSavedForm::apiParameters() const
{
    return _call.parameters();
}

void CheckPlatformSavedForm::parseResult(const nlohmann::json& answer)
{
    // The base class parses first, because HasResult() and GetId() below report what it found.
    IdentityAnswerForm::parseResult(answer);
    if (HasResult())
        ZylLogger::Info("Found id " + GetId());
    else
        ZylLogger::Warning("Cannot retrieve _result from the check_platform_saved answer");
}
