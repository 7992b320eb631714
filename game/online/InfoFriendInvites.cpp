/*
 * Switches its own object on or off as the caller's flag says.
 */
#include "game/online/InfoFriendInvites.h"

#include "engine/core/GameObject.h"

void InfoFriendInvites::onInfoButtonClicked(bool state)
{
    gameObject().setActive(state);
}
