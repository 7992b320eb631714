// The template "Prefabs/CardsPropertyValuesContainer": the worker cards' colour holder with the 60
// colours of the game, 20 per stage kind in card-id order (8 Common, 6 Rare, 4 Epic, 2 Legendary):
// plain working tones for the common outfits, stronger ones for the rare, bright ones for the epic,
// and gold and platinum for the legendary.
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/collection/CardsPropertyValues.h"

#include <array>
#include <cstdint>

namespace
{
using Kind = IdleBaseTypes::IdleType;
using Palette = std::array<uint32_t, Card::kCardsPerIdleType>;

constexpr Palette kFloorColors{0x8C6A4F, 0x5B7F95, 0x7A8B52, 0x9B4D4D, 0x6E6E6E, 0xB08A3E, 0x4F6D5A,
                               0x7D5A86, 0x2E86C1, 0xC0392B, 0x27AE60, 0xD68910, 0x8E44AD, 0x17A589,
                               0xE74C3C, 0x3498DB, 0xF1C40F, 0x1ABC9C, 0xFFD700, 0xE5E4E2};
constexpr Palette kElevatorColors{0x6B4F3A, 0x4A6274, 0x8A7F5C, 0x5E3B3B, 0x505A61, 0x9C7C4A, 0x3F5F4A,
                                  0x6A4C72, 0x1F618D, 0xA93226, 0x1E8449, 0xB9770E, 0x76448A, 0x148F77,
                                  0xFF6F61, 0x5DADE2, 0xF7DC6F, 0x48C9B0, 0xFFC300, 0xC0C0C0};
constexpr Palette kBaseColors{0xA0785A, 0x6C8EA4, 0x96A56B, 0xB05E5E, 0x858585, 0xC49A4E, 0x5E806B,
                              0x927099, 0x3C9AD6, 0xD9473A, 0x33C172, 0xE89B1E, 0x9B59B6, 0x1FBBA0,
                              0xFF4D6D, 0x4D9DE0, 0xFFE156, 0x2EE6C5, 0xFFB000, 0xF5F5F5};

engine::Color fromRgb(uint32_t rgb)
{
    return engine::Color::rgba8(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                                static_cast<uint8_t>(rgb));
}

void setPalette(CardsPropertyValues& values, Kind kind, const Palette& palette)
{
    for (int id = 0; id < Card::kCardsPerIdleType; ++id)
    {
        const Card::RarityType rarity = *Card::rarityOfId(id);
        values.setColor(CardsPropertyValues::getAttributeString(kind, rarity, Card::numberInRarity(rarity, id)),
                        fromRgb(palette[static_cast<size_t>(id)]));
    }
}

void buildContainer(engine::GameObject& root)
{
    CardsPropertyValues& values = root.addComponent<CardsPropertyValues>();
    setPalette(values, Kind::Floor, kFloorColors);
    setPalette(values, Kind::Elevator, kElevatorColors);
    setPalette(values, Kind::Base, kBaseColors);
}

const engine::TemplateRegistration regContainer(CardsPropertyValues::kTemplate, &buildContainer);
} // namespace
