#pragma once
// The boost inventory of the scene "BoostInventoryScene": the running boosts, one row per factor
// with the factor's time left ("ActiveBoostsGrid"; "NoActiveBoosts" when none is started), the
// owned stacks with a "Use" button each ("AvailableBoostsGrid": its first child is a template row
// that never shows a stack, stack i shows in child i + 1) and the total income factor
// ("TotalFactor/TotalText"). Using a stack starts one unit of it; the first use ever also sends
// the tutorial step PowerUpUsed and stores the preference "TutorialFreeBoost". Rows missing for
// more stacks or factors are made from the row templates; the lists redraw on "BIsC" and the stack
// list and the times every frame. Exit: "TitlePanel/ExitButton" and the back key.
#include "engine/core/Bus.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "game/foundation/PanelControllerBase.h"

#include <map>
#include <string>
#include <vector>

namespace engine
{
class GameObject;
class Text;
} // namespace engine

class IdleManager;
struct BoostInfo;

class BoostInventoryPanelController : public PanelControllerBase
{
public:
    static constexpr const char* kSceneName = "BoostInventoryScene";
    static constexpr const char* kActiveRowTemplate = "Prefabs/ActiveBoostRow";
    static constexpr const char* kAvailableRowTemplate = "Prefabs/AvailableBoostRow";
    static constexpr const char* kTutorialFreeBoostPref = "TutorialFreeBoost";

    engine::Button* getExitButton() override;

    /// The "Use" button of stack i.
    void OnButtonClicked(int i);
    /// "BIsC": rebuilds both lists.
    void OnBoostInfoChanged(int ended);
    void setActiveBoostsContents();
    void setAvailableBoostsContents();
    /// The remaining time of the running boosts of the factor plus the full duration of its waiting ones.
    float getTotalDurationOfBoostsWithFactor(int factor) const;
    static engine::SpriteRef getSprite(int factor);
    /// Opens the shop over the inventory.
    void GoToShop();
    /// Passes the click debounce; the details have no screen of their own.
    void OnDetailsButtonClicked();
    void sendFirstBoostTrackingEvent();

    const std::vector<std::string>& listedBoostNames() const { return boostNames; }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    engine::GameObject* activeRow(size_t k);
    engine::GameObject* availableRow(size_t i);
    void fillAvailableRow(engine::GameObject& row, const BoostInfo& stack);
    void rebuild();

    std::vector<std::string> boostNames;
    std::vector<int> activeBoostsFactors;
    std::map<int, engine::Ref<engine::Text>> factor2TextDictionary;
    engine::Ref<engine::GameObject> activeBoostsGridTransform;
    engine::Ref<engine::GameObject> availableBoostsGridTransform;
    engine::Ref<engine::GameObject> noActiveBoostsTransform;
    engine::Ref<engine::GameObject> totalFactorTransform;
    engine::Ref<engine::Text> totalText;
    engine::Ref<engine::GameObject> tutArrow;
    engine::Ref<IdleManager> _idleManager;
    engine::Bus::SubscriptionId _boostsChanged = 0;
};
