#pragma once
// The display records of the poster layer: one CraftingCard per card type (its kind and rarity, from
// the card table) and the 20 element records (PosterElementCard), in id order, read once per process
// from assets/collection/PosterElements.json. Each element record names its element type, rarity,
// name key and the four card types of its recipe, in slot order OUTFIT, LUCK, TOOLS, WEALTH.
#include "game/collection/PosterTypes.h"

#include <string>
#include <vector>

struct CraftingCard
{
    CARDTYPE _type = CARDTYPE::Slingshot;
    PosterCardBoostType _category = PosterCardBoostType::TOOLS;
    PosterCardRarityType _rarity = PosterCardRarityType::COMMON;
    /// Kept with the record; no operation reads it.
    int32_t _factor = 0;
};

struct PosterElementCard
{
    /// The element's id name ("Car01"); the scene shows the text of its name key.
    std::string elementName;
    std::vector<CraftingCard> _cardRequirement;
    std::string _typeSprite;
    /// The stat icons of the element widget, one per recipe card.
    std::vector<PosterCardBoostType> _boostTypes;
    PosterCardRarityType _rarity = PosterCardRarityType::COMMON;
    PosterElementType _posterElementType = PosterElementType::MOB;
    std::string _nameLocalizationKey;
    POSTERELEMENTID _cardIdentifier = POSTERELEMENTID::Car01;
};

class PosterCraftingDisplayData
{
public:
    static constexpr const char* kElementsAsset = "collection/PosterElements.json";
    /// The recipe's boost kind of each slot.
    static constexpr PosterCardBoostType kRecipeSlots[4] = {PosterCardBoostType::OUTFIT, PosterCardBoostType::LUCK,
                                                            PosterCardBoostType::TOOLS, PosterCardBoostType::WEALTH};

    /// The records of the game's asset, read on first use (problems logged once).
    static const PosterCraftingDisplayData& instance();
    /// Records from a text of the asset's form.
    static PosterCraftingDisplayData fromText(const std::string& text);

    const std::vector<PosterElementCard>& getAllPosterElementCards() const { return PosterElementCardList; }
    /// Indexed by CARDTYPE.
    const std::vector<CraftingCard>& getCardList() const { return CardList; }
    /// The record of the id; nullptr when the records do not hold it.
    const PosterElementCard* elementCard(POSTERELEMENTID id) const;
    /// What is wrong with the records; empty when they are complete.
    const std::vector<std::string>& problems() const { return _problems; }

private:
    void readElements(const std::string& text);
    void checkElement(const PosterElementCard& record, size_t index);

    std::vector<CraftingCard> CardList;
    std::vector<PosterElementCard> PosterElementCardList;
    std::vector<std::string> _problems;
};
