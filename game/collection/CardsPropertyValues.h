#pragma once
// The worker cards' colours and the keys of their names, on the object kept across scene loads
// "CardsPropertyValuesContainer" (made from the template "Prefabs/CardsPropertyValuesContainer",
// which sets the 60 colours, when none exists). A colour is held under its field name: stage letter
// + "WC_" + rarity + "Card" + the card's number within its rarity ("FWC_CommonCard1",
// "BWC_LegendaryCard2"); the names use the same pattern with "WON_" (outfit) and "WCN_" (cool text).
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "game/simulation/Card.h"

#include <map>
#include <string>

class CardsPropertyValues : public engine::Component
{
public:
    using IdleType = IdleBaseTypes::IdleType;
    using RarityType = Card::RarityType;

    static constexpr const char* kObjectName = "CardsPropertyValuesContainer";
    static constexpr const char* kTemplate = "Prefabs/CardsPropertyValuesContainer";

    /// The known instance, else the one on the object of that name, else one made from the
    /// template; nullptr only while no scene is loaded to make it in.
    static CardsPropertyValues* GetInstance();

    /// The colour of the card; white for a field that holds none.
    engine::Color getColor(IdleType idleType, RarityType rarityType, int cardId) const;
    /// The card's number within its rarity, from 1: id + 1 minus the rarity's first id.
    static int getCardNumberUsingRarityTypeAndCardId(RarityType rarityType, int cardId);
    /// The colour field of a card number ("EWC_RareCard6").
    static std::string getAttributeString(IdleType idleType, RarityType rarityType, int cardNo);
    static std::string getOutfitName(IdleType idleType, RarityType rarityType, int cardId);
    static std::string getCoolName(IdleType idleType, RarityType rarityType, int cardId);

    /// The scene set-up: the colour of a field.
    void setColor(const std::string& field, engine::Color color) { _colors[field] = color; }
    size_t colorCount() const { return _colors.size(); }

private:
    std::map<std::string, engine::Color> _colors;
};
