#pragma once
// A card of the skill-tree screen: a child of "ZoomPanel/Skills" with a button and this record of
// its kind, lane colour, business id and level. Its children: "Text" (level), "Prestige" (badge),
// "Icon", "LockLocked", "LockUnlocked", "UpgradePossible". Children of "Skills" without one are
// not cards.
#include "engine/core/Component.h"
#include "game/progression/SkilltreeInfo.h"

class SkilltreeCard : public engine::Component
{
public:
    SkilltreeInfo info;
};
