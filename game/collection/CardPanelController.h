#pragma once
// The worker-card panel "CardPanel" of the scene "ChestScene", started with a stage kind (the HUD's
// card button opens it for Floor, the level-up dialog for its stage). It shows the kind's 20
// catalogue cards in the cells "Card 0" .. "Card 19" of "CardScrollView/Viewport/CardInventoryGrid":
// a card not owned shows its locked background only; an owned one its frame, worker, level, the bar
// of copies towards the next level ("n / m", or "MaxLevelReached" at the highest level), its factor
// and whether it is active. The selected cell (the tapped one, else the active card's) carries the
// one "ActivateButton" and fills the area "ActiveCard". "BottomBar" switches the kind and clears the
// selection. Starting it shows the panel and hides its sibling "ChestPanel".
//
// Lifecycle: when the panel wakes (first shown) it binds its buttons and decides once whether the
// player owns no card; then the sibling "NoChestPanel" covers it, offering the shop, until the scene
// closes, and nothing is filled. Activation and the shop button pass the click debounce first.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/IStartDialog.h"
#include "game/rewards/CardPanelControllerBase.h"
#include "game/simulation/Card.h"

#include <string>
#include <vector>

namespace engine
{
class ParentConstraint;
}

class CardPanelController : public CardPanelControllerBase, public IStartDialog<IdleBaseTypes::IdleType>
{
public:
    using IdleType = IdleBaseTypes::IdleType;

    static constexpr const char* kPanelObject = "CardPanel";
    static constexpr const char* kNoChestPanelObject = "NoChestPanel";
    static constexpr const char* kChestPanelObject = "ChestPanel";
    static constexpr const char* kGridPath = "CardScrollView/Viewport/CardInventoryGrid";
    static constexpr const char* kShopScene = "ShopScene";
    static constexpr const char* kMaxLevelKey = "MaxLevelReached";

    /// "x" + the factor in plain decimal form without trailing zeros ("x1.1", "x5", "x500").
    static std::string factorText(float factor);

    engine::Button* getExitButton() override;
    void startDialog(IdleType idleType) override;
    void OnTypeButtonClicked(IdleType idleType);
    void OnCardButtonClicked(int i);
    void OnActivateButtonClicked();
    void OnShopButtonClicked();
    void FillPanels();

    IdleType shownIdleType() const { return _idleType; }
    int selectedCard = -1;
    bool noChestPanelActive = false;
    std::vector<Card> cardsList;

protected:
    void awake() override;

private:
    void bindButtons();
    void fillCardTransform(int transformGridIndex, const Card& card);
    void fillCardTransform(engine::GameObject& childPanelTransform, const Card& card, bool selected);
    void fillActiveCardTransform(const Card& card);
    /// Finds the parts of a cell below its "Contents".
    void setCartInventoyTransformVariables(engine::GameObject& childTransform);
    void playClick();

    IdleType _idleType = IdleType::Floor;

    engine::Ref<engine::GameObject> activeCardTransform;
    engine::Ref<engine::Image> activeCard_CardImageTransform;
    engine::Ref<engine::Image> activeCard_CardImageForegroundTransform;
    engine::Ref<engine::Text> activeCard_NameOutfitTransform;
    engine::Ref<engine::Text> activeCard_RarityLevelTransform;
    engine::Ref<engine::Text> activeCard_CoolTextTransform;
    engine::Ref<engine::Text> activeCard_Boost_TextTransform;

    engine::Ref<engine::GameObject> cardContentsTransform;
    engine::Ref<engine::Text> card_LevelTextTransform;
    engine::Ref<engine::Image> card_LevelBarTransform;
    engine::Ref<engine::Text> card_LevelBarTextTransform;
    engine::Ref<engine::GameObject> card_BoostTransform;
    engine::Ref<engine::Text> card_BoostTextTransform;
    engine::Ref<engine::GameObject> card_ActiveFlagTransform;
    engine::Ref<engine::GameObject> card_ActivateButtonTransform;

    engine::Ref<engine::GameObject> activateButtonTransform;
    engine::Ref<engine::Button> activateButton;
    engine::Ref<engine::ParentConstraint> _activateButtonConstraint;
    engine::Ref<engine::Text> topNav_Text;
    engine::Ref<engine::GameObject> noChestPanelTransform;
};
