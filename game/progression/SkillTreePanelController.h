#pragma once
// The skill-tree screen of the scene "Skilltree": the cards of the four lanes ("ZoomPanel/Skills",
// SkilltreeCard), the selected card's copy and texts ("Bottom"), the unspent points per colour
// ("Top"), the upgrade of the selected card for points, the purchase of missing points with the
// colour's city cash or boss money ("NotEnoughSkillpoints"), and the reset of one lane or all lanes
// for boss money ("ResetPanel"), which gives the spent points back one level every 0.075 s.
// Raising or lowering a Red card rescales the idle cash the game state keeps for the businesses it
// affects. The map starts it with its CurrentSceneInfosState; without the map it starts itself.
//
// Lifecycle: awake finds the elements and binds the buttons; start starts the screen when the map
// is not loaded; update steps a running reset and shows the points; a pause, a new reset and the
// screen's end finish a running reset at once (points refunded, saved). onDestroy saves the tree.
// The reset panel and its stepping: SkillTreePanelReset.cpp.
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Text.h"
#include "game/foundation/CurrentSceneInfosState.h"
#include "game/foundation/IStartDialog.h"
#include "game/foundation/PanelControllerBase.h"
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
    static constexpr int kLaneResetPrice = 100;
    static constexpr int kAllLanesResetPrice = 400;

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
    /// A reset is being stepped.
    bool resetRunning() const { return _resetModeColor != SkillColors::Unknown; }

    /// The level badges, indexed by level (0 to 10).
    std::vector<engine::SpriteRef> prestigeSprites;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

private:
    engine::GameObject* find(const std::string& path) const;
    engine::Text* text(const std::string& path) const;
    void setText(const std::string& path, const std::string& value) const;
    void setActive(const std::string& path, bool active) const;
    void playClick();
    void bindButton(const std::string& path, std::function<void()> handler);
    void RegisterSkillButtons();
    void takePointIcons();

    void initialize_skillTreeManager();
    void updateSkillsInTree();
    void OnSelectedCardChanged();
    static void setActiveLocks(engine::GameObject& card, bool unlock, bool show);
    static bool isUnlocked(engine::GameObject& card);
    void confirmUpgrade();
    void showMissingPoints(SkilltreeInfo& info, int need, int have);
    /// Sets a card's level on the card and in the tree's record (which recomputes the factors).
    void changeLevel(SkilltreeCard& card, bool decrement);
    std::string nameLine(const SkilltreeInfo& info) const;
    void saveNow();
    void refreshAll();

    // Idle cash of the businesses a Red card affects.
    void updateSceneInfos(const SkilltreeInfo& info, int oldLevel);
    static std::vector<std::string> getSceneIdsEffectedByLocationBoost(const SkilltreeInfo& info);
    static const std::vector<std::string>& getAllSceneIdsToEffectedScenes();
    void updateSceneInfoValues(const std::vector<std::string>& sceneIds, double oldFactor, double newFactor);
    static bool isSkillColorOfSkillInfoRed(const SkilltreeInfo& info) { return info.SkillColor == SkillColors::Red; }
    static bool isSkillInfoEffectingAllLocations(const SkilltreeInfo& info);

    // Resets (SkillTreePanelReset.cpp).
    int getSkillpointsInLane(SkillColors color) const;
    void resetLane(SkillColors color, bool allLanes);
    /// One step; false when the colour had nothing left to lower.
    bool removeLastSkillpoint();
    void stepReset();
    void finishReset();
    void updateTopCounters();
    engine::SpriteRef getSkillColorSprite(SkillColors color) const;

    SkillTreeManager* _skillTreeManager = nullptr;
    engine::Ref<engine::GameObject> _selectedCardTransform;
    std::shared_ptr<CurrentSceneInfosState> _currentSceneInfosState;
    engine::SpriteRef redSkillpointSprite, blueSkillpointSprite, orangeSkillpointSprite, purpleSkillpointSprite;

    int skillpointsNeededToBuy = 0;
    IdleNumber cashMoneyNeededToBuy{0.0};
    IdleNumber bossMoneyNeededToBuy{0.0};
    GameManager::Location locationNeededToBuy = GameManager::Location::UnknownLocation;
    SkillColors skillColorNeededToBuy = SkillColors::Unknown;

    SkillColors _resetModeColor = SkillColors::Unknown;
    bool resetAllLanes = false;
    double lastTime = 0.0;
    engine::Ref<engine::AudioSource> _skillResetSound;
    bool _started = false;
};
