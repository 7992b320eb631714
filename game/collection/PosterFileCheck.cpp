/*
 * Repairs loaded poster save data in place, so that the rest of the game can rely on its rules.
 * Entries that contradict themselves or hold unknown enum values are dropped, while negative
 * numbers and surplus active flags are corrected and the entry kept. Each check reports to one
 * shared RecordValidator, whose count of changes is the result. Afterwards element ids are unique,
 * each element has four valid cards, and at most one element per type is active.
 */
#include "game/collection/PosterFileCheck.h"

#include "game/foundation/RecordValidator.h"

#include <algorithm>
#include <limits>
#include <set>

namespace
{
constexpr const char* kRecord = "PosterCards";

/// Negative points or counts become 0.
void notNegative(int32_t& value, const std::string& member, RecordValidator& log)
{
    // The upper bound is the largest int32_t, so only the lower one can take effect: -5 becomes 0,
    // and 7 stays 7.
    log.range(member, value, 0, std::numeric_limits<int32_t>::max());
}

// Calls can be nested to name a deeper value: element 1, card 2 gives
// "allOwnedPosterElementsToSave[1]._elementCards[2].value".
std::string at(const std::string& member, size_t index)
{
    return member + "[" + std::to_string(index) + "]";
}
} // namespace

int PosterFileCheck::check(PosterSaveData& data)
{
    RecordValidator log(kRecord);
    checkElements(data, log);
    checkCards(data.allOwnedPosterCardsToSave, "allOwnedPosterCardsToSave", log);
    checkSets(data, log);
    checkItems(data, log);
    notNegative(data.cardPacksOpenedToSave, "cardPacksOpenedToSave", log);
    return log.changes();
}

// An empty string means the card is sound. A negative bonus value is not reported here, because
// the callers correct it and keep the card.
std::string PosterFileCheck::cardProblem(const PosterCard& card)
{
    // The type is checked first, since the expected boost kind and rarity below are both derived
    // from it and mean nothing for an unknown type.
    if (!PosterTypes::isCardType(card.cardtype))
        return "card type " + std::to_string(static_cast<int>(card.cardtype)) + " is no card's";
    if (card.posterBonus.boostType != PosterCard::boostTypeOfType(card.cardtype))
        return "boost kind " + std::to_string(static_cast<int>(card.posterBonus.boostType)) + " is not " +
               PosterTypes::name(card.cardtype) + "'s";
    if (card._rarityType != PosterCard::rarityOfType(card.cardtype))
        return "rarity " + std::to_string(static_cast<int>(card._rarityType)) + " is not " +
               PosterTypes::name(card.cardtype) + "'s";
    return {};
}

std::string PosterFileCheck::elementProblem(const PosterElement& element)
{
    if (!PosterTypes::isElementId(element._posterElementId))
        return "element id " + std::to_string(static_cast<int>(element._posterElementId)) + " is no element's";
    if (!PosterTypes::isElementType(element._posterElementType))
        return "element type " + std::to_string(static_cast<int>(element._posterElementType)) + " is out of range";
    if (element._elementCards.size() != PosterElement::kCards)
        return std::to_string(element._elementCards.size()) + " cards instead of four";
    // One bad card condemns the whole element, because removing just that card would leave fewer
    // than the four an element must have.
    for (const PosterCard& card : element._elementCards)
        if (std::string problem = cardProblem(card); !problem.empty())
            return "a card's " + problem;
    return {};
}

void PosterFileCheck::checkElements(PosterSaveData& data, RecordValidator& log)
{
    const std::string member = "allOwnedPosterElementsToSave";
    std::vector<PosterElement> kept;
    std::set<POSTERELEMENTID> ids;
    std::set<PosterElementType> activeTypes;
    for (size_t i = 0; i < data.allOwnedPosterElementsToSave.size(); ++i)
    {
        PosterElement& element = data.allOwnedPosterElementsToSave[i];
        std::string problem = elementProblem(element);
        // The id is recorded only when the element is otherwise sound. A broken element 5 followed
        // by a good element 5 thus keeps the good one; of two good ones the first stays.
        if (problem.empty() && !ids.insert(element._posterElementId).second)
            problem = "a second element " + PosterTypes::name(element._posterElementId);
        if (!problem.empty())
        {
            log.changed(at(member, i), problem, "dropped");
            continue;
        }
        // Only active elements that survived the checks above claim their type. With two active
        // CAR elements the first stays active and the second is kept but switched off.
        if (element._isActive && !activeTypes.insert(element._posterElementType).second)
        {
            log.changed(at(member, i) + "._isActive",
                        "a second active " + PosterTypes::name(element._posterElementType), "false");
            element._isActive = false;
        }
        for (size_t c = 0; c < element._elementCards.size(); ++c)
            notNegative(element._elementCards[c].posterBonus.value, at(at(member, i) + "._elementCards", c) + ".value",
                        log);
        // The element is moved out of the old vector, so nothing may read it after this line; the
        // old vector is replaced as a whole after the loop.
        kept.push_back(std::move(element));
    }
    data.allOwnedPosterElementsToSave = std::move(kept);
}

void PosterFileCheck::checkCards(std::vector<PosterCard>& cards, const std::string& member, RecordValidator& log)
{
    std::vector<PosterCard> kept;
    for (size_t i = 0; i < cards.size(); ++i)
    {
        if (std::string problem = cardProblem(cards[i]); !problem.empty())
        {
            log.changed(at(member, i), problem, "dropped");
            continue;
        }
        // Only a card that stays is corrected, so a dropped card is logged once and not also for
        // its value.
        notNegative(cards[i].posterBonus.value, at(member, i) + ".value", log);
        kept.push_back(cards[i]);
    }
    cards = std::move(kept);
}

void PosterFileCheck::checkSets(PosterSaveData& data, RecordValidator& log)
{
    auto& sets = data.ownedPosterCardsetsToSave;
    // Logging runs before any removal, so the logged indexes are those of the loaded data: bad
    // sets at 1 and 3 are reported as [1] and [3]. The test here and the one in erase_if must stay
    // the same, or sets would vanish unlogged.
    for (size_t i = 0; i < sets.size(); ++i)
        if (!PosterTypes::isRarity(sets[i].posterCardSetRarityType))
            log.changed(at("ownedPosterCardsetsToSave", i),
                        "rarity " + std::to_string(static_cast<int>(sets[i].posterCardSetRarityType)), "dropped");
    std::erase_if(sets, [](const PosterCardSet& set) { return !PosterTypes::isRarity(set.posterCardSetRarityType); });
}

void PosterFileCheck::checkItems(PosterSaveData& data, RecordValidator& log)
{
    auto& items = data.ownedPosterUpgradeItemsToSave;
    for (size_t i = 0; i < items.size(); ++i)
    {
        // As with the sets, items are removed only after the loop, which keeps the logged indexes
        // true to the loaded data. An item with an unknown boost kind skips the amount check, as
        // it is about to go.
        if (!PosterTypes::isCardBoostType(items[i].posterCardBoostType))
            log.changed(at("ownedPosterUpgradeItemsToSave", i),
                        "boost kind " + std::to_string(static_cast<int>(items[i].posterCardBoostType)), "dropped");
        else
            notNegative(items[i].upgradeAmount, at("ownedPosterUpgradeItemsToSave", i) + ".upgradeAmount", log);
    }
    std::erase_if(items, [](const PosterUpgradeItem& item)
                  { return !PosterTypes::isCardBoostType(item.posterCardBoostType); });
}
