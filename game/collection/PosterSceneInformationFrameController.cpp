/*
 * Writes the summed bonuses of the active elements into the frame's texts, with numberTextName
 * choosing the text for each kind.
 */
#include "game/collection/PosterSceneInformationFrameController.h"

#include "engine/core/ChildLookup.h"
#include "game/collection/PosterController.h"
#include "game/widgets/ChildText.h"

const char* PosterSceneInformationFrameController::numberTextName(int posterCardBoostType)
{
    switch (static_cast<PosterCardBoostType>(posterCardBoostType))
    {
    case PosterCardBoostType::LUCK:
        return "LuckNumber";
    case PosterCardBoostType::OUTFIT:
        return "OutfitNumber";
    case PosterCardBoostType::WEALTH:
        return "WealthNumber";
    case PosterCardBoostType::TOOLS:
        return "ToolsNumber";
    // Random and unknown numbers end here, and refreshBonusTexts then skips them.
    default:
        return nullptr;
    }
}

void PosterSceneInformationFrameController::refreshBonusTexts()
{
    // A LUCK total of 12 puts "+12" into "LuckNumber"; kinds absent from the totals are not
    // visited.
    for (const auto& [kind, total] : PosterController::getTotalBonusesFromCurrentlyActiveElements())
        if (const char* name = numberTextName(static_cast<int>(kind)))
            setChildText(gameObject(), name, "+" + std::to_string(total));
}
