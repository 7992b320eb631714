#pragma once
// The player profile as the navigation uses it; PlayerProfileController (on "Scripts") implements
// it and is installed through Service<IPlayerProfileController> while it lives. Neutral answer:
// nothing is computed, sent or recorded, no friend boost.
#include <string>

class IPlayerProfileController
{
public:
    virtual ~IPlayerProfileController() = default;
    /// Recomputes the profile's idle-cash figures and sends the profile to the game server.
    virtual void refreshScoreOfPlayerProfile() {}
    /// The income factor of the player's friends: 1 + min(friends, 20) / 20; 1 without friends.
    virtual float getFriendBoostFactor() const { return 1.f; }
    /// Records the business the player unlocked last (the profile's sceneIdLastUnlockedLocation).
    virtual void setSceneIdLastUnlockedLocation(const std::string& sceneId) { (void)sceneId; }
};
