#pragma once
// The worker cards: the factor of a stage kind and the chest draws; CardManager implements it
// (installed through Service<ICardManager>). Neutral answer: no card is active, factor 1, no card
// colour (white cards), and a chest draws no card.
#include "engine/core/Color.h"
#include "game/simulation/Card.h"
#include "game/simulation/IdleBaseTypes.h"

#include <optional>
#include <vector>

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
    /// The colour of a card's worker overlay.
    virtual engine::Color cardColor(const Card& card) const
    {
        (void)card;
        return engine::Color::white();
    }
    /// Draws the cards of one chest of the rarity (0 common to 3 legendary) into the owned cards,
    /// levels them up when asked and saves them; the drawn cards in drawing order.
    virtual std::vector<Card> buyChest(int chestRarityType, bool doLevelUp)
    {
        (void)chestRarityType;
        (void)doLevelUp;
        return {};
    }
};
