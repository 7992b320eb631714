/*
 * Builds the display catalogue from the card table and from the JSON text of the element records.
 * The process-wide instance loads the asset on first use and logs what was found wrong; building
 * from a given text does the same work but leaves the problems for the caller to read. The card
 * list has to be filled before the elements are read, because each recipe card is copied out of
 * it. A faulty record is noted in the problem list and still kept, with fallback values.
 */
#include "game/collection/PosterCraftingDisplayData.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Resources.h"
#include "game/collection/PosterCard.h"
#include "platform/json/JsonRecord.h"

#include <optional>

namespace
{
/// An element record as the asset writes it, with names in place of numbers.
struct ElementText
{
    std::string id;
    std::string type;
    std::string rarity;
    std::string nameKey;
    std::vector<std::string> cards;
    RAVELWICK_RECORD(ElementText, id, type, rarity, nameKey, cards)
};

/// The value of E in [first, last] whose name is `text`.
template <class E> std::optional<E> byName(const std::string& text, int first, int last)
{
    // Both ends are tried, so a range of 1 to 4 accepts four values and never the name of value 0.
    for (int n = first; n <= last; ++n)
        if (PosterTypes::name(static_cast<E>(n)) == text)
            return static_cast<E>(n);
    return std::nullopt;
}

struct Loaded
{
    // Tells "not tried yet" from "tried and failed", so an asset that cannot be loaded is not
    // loaded and logged again on each call.
    bool read = false;
    PosterCraftingDisplayData data;
};
} // namespace

const PosterCraftingDisplayData& PosterCraftingDisplayData::instance()
{
    Loaded& loaded = engine::processState<Loaded>();
    if (!loaded.read)
    {
        loaded.read = true;
        std::optional<std::string> text = engine::Resources::loadText(kElementsAsset);
        // An asset that could not be loaded still goes through fromText, so the card list is
        // complete even then.
        loaded.data = fromText(text.value_or(""));
        for (const std::string& problem : loaded.data.problems())
            engine::Log::error(std::string(kElementsAsset) + ": " + problem);
    }
    return loaded.data;
}

PosterCraftingDisplayData PosterCraftingDisplayData::fromText(const std::string& text)
{
    PosterCraftingDisplayData data;
    // Card type t lands at position t; readElements relies on this when it indexes CardList by
    // type.
    for (int t = 0; t < PosterTypes::kCardTypes; ++t)
    {
        const auto type = static_cast<CARDTYPE>(t);
        data.CardList.push_back({type, PosterCard::boostTypeOfType(type), PosterCard::rarityOfType(type), 0});
    }
    data.readElements(text);
    return data;
}

void PosterCraftingDisplayData::readElements(const std::string& text)
{
    std::vector<ElementText> records;
    // An unreadable text gives this one problem and no element records, so elementCard then
    // answers nullptr for every id.
    if (platform::JsonStatus read = platform::JsonRecord::read(text, records); !read)
    {
        _problems.push_back("not a list of element records: " + read.error);
        return;
    }
    for (const ElementText& entry : records)
    {
        PosterElementCard record;
        record.elementName = entry.id;
        record._nameLocalizationKey = entry.nameKey;
        const auto id = byName<POSTERELEMENTID>(entry.id, 0, PosterTypes::kElements - 1);
        // The bounds are inclusive: four element types from 0, four rarities from 1. A rarity of
        // value 0 is refused even if it has a name.
        const auto type = byName<PosterElementType>(entry.type, 0, 3);
        const auto rarity = byName<PosterCardRarityType>(entry.rarity, 1, 4);
        if (!id || !type || !rarity)
            _problems.push_back("record " + std::to_string(PosterElementCardList.size()) + " (" + entry.id +
                                ") names an unknown id, type or rarity");
        // The record stays in the list so that later records keep their positions. One with an
        // unknown id becomes Car01, and checkElement then also reports its position unless that is
        // Car01's own.
        record._cardIdentifier = id.value_or(POSTERELEMENTID::Car01);
        record._posterElementType = type.value_or(PosterElementType::MOB);
        record._rarity = rarity.value_or(PosterCardRarityType::COMMON);
        // Uses the type's text as written, so an unknown type still gives a path made from that
        // text, not from the MOB fallback.
        record._typeSprite = "Posters/Types/" + entry.type;
        for (const std::string& card : entry.cards)
        {
            const auto cardType = byName<CARDTYPE>(card, 0, PosterTypes::kCardTypes - 1);
            if (!cardType)
            {
                // Skipping the card in both lists keeps requirement and boost kind paired by
                // index. One unknown card out of four leaves three, which checkElement reports as
                // well.
                _problems.push_back(entry.id + ": unknown card type " + card);
                continue;
            }
            record._cardRequirement.push_back(CardList[static_cast<size_t>(*cardType)]);
            record._boostTypes.push_back(PosterCard::boostTypeOfType(*cardType));
        }
        // Called before the append, so the current size is the index this record will get.
        checkElement(record, PosterElementCardList.size());
        PosterElementCardList.push_back(std::move(record));
    }
    // Catches records missing at the end: 19 records in the right order pass every position check.
    if (PosterElementCardList.size() != static_cast<size_t>(PosterTypes::kElements))
        _problems.push_back(std::to_string(PosterElementCardList.size()) + " element records instead of 20");
}

void PosterCraftingDisplayData::checkElement(const PosterElementCard& record, size_t index)
{
    const std::string name = PosterTypes::name(record._cardIdentifier);
    if (static_cast<size_t>(record._cardIdentifier) != index)
        _problems.push_back(name + " stands at position " + std::to_string(index));
    if (record._nameLocalizationKey.empty())
        _problems.push_back(name + " has no name key");
    // The slot loop below reads four entries, so any other count has to end the check here.
    if (record._boostTypes.size() != 4)
    {
        _problems.push_back(name + " has " + std::to_string(record._boostTypes.size()) + " recipe cards");
        return;
    }
    // Order matters, not just the set of kinds: OUTFIT, TOOLS, LUCK, WEALTH reports slots 1 and 2.
    for (size_t slot = 0; slot < 4; ++slot)
        if (record._boostTypes[slot] != kRecipeSlots[slot])
            _problems.push_back(name + ": recipe slot " + std::to_string(slot) + " is not " +
                                PosterTypes::name(kRecipeSlots[slot]));
}

const PosterElementCard* PosterCraftingDisplayData::elementCard(POSTERELEMENTID id) const
{
    // Searches by id instead of indexing, so records out of order are still found; of two with the
    // same id the first wins. The pointer leads into this object's list and must not outlive it.
    for (const PosterElementCard& record : PosterElementCardList)
        if (record._cardIdentifier == id)
            return &record;
    return nullptr;
}
