#pragma once
// The manager dialog of one stage (a floor, the elevator or the base), the scene
// "RecruitManagerScene" started with the stage. It shows the assigned manager, lists the stage's
// other managers newest first in four tabs by effect kind, hires a manager for cash (the stored
// price / the manager-cost skill factor; floors double it after each hire, the elevator and the
// base multiply it by 5), assigns and unassigns, and opens the sell panel (SellManagerPanelController).
// All floors share one manager list; a manager assigned to any floor is listed on no floor.
// Every hire, assignment and sale recomputes the scene's idle cash; hires and sales save the game
// and the scene at once.
//
// Layout: "TitlePanel" > "Text" and "ExitButton"; "AssignedManagerPanel" > "ManagerPanel";
// "HireManagerPanel" > "Price", "HireButton" (with an InactiveButtonHandler); "UnassignedManagerPanel" >
// "ManagerBoosts" > the tab buttons "CostReduction", "EarnSpeed", "MoveSpeed", "Capacity" (hidden on a floor), and the
// scroll views "ScrollViewCostDecrease", "ScrollViewLoadSpeed", "ScrollViewMoveSpeed", "ScrollViewCapacity", each with
// its grid at "Viewport" > "PanelGrid" holding at least one manager panel.
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/IStartDialog.h"
#include "game/foundation/ManagerObject.h"
#include "game/foundation/PanelControllerBase.h"
#include "game/foundation/TickTimer.h"

#include <array>
#include <map>
#include <vector>

class IdleBase;
class IdleManager;
class InactiveButtonHandler;
class IdlePropsBaseClass;
class SellManagerPanelController;

namespace engine
{
class ScrollRect;
}

class RecruitManagerPanelController : public PanelControllerBase, public IStartDialog<engine::Ref<IdleBase>>
{
public:
    using Effect = ManagerObject::Effect;

    static constexpr const char* kSceneName = "RecruitManagerScene";
    static constexpr const char* kNotEnoughMoneyScene = "NotEnoughMoney";
    static constexpr float kRefreshSeconds = 0.3f;
    /// The tab buttons in icon order: cost reduction, earn or load speed, move speed, capacity.
    static constexpr std::array<const char*, 4> kTabs{"CostReduction", "EarnSpeed", "MoveSpeed", "Capacity"};
    static constexpr std::array<const char*, 4> kScrollViews{"ScrollViewCostDecrease", "ScrollViewLoadSpeed",
                                                             "ScrollViewMoveSpeed", "ScrollViewCapacity"};

    engine::Button* getExitButton() override;
    void startDialog(engine::Ref<IdleBase> stage) override;

    void OnHireButtonClicked();
    void OnEffectButtonClicked(Effect effect);
    void OnAssignedManagerAssignButtonClicked();
    void OnAssignedManagerSellButtonClicked();
    void OnUnassignedManagerAssignButtonClicked(int panelNo);
    void OnUnassignedManagerSellButtonClicked(int panelNo);
    /// The listing: the assigned panel, then every other manager into its kind's grid.
    void setPanelInfos();

    Effect getCurrentlyActiveEffect() const { return currentlyActiveEffect; }
    /// Entry n: the manager list index shown in panel n of the kind's grid.
    const std::vector<int>& panelIndexes(Effect effect) const;

    engine::Ref<SellManagerPanelController> sellPanelController;
    /// Tab icons in the order of kTabs.
    std::vector<engine::SpriteRef> activatedEffectIcons;
    std::vector<engine::SpriteRef> deactivatedEffectIcons;

protected:
    void awake() override;
    void update() override;

private:
    /// Grid, counter and icon position of an effect kind: 0 cost, 1 earn or load speed, 2 move
    /// speed, 3 capacity and every other kind.
    static int groupOf(Effect effect);
    bool isFloor() const;
    IdlePropsBaseClass* props() const;
    engine::GameObject* gridOf(Effect effect);
    std::vector<int>& indexListOf(Effect effect);
    engine::GameObject* panelAt(engine::GameObject& grid, int n, Effect effect);
    void bindPanel(engine::GameObject& panel, int panelNo);
    void bindTabs();
    void setTabIcons();
    void scrollAllToTop();
    void showScrollViewOf(Effect effect);
    void recomputeIdleCash();
    void refreshHireButton();

    engine::Ref<IdleBase> idleInUse;
    engine::Ref<IdleManager> _idleManager;
    Effect currentlyActiveEffect = Effect::UpgradeCostDecrease;
    std::map<int, engine::Ref<engine::ScrollRect>> scrollViewsSortedByEffect;
    std::vector<int> upgradePanelNo2Index;
    std::vector<int> earnspeedNo2Index;
    std::vector<int> loadspeedNo2Index;
    std::vector<int> movespeedNo2Index;
    std::vector<int> capacityNo2Index;
    TickTimer tickTimer{kRefreshSeconds};
    double lastTime_UnassignedManagerAssignButtonClicked = -1.0;
    bool _bound = false;

    engine::Ref<engine::GameObject> _assignedPanel;
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Text> _priceText;
    engine::Ref<engine::Button> _hireButton;
    engine::Ref<InactiveButtonHandler> _hireLook;
};
