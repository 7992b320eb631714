#pragma once
// The worker-card factor of a stage kind; CardManager implements it (installed through
// Service<ICardManager>). Neutral answer: no card is active, factor 1, no card colour.
#include "engine/core/Color.h"
#include "game/simulation/IdleBaseTypes.h"

#include <optional>

class ICardManager
{
public:
    virtual ~ICardManager() = default;
    virtual IdleNumber getFactor(IdleBaseTypes::IdleType kind) const
    {
        (void)kind;
        return IdleNumber(1.0);
    }
    /// The foreground colour of the stage's active worker card; none without an active card.
    virtual std::optional<engine::Color> activeCardColor(IdleBaseTypes::IdleType kind) const
    {
        (void)kind;
        return std::nullopt;
    }
};
