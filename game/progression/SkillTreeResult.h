#pragma once
// What a player's action on the skill tree came to: done, or why the tree refused it, with the two
// figures a refusal shows (points missing and held, or the price and the balance).
#include "game/foundation/IdleNumber.h"

struct SkillTreeResult
{
    enum class Status
    {
        Done,
        /// The tree holds no card of the name, or no game state is there to pay with.
        Unavailable,
        /// The card's lane has a card before it without a level.
        CardLocked,
        MaxLevelReached,
        /// needed: the points missing, available: the points held.
        NotEnoughSkillpoints,
        /// needed: the price in the colour's city cash, available: that city's cash.
        NotEnoughCash,
        /// needed: the price in boss money, available: the balance.
        NotEnoughBossMoney
    };

    Status status = Status::Done;
    IdleNumber needed{0.0};
    IdleNumber available{0.0};

    bool done() const { return status == Status::Done; }
};
