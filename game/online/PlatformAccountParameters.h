#pragma once
// The four parameters of the calls about the platform account: the game account's id and secret,
// the platform user id and the platform's display name, in path order.
#include "game/online/FormBase.h"

struct PlatformAccountParameters
{
    std::string userId;
    std::string secret;
    std::string platformId;
    std::string platform;

    std::vector<FormBase::Parameter> parameters() const
    {
        return {{userId, FormBase::Part::UserId}, {secret, FormBase::Part::Secret}, {platformId}, {platform}};
    }
};
