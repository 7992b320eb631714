#pragma once
// A crafted poster element: its id, its element type, the four cards it was crafted from (its own
// cards: their bonuses are the element's stats, raised in place by upgrades) and whether it is the
// active element of its type.
#include "game/collection/PosterCard.h"

#include <vector>

struct PosterElement
{
    static constexpr size_t kCards = 4;

    POSTERELEMENTID _posterElementId = POSTERELEMENTID::Car01;
    PosterElementType _posterElementType = PosterElementType::MOB;
    std::vector<PosterCard> _elementCards;
    bool _isActive = false;
    RAVELWICK_RECORD(PosterElement, _posterElementId, _posterElementType, _elementCards, _isActive)

    PosterElement() = default;
    /// A card list of other than four cards is refused: logged, and every field keeps its default.
    PosterElement(POSTERELEMENTID posterElementId, PosterElementType posterElementType,
                  std::vector<PosterCard> elementCards, bool isActive);

    /// The bonus of each card in card order; the entries are the cards' own bonuses.
    std::vector<PosterBonus*> getTotalBonusOfElement();
    std::vector<const PosterBonus*> getTotalBonusOfElement() const;
};
