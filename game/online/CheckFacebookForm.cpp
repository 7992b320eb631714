/*
 * Keeps the call's values in members, filled before startRequest() so that apiParameters() can
 * hand them to the request in their fixed order.
 */
#include "game/online/CheckFacebookForm.h"

void CheckFacebookForm::Request(std::string userId, std::string secret, std::string facebookId)
{
    _userId = std::move(userId);
    _secret = std::move(secret);
    _facebookId = std::move(facebookId);
    startRequest(formKey);
}

std::vector<FormBase::Parameter> CheckFacebookForm::apiParameters() const
{
    return {{_userId, Part::UserId}, {_secret, Part::Secret}, {_facebookId}};
}
