#pragma once
// The card of one poster upgrade item (template "Prefabs/PosterUpgradeItem"): the kind's item
// picture "TypeImage", its banner "Banner", and under "StatBox" the amount "Stat" and the kind's
// icon "StatIcon". The upgrade panel's item cells and the forge's preview show items with it.
#include "engine/core/GameObject.h"
#include "game/collection/PosterTypes.h"

class PosterUpgradeItemCard
{
public:
    static constexpr const char* kTemplate = "Prefabs/PosterUpgradeItem";
    static constexpr const char* kBadKindMessage = "No picture for the poster upgrade kind ";

    /// Shows the amount and the kind's pictures; a kind outside LUCK to TOOLS is logged and leaves
    /// the three pictures without a sprite.
    static void show(engine::GameObject& card, int amount, PosterCardBoostType kind);
    /// The neutral look of the forge while nothing is chosen: neutral picture and banner.
    static void showNeutral(engine::GameObject& card);
};
