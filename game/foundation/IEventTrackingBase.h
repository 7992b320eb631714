#pragma once
// The event tracking the game state reports to; EventTrackingBase implements it (installed through
// Service<IEventTrackingBase>) and builds the BossMoneyPurchase record from these arguments and
// its session state. Neutral answer: nothing is sent or saved.
#include "game/foundation/BossMoneyPurchase.h"

#include <string>

class IEventTrackingBase
{
public:
    virtual ~IEventTrackingBase() = default;
    virtual void startBossMoneyPurchaseEventRequest(int amount, BossMoneyPurchase kind, const std::string& sceneId)
    {
        (void)amount;
        (void)kind;
        (void)sceneId;
    }
    /// Writes the tracking session's figures to its save file; the flag says whether the app pauses
    /// or quits (then the next start begins a new session) or the game only changes scenes.
    virtual void saveSessionToJSON(bool pausingOrQuittingTheGame) { (void)pausingOrQuittingTheGame; }
};
