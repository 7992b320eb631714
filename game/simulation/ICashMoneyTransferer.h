#pragma once
// Cash paid to the player with flying coins: the coins start at a screen position and fly to the
// cash display, and the amount reaches the current city's cash in as many parts. CashMoneyTransferer
// implements it (the offline manager installs its own, unless one is installed already); the
// neutral answer adds the amount to the open scene's cash at once, so nothing is lost without it.
#include "engine/core/Vector.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IdleNumber.h"

class ICashMoneyTransferer
{
public:
    virtual ~ICashMoneyTransferer() = default;
    virtual void transferMoneyToCash(engine::Vec3 startPosition, const IdleNumber& amount, double boostFactor,
                                     int coins, bool playAudio)
    {
        (void)startPosition;
        (void)coins;
        (void)playAudio;
        if (GameManager* game = GameManager::find())
            game->addCashMoney(IdleNumber(amount.getValue() * boostFactor));
    }
};
