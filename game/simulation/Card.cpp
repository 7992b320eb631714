#include "game/simulation/Card.h"

#include "game/foundation/GameSceneManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/simulation/FloorBuilder.h"

#include <cctype>

namespace
{
std::string lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

engine::SpriteRef workerSprite(IdleBaseTypes::IdleType kind, const std::string& suffix)
{
    const std::string sceneId = GameSceneManager::currentSceneId().value_or("A1");
    return FloorBuilder::elementSprite(sceneId,
                                       "ChestScene/Worker/card_worker_" + lower(Card::idleTypeName(kind)) + suffix);
}
} // namespace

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
    default:
        return 0;
    }
}

std::string Card::ToString() const
{
    return idleTypeName(idleType) + ";" + rarityName(rarity) + ";" + std::to_string(level) + ";" +
           std::to_string(cardId) + ";" + (active ? "True" : "False");
}

std::string Card::OutfitName() const
{
    const std::string number = std::to_string(cardId + 1 - firstIdOf(rarity));
    return ScriptTexts::Localize(idleTypeName(idleType).substr(0, 1) + "WON_" + rarityName(rarity) + "Card" + number);
}

engine::SpriteRef Card::getNormalSprite() const
{
    return workerSprite(idleType, "");
}

engine::SpriteRef Card::getNormalSpriteForeground() const
{
    return workerSprite(idleType, "_color");
}
