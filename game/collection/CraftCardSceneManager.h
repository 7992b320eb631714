#pragma once
// The start of the crafting scene "CardCraftScene" (on "CraftCanvas/SafeAreaPanel"): it shows the
// crafting screen "UIPanel" and hides the card list "AvailableCardsPanel", which starts active in
// the scene so that it builds its widgets before it is hidden (an inactive one is logged).
#include "engine/core/Component.h"

class CraftCardSceneManager : public engine::Component
{
public:
    static constexpr const char* kSceneName = "CardCraftScene";
    static constexpr const char* kCanvas = "CraftCanvas";
    static constexpr const char* kInactiveListMessage =
        "AvailableCardsPanel has to be activated per default! Please activate it in CardCraftScene!";

protected:
    void start() override;
};
