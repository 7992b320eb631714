#include "game/online/UserPlatformGameIdForm.h"

#include <nlohmann/json.hpp>

void UserPlatformGameIdForm::Request(std::string userId, std::string secret, std::string platformId,
                                     std::string platform)
{
    _userId = std::move(userId);
    _secret = std::move(secret);
    _platformId = std::move(platformId);
    _platform = std::move(platform);
    startRequest(formKey);
}

std::vector<FormBase::Parameter> UserPlatformGameIdForm::apiParameters() const
{
    return {{_userId, Part::UserId}, {_secret, Part::Secret}, {_platformId}, {_platform}};
}

void UserPlatformGameIdForm::parseResult(const nlohmann::json& answer)
{
    const auto found = answer.find("status");
    hasResult = found != answer.end() && (found->is_string() || found->is_number());
    statusString = !hasResult ? std::string() : found->is_string() ? found->get<std::string>() : found->dump();
    status = hasResult && (statusString.find("added") != std::string::npos ||
                           statusString.find("already_saved") != std::string::npos);
}
