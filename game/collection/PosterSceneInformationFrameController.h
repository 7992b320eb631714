#pragma once
// The bonus frame of the poster scene ("UIPanel/InformationFrame"): the card values of the active
// elements summed per boost kind, each kind present as "+" and its total in "OutfitNumber",
// "ToolsNumber", "LuckNumber" or "WealthNumber"; a kind no active element has keeps its text.
#include "engine/core/Component.h"

class PosterSceneInformationFrameController : public engine::Component
{
public:
    /// The child text of a kind's total; nullptr for other values.
    static const char* numberTextName(int posterCardBoostType);

    /// Called when the frame starts, after a selection and after an upgrade.
    void refreshBonusTexts();

protected:
    void start() override { refreshBonusTexts(); }
};
