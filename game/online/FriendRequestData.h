#pragma once
// One friendship to report: the inviting player's user id and how this app came through the link.
#include <string>

struct FriendRequestData
{
    std::string requestorUserId;
    bool install = false;
    bool reinstall = false;
};
