#pragma once
// A HUD counter that reward icons fly into: the fly-in on "CASH" (city cash), "SUPERCASH
// BACKGROUND" (boss money) and "ChestInventory" (chests and card sets). It is only a picture: the
// caller has credited the reward already, and the amount only decides how many icons fly.
// Callers below the rewards code reach it through this interface on the counter's object.
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"

class IRewardCounter
{
public:
    static constexpr const char* kCashCounter = "CASH";
    static constexpr const char* kPremiumCounter = "SUPERCASH BACKGROUND";
    static constexpr const char* kChestCounter = "ChestInventory";
    /// The icons of a boss-money delivery and of the club's daily boss money.
    static constexpr double kBossMoneyGiftFlight = 100.0;

    virtual ~IRewardCounter() = default;
    /// Queues money icons for `amount`, launched under `cashParent` at the world position `spawnPosition`.
    virtual void Cash(double amount, engine::GameObject* cashParent, engine::Vec3 spawnPosition) = 0;

    /// Queues a flight to the named counter of the open HUD; nothing when it has none.
    static void flyTo(const char* counter, double amount, engine::GameObject* cashParent, engine::Vec3 spawnPosition)
    {
        if (engine::GameObject* object = engine::GameObject::find(counter))
            if (auto* target = object->getComponent<IRewardCounter>())
                target->Cash(amount, cashParent, spawnPosition);
    }
};
