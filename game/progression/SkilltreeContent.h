#pragma once
// The cards of the skill-tree screen, lane by lane (Red, Blue, Orange, Purple), in child order:
// names, kinds, lane colours, business ids of per-business cards and whether a card is big.
#include "game/progression/SkilltreeInfo.h"

#include <vector>

struct SkilltreeCardContent
{
    const char* name;
    SkilltreeInfo::SkillItemType kind;
    SkilltreeInfo::SkillColors color;
    const char* sceneId;
    bool large;
};

const std::vector<SkilltreeCardContent>& skilltreeCardContent();
