#pragma once
// The bonus panel of the crafting screen ("UIPanel/BonusPanel"): one number per boost kind,
// "OutfitNumber", "LuckNumber", "ToolsNumber" and "WealthNumber", each "+" and the value of the
// card in that kind's slot ("+0" while the slot is empty). Its texts are found and written when it
// wakes, before the crafting screen first fills its panel.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/collection/PosterTypes.h"

class CardCraftingBonusPanelController : public engine::Component
{
public:
    static constexpr const char* kObjectName = "BonusPanel";

    /// Stores the value for LUCK, OUTFIT, WEALTH or TOOLS (other kinds store nothing), then
    /// rewrites the texts.
    void setBoostPanelValue(PosterCardBoostType kind, int value);
    void resetBonusValues();
    void setValueTexts();

protected:
    void awake() override;

private:
    engine::Ref<engine::Text> outfitText, luckText, toolsText, wealthText;
    int outfitBoostValue = 0;
    int luckBoostValue = 0;
    int toolsBoostValue = 0;
    int wealthBoostValue = 0;
};
