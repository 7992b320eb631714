/*
 * Turns enumeration values and list indices into sprite paths, colours and label keys. Card
 * pictures and keys are built from the PosterTypes names after a range check, so renaming a value
 * there also changes which asset or text is looked up. Upgrade-item pictures go by number instead,
 * with kindIndex supplying the number.
 */
#include "game/collection/PosterArt.h"

namespace
{
engine::SpriteRef art(const std::string& path)
{
    return engine::spriteFromPath("Posters/" + path);
}

int number(auto value)
{
    return static_cast<int>(value);
}

// The range check covers the -1 that kindIndex gives for an unknown kind, which thus ends as no
// sprite. Index 2 of "UpgradeItem" gives "Posters/UpgradeItem2".
engine::SpriteRef byIndex(const char* list, int index, int size)
{
    return index >= 0 && index < size ? art(std::string(list) + std::to_string(index)) : nullptr;
}
} // namespace

int PosterArt::kindIndex(PosterCardBoostType kind)
{
    switch (kind)
    {
    case PosterCardBoostType::LUCK:
        return 0;
    case PosterCardBoostType::TOOLS:
        return 1;
    case PosterCardBoostType::OUTFIT:
        return 2;
    case PosterCardBoostType::WEALTH:
        return 3;
    default:
        return -1;
    }
}

engine::SpriteRef PosterArt::banner(PosterCardRarityType rarity)
{
    return PosterTypes::isRarity(rarity) ? art("Banner_" + PosterTypes::name(rarity)) : nullptr;
}

engine::SpriteRef PosterArt::rarityLetter(PosterCardRarityType rarity)
{
    return PosterTypes::isRarity(rarity) ? art("Letter_" + PosterTypes::name(rarity)) : nullptr;
}

engine::Color PosterArt::cardColor(PosterCardRarityType rarity)
{
    static constexpr engine::Color colors[] = {
        {0.62f, 0.62f, 0.6f, 1.f}, {0.25f, 0.45f, 0.85f, 1.f}, {0.55f, 0.25f, 0.75f, 1.f}, {0.9f, 0.65f, 0.15f, 1.f}};
    // Rarity values start at 1, hence the shift; the check keeps the index within the four
    // colours, and any other value gives white, which leaves a tinted image unchanged.
    return PosterTypes::isRarity(rarity) ? colors[number(rarity) - 1] : engine::Color{1.f, 1.f, 1.f, 1.f};
}

engine::SpriteRef PosterArt::statIcon(PosterCardBoostType kind)
{
    return PosterTypes::isCardBoostType(kind) ? art("StatIcon_" + PosterTypes::name(kind)) : nullptr;
}

engine::SpriteRef PosterArt::category(PosterCardBoostType kind)
{
    return PosterTypes::isCardBoostType(kind) ? art("Category_" + PosterTypes::name(kind)) : nullptr;
}

engine::SpriteRef PosterArt::cardType(CARDTYPE type)
{
    return PosterTypes::isCardType(type) ? art("Cards/" + PosterTypes::name(type)) : nullptr;
}

engine::SpriteRef PosterArt::upgradeItemPicture(int index)
{
    return byIndex("UpgradeItem", index, kNeutralIndex + 1);
}

engine::SpriteRef PosterArt::upgradeItemBanner(int index)
{
    return byIndex("UpgradeBanner", index, kNeutralIndex + 1);
}

engine::SpriteRef PosterArt::upgradeItemStatIcon(int index)
{
    // This list has no neutral entry: index 4 gives no icon here, while the picture and banner
    // lists still have one for it.
    return byIndex("UpgradeStatIcon", index, kNeutralIndex);
}

std::string PosterArt::categoryNameKey(PosterCardBoostType kind)
{
    return PosterTypes::isCardBoostType(kind) ? "Category" + PosterTypes::name(kind) : std::string();
}

std::string PosterArt::cardNameKey(CARDTYPE type)
{
    return PosterTypes::isCardType(type) ? "Card" + PosterTypes::name(type) : std::string();
}

std::string PosterArt::statDescriptionKey(PosterCardBoostType kind)
{
    return PosterTypes::isCardBoostType(kind) ? "StatInfo" + PosterTypes::name(kind) : std::string();
}
