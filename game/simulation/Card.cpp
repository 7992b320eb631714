/*
 * Turns a card's fields into what the game shows and computes: factors and copy counts from
 * constant tables, text keys, and sprite paths. The tables are reached through two span selectors,
 * so the public functions share one path for all rarities and take an empty span to mean an
 * unknown rarity. Text and pictures are built from the names of stage kind and rarity, which makes
 * those names part of the asset and text keys. Nothing is cached here; the scene and the colour
 * are looked up on each call.
 */
#include "game/simulation/Card.h"

#include "game/foundation/GameSceneManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/Service.h"
#include "game/simulation/FloorBuilder.h"
#include "game/simulation/ICardManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>

namespace
{
std::string lower(std::string text)
{
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The stage kind is lowercased into the path, so a Floor card with suffix "_color" asks for
// "ChestScene/Worker/card_worker_floor_color" among the current scene's elements.
engine::SpriteRef workerSprite(IdleBaseTypes::IdleType kind, const std::string& suffix)
{
    return FloorBuilder::elementSprite(Card::getSceneId(),
                                       "ChestScene/Worker/card_worker_" + lower(Card::idleTypeName(kind)) + suffix);
}

// Unlike the worker pictures, backgrounds do not depend on the scene: Rare with "_locked" gives
// "ChestScene/background_content_rare_locked".
engine::SpriteRef backgroundSprite(Card::RarityType rarity, const std::string& suffix)
{
    return engine::spriteFromPath("ChestScene/background_content_" + lower(Card::rarityName(rarity)) + suffix);
}

// The factor by level (single precision, as handed on) and the copies from a level to the next.
constexpr std::array<float, 15> kCommonFactors{1.1f, 1.5f, 1.8f, 2.0f, 2.3f, 2.8f, 3.5f, 4.0f,
                                               4.5f, 5.0f, 5.0f, 5.0f, 5.0f, 5.0f, 5.0f};
constexpr std::array<float, 17> kRareFactors{1.5f, 2.2f, 2.6f, 2.9f, 3.3f, 3.8f, 4.5f, 5.0f, 5.0f,
                                             5.0f, 5.0f, 5.0f, 5.0f, 5.0f, 5.0f, 5.0f, 5.0f};
constexpr std::array<float, 20> kEpicFactors{2.1f,  3.0f,  3.5f,  7.0f,  10.0f, 15.0f, 21.0f, 30.0f, 40.0f, 50.0f,
                                             50.0f, 50.0f, 50.0f, 50.0f, 50.0f, 50.0f, 50.0f, 50.0f, 50.0f, 50.0f};
constexpr std::array<float, 15> kLegendaryFactors{3.5f,   5.0f,   10.0f,  25.0f,  100.0f, 200.0f, 500.0f, 500.0f,
                                                  500.0f, 500.0f, 500.0f, 500.0f, 500.0f, 500.0f, 500.0f};
// The length of this table sets the highest Common level, 20, while there are only 15 Common
// factors. The factor reaches 5.0 at level 9 and stays there, so later levels cost copies without
// raising it.
constexpr std::array<int, 20> kCommonCopies{5,   8,   13,   18,   25,   50,   75,   125,   176,   250,
                                            500, 750, 1250, 2000, 2500, 5000, 7500, 12500, 17600, 25000};
constexpr std::array<int, 17> kRareCopies{3, 5, 8, 12, 17, 34, 50, 83, 117, 167, 334, 501, 833, 1172, 1666, 3332, 5000};
/// Epic and Legendary cards need the same copies.
constexpr std::array<int, 15> kEpicCopies{2, 3, 5, 7, 10, 20, 30, 50, 70, 100, 200, 300, 500, 704, 1000};

// The spans view constants with static lifetime, so callers may keep them.
std::span<const float> factorsOf(Card::RarityType rarity)
{
    switch (rarity)
    {
    case Card::RarityType::Common:
        return kCommonFactors;
    case Card::RarityType::Rare:
        return kRareFactors;
    case Card::RarityType::Epic:
        return kEpicFactors;
    case Card::RarityType::Legendary:
        return kLegendaryFactors;
    }
    // Reached when the enum holds a number outside its named values, which a cast or loaded data
    // can produce.
    return {};
}

std::span<const int> copiesOf(Card::RarityType rarity)
{
    switch (rarity)
    {
    case Card::RarityType::Common:
        return kCommonCopies;
    case Card::RarityType::Rare:
        return kRareCopies;
    case Card::RarityType::Epic:
    case Card::RarityType::Legendary:
        return kEpicCopies;
    }
    return {};
}
} // namespace

// The result feeds sprite paths and text keys, so renaming a kind here also changes which assets
// and texts are found.
std::string Card::idleTypeName(IdleBaseTypes::IdleType kind)
{
    switch (kind)
    {
    case IdleBaseTypes::IdleType::Floor:
        return "Floor";
    case IdleBaseTypes::IdleType::Elevator:
        return "Elevator";
    case IdleBaseTypes::IdleType::Base:
        return "Base";
    }
    return std::to_string(static_cast<int>(kind));
}

std::string Card::rarityName(RarityType value)
{
    switch (value)
    {
    case RarityType::Common:
        return "Common";
    case RarityType::Rare:
        return "Rare";
    case RarityType::Epic:
        return "Epic";
    case RarityType::Legendary:
        return "Legendary";
    }
    return std::to_string(static_cast<int>(value));
}

int Card::firstIdOf(RarityType value)
{
    switch (value)
    {
    case RarityType::Rare:
        return 8;
    case RarityType::Epic:
        return 14;
    case RarityType::Legendary:
        return 18;
    // Common and any unknown value start at 0, so numberInRarity then gives id + 1.
    default:
        return 0;
    }
}

std::string Card::ToString() const
{
    return idleTypeName(idleType) + ";" + rarityName(rarity) + ";" + std::to_string(level) + ";" +
           std::to_string(cardId) + ";" + (active ? "True" : "False");
}

float Card::getFactor4RarityAndLevel(RarityType rarityType, int cardLevel)
{
    const std::span<const float> factors = factorsOf(rarityType);
    // Must come before the clamp: with no entries the upper bound would be -1, below the lower
    // bound 0, which std::clamp does not allow.
    if (factors.empty())
        return 0.f;
    // The clamp is needed for ordinary cards too, since the highest level is one past the last
    // copies index: a Rare card at level 17 reads entry 16, 5.0. A negative level reads entry 0.
    return factors[static_cast<size_t>(std::clamp(cardLevel, 0, static_cast<int>(factors.size()) - 1))];
}

int Card::getNeededCards4RarityAndLevel(RarityType rarityType, int cardLevel)
{
    const std::span<const int> copies = copiesOf(rarityType);
    // No clamping here, because 0 tells the caller that no further raise exists. Common level 19
    // still needs 25000 copies, level 20 gives 0.
    if (cardLevel < 0 || static_cast<size_t>(cardLevel) >= copies.size())
        return 0;
    return copies[static_cast<size_t>(cardLevel)];
}

int Card::getMaxLevel(RarityType rarityType)
{
    return static_cast<int>(copiesOf(rarityType).size());
}

std::optional<Card::RarityType> Card::rarityOfId(int id)
{
    if (id < 0 || id >= kCardsPerIdleType)
        return std::nullopt;
    // The order from the highest first id down matters, as id 18 passes all three tests. Id 15
    // fails Legendary (18) and stops at Epic (14); what is left over, 0 to 7, is Common.
    for (RarityType rarityType : {RarityType::Legendary, RarityType::Epic, RarityType::Rare})
        if (id >= firstIdOf(rarityType))
            return rarityType;
    return RarityType::Common;
}

std::string Card::propertyKey(IdleBaseTypes::IdleType kind, RarityType rarityType, int number, const char* infix)
{
    // Only the first letter of the kind goes into the key, so the kinds' names must keep different
    // initials.
    return idleTypeName(kind).substr(0, 1) + infix + rarityName(rarityType) + "Card" + std::to_string(number);
}

std::string Card::OutfitName() const
{
    // Floor card 9 of rarity Rare has number 9 + 1 - 8 = 2 and the key "FWON_RareCard2". The
    // stored rarity is not checked against the id; id 3 marked Rare would give number -4.
    return ScriptTexts::Localize(propertyKey(idleType, rarity, numberInRarity(rarity, cardId), kOutfitInfix));
}

std::string Card::CoolText() const
{
    return ScriptTexts::Localize(propertyKey(idleType, rarity, numberInRarity(rarity, cardId), kCoolTextInfix));
}

std::string Card::getSceneId()
{
    return GameSceneManager::currentSceneId().value_or("A1");
}

engine::Color Card::getNormalSpriteForegroundColor() const
{
    return Service<ICardManager>::get().cardColor(*this);
}

engine::SpriteRef Card::getLockedSprite() const
{
    return backgroundSprite(rarity, "_locked");
}

engine::SpriteRef Card::getFrameSprite(bool) const
{
    return backgroundSprite(rarity, "");
}

// Neither card id nor rarity enters the path, so cards of one stage kind share a picture within a
// scene; the tinted overlay is fetched separately.
engine::SpriteRef Card::getNormalSprite() const
{
    return workerSprite(idleType, "");
}

engine::SpriteRef Card::getNormalSpriteForeground() const
{
    return workerSprite(idleType, "_color");
}
