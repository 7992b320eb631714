#pragma once
// The event tracking the game state reports to; EventTrackingBase implements it (installed through
// Service<IEventTrackingBase>) and builds the BossMoneyPurchase record from these arguments and
// its session state. Neutral answer: nothing is sent.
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
};
