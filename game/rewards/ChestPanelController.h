#pragma once
// The dialog "ChestPanel" of the scene "ChestScene": the cards one chest drew, counted per rarity
// ("CommonText" .. "LegendaryText") and laid out in the grid "CardScrollView/Viewport/
// CardInventoryGrid" from Legendary down to Common, one slot per distinct card (same id and stage
// kind) in the order of first appearance with its number of copies. Starting it shows the panel
// and hides its sibling "CardPanel". "Top Nav/ExitButton" and the back key close the scene.
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Text.h"
#include "game/foundation/IStartDialog.h"
#include "game/rewards/CardPanelControllerBase.h"
#include "game/simulation/Card.h"

#include <array>
#include <map>
#include <string>
#include <vector>

class ChestPanelController : public CardPanelControllerBase, public IStartDialog<std::vector<Card>>
{
public:
    static constexpr const char* kPanelObject = "ChestPanel";
    static constexpr const char* kCardPanelObject = "CardPanel";
    static constexpr const char* kGridPath = "CardScrollView/Viewport/CardInventoryGrid";

    /// The slot background of a rarity index (0 common to 3 legendary).
    static std::string backgroundSprite(int rarity)
    {
        static const char* const names[] = {"common", "rare", "epic", "legendary"};
        return std::string("ChestScene/background_content_") + names[rarity >= 0 && rarity < 4 ? rarity : 0];
    }

    engine::Button* getExitButton() override;
    void startDialog(std::vector<Card> chest) override;

protected:
    void awake() override;

private:
    void fill();
    void fillSlot(size_t index, const Card& card, int copies);

    std::vector<Card> _chest;
    std::map<Card::RarityType, std::vector<Card>> _chestDict;
    std::array<engine::Ref<engine::Text>, 4> _rarityTexts;
    std::array<engine::SpriteRef, 4> rarityBackgroundSprites;
};
