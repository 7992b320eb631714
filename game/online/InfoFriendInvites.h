#pragma once
// The referral panel's information panel, shown and hidden by its bound buttons.
#include "engine/core/Component.h"

class InfoFriendInvites : public engine::Component
{
public:
    void onInfoButtonClicked(bool state);
};
