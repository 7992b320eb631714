/*
 * Turns the cards of one opened chest into four totals and a grid of slots. startDialog sorts the
 * cards by rarity into _chestDict, and fill reads that map twice, once for the totals and once for
 * the slots. The slots come from the base class, which lets the grid be refilled by a later draw.
 * The texts and backgrounds found in awake are reused by each fill.
 */
#include "game/rewards/ChestPanelController.h"

#include "engine/core/ChildLookup.h"
#include "engine/ui/Image.h"
#include "game/widgets/ChildText.h"

#include <algorithm>
#include <array>

namespace
{
using Rarity = Card::RarityType;
// Position r means the same rarity here, in kRarityTexts and in rarityBackgroundSprites, so the
// order of the three must change together.
constexpr std::array<Rarity, 4> kRarities{Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary};
constexpr std::array<const char*, 4> kRarityTexts{"CommonText", "RareText", "EpicText", "LegendaryText"};

void setPicture(engine::GameObject& slot, const char* path, engine::SpriteRef sprite, engine::Color color)
{
    if (auto* image = engine::componentAt<engine::Image>(&slot, path))
    {
        image->setSprite(std::move(sprite));
        image->setColor(color);
    }
}

} // namespace

engine::Button* ChestPanelController::getExitButton()
{
    return engine::componentAt<engine::Button>(&gameObject(), "Top Nav/ExitButton");
}

void ChestPanelController::awake()
{
    CardPanelControllerBase::awake();
    cardInventoryGridTransform = gameObject().findChild(kGridPath);
    // The count texts are sought by bare name because they sit one level down, under
    // "RarityCounts".
    for (size_t r = 0; r < kRarityTexts.size(); ++r)
    {
        _rarityTexts[r] = engine::componentNamed<engine::Text>(gameObject(), kRarityTexts[r]);
        rarityBackgroundSprites[r] = engine::spriteFromPath(backgroundSprite(static_cast<int>(r)));
    }
}

void ChestPanelController::startDialog(std::vector<Card> chest)
{
    _chest = std::move(chest);
    _chestDict.clear();
    // Indexing the map creates an empty list per rarity, so one without cards shows "0" and takes
    // no slot.
    for (Rarity rarity : kRarities)
        _chestDict[rarity];
    for (const Card& card : _chest)
        _chestDict[card.rarity].push_back(card);
    gameObject().setActive(true);
    if (engine::GameObject* parent = gameObject().parent())
        if (engine::GameObject* cards = parent->findChild(kCardPanelObject))
            cards->setActive(false);
    fill();
}

// Example: a rare card drawn twice, one common and one legendary card give the totals 1, 2, 0 and
// 1. The slots are then legendary (0), rare with "2" (1) and common (2), and hiding starts at 3.
void ChestPanelController::fill()
{
    for (size_t r = 0; r < kRarities.size(); ++r)
        if (engine::Text* text = _rarityTexts[r].get())
            text->setText(std::to_string(_chestDict[kRarities[r]].size()));
    size_t slot = 0;
    for (auto rarity = kRarities.rbegin(); rarity != kRarities.rend(); ++rarity)
    {
        const std::vector<Card>& cards = _chestDict[*rarity];
        // A vector with a linear search, not a map, because it keeps the cards in the order they
        // were drawn.
        std::vector<std::pair<Card, int>> distinct;
        for (const Card& card : cards)
        {
            auto same = std::find_if(distinct.begin(), distinct.end(),
                                     [&](const auto& entry) { return entry.first.isSame(card); });
            if (same == distinct.end())
                distinct.emplace_back(card, 1);
            else
                ++same->second;
        }
        for (const auto& [card, copies] : distinct)
            fillSlot(slot++, card, copies);
    }
    // Here slot equals the number of distinct cards, the first index without one; slots left from
    // a larger draw must not stay visible.
    hideSlotsFrom(slot);
}

void ChestPanelController::fillSlot(size_t index, const Card& card, int copies)
{
    engine::GameObject* slot = slotAt(index);
    if (!slot)
        return;
    slot->setName("Card " + std::to_string(index));
    slot->setActive(true);
    if (auto* background = slot->getComponent<engine::Image>())
    {
        // A negative rarity becomes a huge size_t, so the single upper-bound test below catches
        // both ends and falls back to the common background.
        const auto r = static_cast<size_t>(card.rarity);
        background->setSprite(rarityBackgroundSprites[r < rarityBackgroundSprites.size() ? r : 0]);
    }
    setPicture(*slot, "CardImage", card.getNormalSprite(), engine::Color::white());
    // The foreground is tinted with the card's own colour, while the picture under it stays
    // untinted.
    setPicture(*slot, "CardImageForeground", card.getNormalSpriteForeground(), card.getNormalSpriteForegroundColor());
    setChildText(*slot, "IdleType", Card::idleTypeName(card.idleType));
    setChildText(*slot, "NameOutfit", card.OutfitName());
    setChildText(*slot, "RarityLevel", Card::rarityName(card.rarity));
    setChildText(*slot, "NumCards/Text", std::to_string(copies));
}
