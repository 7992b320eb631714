#pragma once
// Process-wide values of later subsystems that the game save carries: the revolver spins held
// (SpinController.availableSpins) and the answer to the rate-the-game request
// (FeedbackPanelController.ratedGameString; empty while never answered). Their owners implement it
// (installed through Service<ISavedStatics>); until then the neutral answer keeps what it is given.
#include <string>

class ISavedStatics
{
public:
    virtual ~ISavedStatics() = default;
    virtual int availableSpins() const { return _spins; }
    virtual void setAvailableSpins(int spins) { _spins = spins; }
    virtual std::string ratedGameString() const { return _ratedGame; }
    virtual void setRatedGameString(const std::string& text) { _ratedGame = text; }

private:
    int _spins = 0;
    std::string _ratedGame;
};
