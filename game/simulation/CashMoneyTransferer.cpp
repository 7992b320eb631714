/*
 * Splits a boosted amount into coins, books each with the game manager at once and then starts a
 * single fly-in for all of them, so the money does not wait for the animation.
 */
#include "game/simulation/CashMoneyTransferer.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IRewardCounter.h"
#include "game/foundation/TutorialSettings.h"

#include <algorithm>
#include <cmath>

void CashMoneyTransferer::awake()
{
    if (engine::GameObject* cash = engine::GameObject::find("CASH"))
        if (engine::GameObject* effect = cash->findChild("Particle System"))
            if (auto* particles = effect->getComponent<engine::ParticleSystem>())
                particles->stop();
}

int CashMoneyTransferer::usableCoins(double total, int numCoins)
{
    if (numCoins <= 0)
        return 0;
    // A total of 0.05 allows floor(0.05 / 0.02) = 2 coins; 0.01 allows none, and the lower bound
    // of 1 still pays it.
    const double most = std::floor(std::fabs(total) / (2.0 * kSmallestCoin));
    return static_cast<int>(std::max(1.0, std::min(static_cast<double>(numCoins), most)));
}

void CashMoneyTransferer::transferMoneyToCash(engine::Vec3 startPosition, const IdleNumber& moneyToAdd,
                                              const IdleNumber& boostFactor, int numCoins, bool)
{
    lastStartPosition = startPosition;
    const double total = moneyToAdd.getValue() * boostFactor.getValue();
    const int coins = usableCoins(total, numCoins);
    GameManager* gm = GameManager::find();
    // Leaves before anything is booked or recorded, though lastStartPosition has already changed.
    if (coins == 0 || !gm)
        return;
    const double part = total / coins;
    double paid = 0.0;
    lastPayment = {total, {}};
    for (int i = 0; i < coins; ++i)
    {
        if (TutorialSettings::getInstance().GetInt(kTutorialKey) == kCashEarnedTutorialStep)
            engine::PlayerPrefs::SetInt(kCashEarnedKey, 1);
        // The last coin takes what is left, so rounding in total / coins is not lost. The
        // last-coin flag below must stay tied to the same test.
        const double coin = i + 1 == coins ? total - paid : part;
        paid += coin;
        lastPayment.coins.push_back(coin);
        gm->addCashMoney(IdleNumber(coin), i + 1 == coins);
    }
    ++payments;
    IRewardCounter::flyTo(IRewardCounter::kCashCounter, coins, nullptr, startPosition);
}
