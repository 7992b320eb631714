#pragma once
// The worker-card factor of a stage kind; CardManager implements it (installed through
// Service<ICardManager>). Neutral answer: no card is active, factor 1.
#include "game/simulation/IdleBaseTypes.h"

class ICardManager
{
public:
    virtual ~ICardManager() = default;
    virtual IdleNumber getFactor(IdleBaseTypes::IdleType kind) const
    {
        (void)kind;
        return IdleNumber(1.0);
    }
};
