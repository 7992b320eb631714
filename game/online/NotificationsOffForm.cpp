/*
 * Sends the player's notification choice to the server or asks for the stored one, the request
 * type deciding both the path and whether the answer is read.
 */
#include "game/online/NotificationsOffForm.h"

#include <nlohmann/json.hpp>

void NotificationsOffForm::Request(std::string userId, std::string secret, RequestType requestType)
{
    _userId = std::move(userId);
    _secret = std::move(secret);
    _requestType = requestType;
    startRequest(formKey);
}

std::vector<FormBase::Parameter> NotificationsOffForm::apiParameters() const
{
    std::vector<Parameter> parameters{{_userId, Part::UserId}, {_secret, Part::Secret}};
    // The sent digits are not the enum's values: On is 1 but sends "2". A query adds no third
    // parameter.
    if (_requestType == RequestType::On)
        parameters.push_back({"2"});
    else if (_requestType == RequestType::Off)
        parameters.push_back({"1"});
    return parameters;
}

// The key is spelled as the server writes it.
void NotificationsOffForm::parseResult(const nlohmann::json& answer)
{
    _hasResult = false;
    if (_requestType != RequestType::Request)
        return;
    const auto found = answer.find("notifcations");
    if (found == answer.end() || !found->is_string())
        return;
    const std::string value = found->get<std::string>();
    // Another word, such as "maybe", counts as no result, and isOff() then returns true.
    _hasResult = value == "on" || value == "off";
    _isOn = value == "on";
}
