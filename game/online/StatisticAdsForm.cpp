/*
 * Stores the identity and the ads text, starts the request, and supplies them as its parameters,
 * user id first.
 */
#include "game/online/StatisticAdsForm.h"

void StatisticAdsForm::Request(std::string userId, std::string secret, std::string ads)
{
    _userId = std::move(userId);
    _secret = std::move(secret);
    _ads = std::move(ads);
    startRequest(formKey);
}

std::vector<FormBase::Parameter> StatisticAdsForm::apiParameters() const
{
    return {{_userId, Part::UserId}, {_secret, Part::Secret}, {_ads}};
}
