#include "game/online/CheckPlatformSavedForm.h"

#include "game/foundation/ZylLogger.h"

void CheckPlatformSavedForm::Request(std::string userId, std::string secret, std::string platformId,
                                     std::string platform)
{
    _userId = std::move(userId);
    _secret = std::move(secret);
    _platformId = std::move(platformId);
    _platform = std::move(platform);
    startRequest(formKey);
}

std::vector<FormBase::Parameter> CheckPlatformSavedForm::apiParameters() const
{
    return {{_userId, Part::UserId}, {_secret, Part::Secret}, {_platformId}, {_platform}};
}

void CheckPlatformSavedForm::parseResult(const nlohmann::json& answer)
{
    IdentityAnswerForm::parseResult(answer);
    if (HasResult())
        ZylLogger::Info("Found id " + GetId());
    else
        ZylLogger::Warning("Cannot retrieve _result from the check_platform_saved answer");
}
