/*
 * Sends the account link request from one stored set of parameters and reduces the answer's
 * "status" to a text and a success flag.
 */
#include "game/online/UserPlatformGameIdForm.h"

#include <nlohmann/json.hpp>

void UserPlatformGameIdForm::Request(std::string userId, std::string secret, std::string platformId,
                                     std::string platform)
{
    // Filled before the request starts, because apiParameters reads the values from _call.
    _call = {std::move(userId), std::move(secret), std::move(platformId), std::move(platform)};
    startRequest(formKey);
}

std::vector<FormBase::Parameter> UserPlatformGameIdForm::apiParameters() const
{
    return _call.parameters();
}

void UserPlatformGameIdForm::parseResult(const nlohmann::json& answer)
{
    const auto found = answer.find("status");
    // Other JSON types count as no result; a number is kept as text, so 7 becomes "7".
    hasResult = found != answer.end() && (found->is_string() || found->is_number());
    statusString = !hasResult ? std::string() : found->is_string() ? found->get<std::string>() : found->dump();
    status = hasResult && (statusString.find("added") != std::string::npos ||
                           statusString.find("already_saved") != std::string::npos);
}
