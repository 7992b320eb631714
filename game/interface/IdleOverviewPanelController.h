#pragma once
// The production overview of the scene "IdleOverviewScene", started with the business's floor grid:
// the live production per second of the open business (total, base, elevator, floors), one card per
// unlocked floor with its share of the floors' production and its manager, the smallest stage total
// in red, and "ActivateButton", which activates every ready manager of the business. The manager
// list is collected once, when the dialog starts; nothing runs per frame before that.
//
// A floor's share is its production over the sum of the unlocked floors' productions, so the shares
// add up to 100 % whatever factors the totals carry.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/IStartDialog.h"
#include "game/foundation/IdleNumber.h"
#include "game/foundation/ManagerObject.h"
#include "game/foundation/PanelControllerBase.h"

#include <string>
#include <vector>

class FloorController;
class IdlePropsBaseClass;
class IdleManager;

class IdleOverviewPanelController : public PanelControllerBase, public IStartDialog<FloorController*>
{
public:
    static constexpr const char* kSceneName = "IdleOverviewScene";
    static constexpr const char* kCardTemplate = "Prefabs/IdleOverviewFloorCard";
    /// The stage's picture of a manager effect: this prefix and the effect's name.
    static constexpr const char* kEffectSpritePrefix = "Icons/manager_effect_";
    static constexpr engine::Color kBottleneckColor{1.f, 0.f, 0.f, 1.f};

    /// Cards are named by their place in the grid: "Card0", "Card1", ...
    static std::string cardName(size_t index) { return "Card" + std::to_string(index); }

    engine::Button* getExitButton() override;
    void startDialog(FloorController* floorController) override;

    /// Colours the smallest of the three totals red (all tied ones on a tie).
    void setLowestProductionColor(const IdleNumber& base, const IdleNumber& elevator, const IdleNumber& floors);
    void checkManagerActivationState();
    void activateAllManagers();
    /// "25.00" for 25, "1,234.50" for 1234.5: two decimals and group separators.
    static std::string numberFormatN(double value);

    bool started = false;
    std::vector<ManagerObject*> managerList;

protected:
    /// The base's set-up, then the exit button bound.
    void awake() override;
    void update() override;

private:
    engine::Text* totalText(const char* name) const;
    engine::GameObject* grid() const;
    engine::GameObject* cardAt(size_t index);
    void addManagerOf(IdlePropsBaseClass* record);
    void addStageManager(const char* stageObject);
    void fillCards(bool x2Running);
    void FillPanel(int index, double floorsSum, engine::GameObject& card, bool x2Running);
    void fillManagerInfos(engine::GameObject& card, ManagerObject& manager);
    double floorsSum(bool x2Running);
    static bool isReady(ManagerObject& manager);

    engine::Ref<IdleManager> _idleManager;
    engine::Ref<engine::GameObject> _floorGrid;
    engine::Ref<engine::GameObject> _panel;
    engine::Ref<engine::Button> _activateButton;
};
