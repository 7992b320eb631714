/*
 * Takes a fixed price from the cash, looking the manager up again if start found none; cash
 * exactly equal to the price is refused.
 */
#include "game/simulation/PayCop.h"

#include "engine/core/Log.h"
#include "game/foundation/GameManager.h"

void PayCop::start()
{
    _gameManager = GameManager::find();
}

void PayCop::PayTheCop()
{
    GameManager* gm = _gameManager ? _gameManager.get() : GameManager::find();
    if (gm && gm->getCashMoney().getValue() > kPrice)
    {
        gm->removeCashMoney(IdleNumber(kPrice));
        return;
    }
    engine::Log::info(kNotEnoughCash);
}
