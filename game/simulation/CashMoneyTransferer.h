#pragma once
// Pays an amount into the active city's cash, times a boost factor, in a number of coins: one
// addCashMoney per coin, and one "CMCH" broadcast for the payment (with its last coin). The coins are equal parts
// except the last, which pays the remainder, so the sum is exactly the amount; a payment too small to give every coin
// at least 0.02 uses fewer coins (a coin near 0.01 could round to nothing). Added by code to the base (normal mode), to
// each floor worker (deliver mode) and to the offline payout.
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "game/foundation/IdleNumber.h"
#include "game/simulation/ICashMoneyTransferer.h"

#include <vector>

class CashMoneyTransferer : public engine::Component, public ICashMoneyTransferer
{
public:
    static constexpr const char* kCashEarnedKey = "CashEarned";
    static constexpr const char* kTutorialKey = "A1";
    static constexpr int kCashEarnedTutorialStep = 16;
    static constexpr double kSmallestCoin = 0.01;

    /// Pays moneyToAdd x boostFactor in numCoins parts; nothing with 0 coins. The start position is
    /// where the coin fly-in starts; playAudio has no effect.
    void transferMoneyToCash(engine::Vec3 startPosition, const IdleNumber& moneyToAdd, const IdleNumber& boostFactor,
                             int numCoins, bool playAudio);
    /// The same, for payers that reach it through the service (the offline payout).
    void transferMoneyToCash(engine::Vec3 startPosition, const IdleNumber& amount, double boostFactor, int coins,
                             bool playAudio) override
    {
        transferMoneyToCash(startPosition, amount, IdleNumber(boostFactor), coins, playAudio);
    }
    /// The number of coins used for a total: at most numCoins, each at least 0.02 (at least one).
    static int usableCoins(double total, int numCoins);

    engine::Vec3 lastStartPosition;
    /// What the last payment paid (the amount times the factor), coin by coin.
    struct Payment
    {
        double total = 0.0;
        std::vector<double> coins;
    };
    Payment lastPayment;
    /// Payments made since the component was added.
    int payments = 0;

protected:
    void awake() override;
};
