/*
 * Builds an element from exactly four cards and gives access to the bonuses stored inside them.
 */
#include "game/collection/PosterElement.h"

#include "engine/core/Log.h"

PosterElement::PosterElement(POSTERELEMENTID posterElementId, PosterElementType posterElementType,
                             std::vector<PosterCard> elementCards, bool isActive)
{
    // Tested before any field is set, so a refused element has no cards and an empty bonus list.
    if (elementCards.size() != kCards)
    {
        engine::Log::error("Wrong amount of Postercards used for crafting!");
        return;
    }
    _posterElementId = posterElementId;
    _posterElementType = posterElementType;
    _elementCards = std::move(elementCards);
    _isActive = isActive;
}

std::vector<PosterBonus*> PosterElement::getTotalBonusOfElement()
{
    // The pointers lead into _elementCards and dangle once that list is replaced or resized.
    std::vector<PosterBonus*> bonuses;
    for (PosterCard& card : _elementCards)
        bonuses.push_back(&card.posterBonus);
    return bonuses;
}

std::vector<const PosterBonus*> PosterElement::getTotalBonusOfElement() const
{
    std::vector<const PosterBonus*> bonuses;
    for (const PosterCard& card : _elementCards)
        bonuses.push_back(&card.posterBonus);
    return bonuses;
}
