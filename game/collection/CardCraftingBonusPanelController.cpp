/*
 * Keeps one bonus value per card kind and mirrors the four values in the panel's number texts.
 * Every change goes through setValueTexts, which rewrites all four texts from the stored values,
 * so the two cannot drift apart.
 */
#include "game/collection/CardCraftingBonusPanelController.h"

#include "engine/core/ChildLookup.h"

#include <string>

void CardCraftingBonusPanelController::awake()
{
    outfitText = engine::componentAt<engine::Text>(&gameObject(), "OutfitNumber");
    luckText = engine::componentAt<engine::Text>(&gameObject(), "LuckNumber");
    toolsText = engine::componentAt<engine::Text>(&gameObject(), "ToolsNumber");
    wealthText = engine::componentAt<engine::Text>(&gameObject(), "WealthNumber");
    // Shows the stored values at once, including any set before the texts were found.
    setValueTexts();
}

void CardCraftingBonusPanelController::setBoostPanelValue(PosterCardBoostType kind, int value)
{
    switch (kind)
    {
    case PosterCardBoostType::LUCK:
        luckBoostValue = value;
        break;
    case PosterCardBoostType::OUTFIT:
        outfitBoostValue = value;
        break;
    case PosterCardBoostType::WEALTH:
        wealthBoostValue = value;
        break;
    case PosterCardBoostType::TOOLS:
        toolsBoostValue = value;
        break;
    // Other kinds change no value; the texts are merely rewritten.
    default:
        break;
    }
    setValueTexts();
}

void CardCraftingBonusPanelController::resetBonusValues()
{
    outfitBoostValue = luckBoostValue = toolsBoostValue = wealthBoostValue = 0;
    setValueTexts();
}

void CardCraftingBonusPanelController::setValueTexts()
{
    const std::pair<engine::Text*, int> numbers[] = {{outfitText.get(), outfitBoostValue},
                                                     {luckText.get(), luckBoostValue},
                                                     {toolsText.get(), toolsBoostValue},
                                                     {wealthText.get(), wealthBoostValue}};
    // A text that was not found is skipped. The plus is fixed, so values are expected to be zero
    // or more: 12 reads "+12" and 0 reads "+0".
    for (const auto& [text, value] : numbers)
        if (text)
            text->setText("+" + std::to_string(value));
}
