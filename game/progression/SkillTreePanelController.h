#pragma once
// The skill-tree screen of the scene "Skilltree": the cards of the four lanes ("ZoomPanel/Skills",
// SkilltreeCard), the selected card's copy and texts ("Bottom"), the unspent points per colour
// ("Top"), the upgrade of the selected card for points, the purchase of missing points with the
// colour's city cash or boss money ("NotEnoughSkillpoints"), and the reset of one lane or all lanes
// for boss money ("ResetPanel"), which gives the spent points back one level every 0.075 s. Each of
// these is one call on SkillTreeManager, which pays, saves and reports; the screen shows the result.
// The map starts it with its CurrentSceneInfosState; without the map it starts itself.
//
// Lifecycle: awake finds the elements and binds the buttons; start starts the screen when the map
// is not loaded; update paces a running reset; the texts are refreshed after each action and step.
// The screen's end finishes a running reset at once (points refunded, saved). The reset panel and its pace:
// SkillTreePanelReset.cpp.
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Text.h"
#include "game/foundation/CurrentSceneInfosState.h"
#include "game/foundation/IStartDialog.h"
#include "game/foundation/PanelControllerBase.h"
#include "game/progression/SkillTreeResult.h"
#include "game/progression/SkilltreeInfo.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class SkillTreeManager;
class SkilltreeCard;

class SkillTreePanelController : public PanelControllerBase,
                                 public IStartDialog<std::shared_ptr<CurrentSceneInfosState>>
{
public:
    using SkillColors = SkilltreeInfo::SkillColors;

    static constexpr const char* kSceneName = "Skilltree";
    static constexpr const char* kMapScene = "MapScene";
    static constexpr const char* kFirstCard = "01Card01";
    static constexpr double deltaTime4Resets = 0.075;

    engine::Button* getExitButton() override;
    void startDialog(std::shared_ptr<CurrentSceneInfosState> state) override;

    // Buttons.
    void OnSkillButtonClicked(engine::GameObject& card);
    void OnButtonCostButtonClicked();
    void OnBuySkillpointsWithCashMoneyClicked();
    void OnBuySkillpointsWithBossMoneyClicked();
    void OnNotEnoughSkillpointsCloseButtonyClicked();
    void OnResetButtonClicked();
    void OnResetPanelNYButtonClicked() { resetLane(SkillColors::Red, false); }
    void OnResetPanelCHButtonClicked() { resetLane(SkillColors::Blue, false); }
    void OnResetPanelLAButtonClicked() { resetLane(SkillColors::Orange, false); }
    void OnResetPanelLVButtonClicked() { resetLane(SkillColors::Purple, false); }
    void OnResetPanelAllCitiesButtonClicked() { resetLane(SkillColors::Orange, true); }
    void OnResetPanelCloseButtonClicked();
    void OnConfirmUpgradeButtonClicked();
    void OnSkillpointsButtonClicked(SkillColors color);
    void closeSene();

    /// The cards in child order.
    std::vector<SkilltreeCard*> cards() const;
    engine::GameObject* selectedCard() const { return _selectedCardTransform.get(); }

    /// The level badges, indexed by level (0 to 10).
    std::vector<engine::SpriteRef> prestigeSprites;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    engine::GameObject* find(const std::string& path) const;
    engine::Text* text(const std::string& path) const;
    void setText(const std::string& path, const std::string& value) const;
    void setActive(const std::string& path, bool active) const;
    void playClick();
    void bindButton(const std::string& path, std::function<void()> handler);
    void RegisterSkillButtons();
    void takePointIcons();
    void takePointTexts();

    /// Aligns the tree with the cards and gives the cards the tree's levels.
    void initialize_skillTreeManager();
    /// The cards take the levels the tree holds.
    void syncLevels();
    void updateSkillsInTree();
    void OnSelectedCardChanged();
    static void setActiveLocks(engine::GameObject& card, bool unlock, bool show);
    void confirmUpgrade();
    void showMissingPoints(const SkilltreeInfo& info, int missing);
    /// The message of a refused payment: the text of `key`, then the price and what is available.
    void showRefusal(const std::string& key, const SkillTreeResult& result, const std::string& available);
    std::string nameLine(const SkilltreeInfo& info) const;
    void refreshAll();

    // Resets (SkillTreePanelReset.cpp).
    void resetLane(SkillColors color, bool allLanes);
    /// Lets the tree take a step once 0.075 s have passed since the last.
    void stepReset();
    void finishReset();
    /// The unspent points of the four colours on top.
    void showPoints();
    engine::SpriteRef getSkillColorSprite(SkillColors color) const;

    SkillTreeManager* _skillTreeManager = nullptr;
    engine::Ref<engine::GameObject> _selectedCardTransform;
    std::shared_ptr<CurrentSceneInfosState> _currentSceneInfosState;
    engine::SpriteRef redSkillpointSprite, blueSkillpointSprite, orangeSkillpointSprite, purpleSkillpointSprite;
    std::map<SkillColors, engine::Ref<engine::Text>> _pointTexts;

    int skillpointsNeededToBuy = 0;
    SkillColors skillColorNeededToBuy = SkillColors::Unknown;

    double lastTime = 0.0;
    engine::Ref<engine::AudioSource> _skillResetSound;
    bool _started = false;
};
