#pragma once
// The player profile as the navigation uses it; PlayerProfileController (on "Scripts") implements
// it and is installed through Service<IPlayerProfileController> while it lives. Neutral answer:
// nothing is computed or sent.
class IPlayerProfileController
{
public:
    virtual ~IPlayerProfileController() = default;
    /// Recomputes the profile's idle-cash figures and sends the profile to the game server.
    virtual void refreshScoreOfPlayerProfile() {}
};
