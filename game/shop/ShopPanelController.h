#pragma once
// The frame of the shop screen "ShopScene" on "ShopCanvas/SafeAreaPanel/ShopPanel": the top bar
// "Top Nav" shows the open city's cash and the boss money on every frame and holds the exit; the
// exit and the back key close the shop. The referral entries of the list stay hidden unless the
// scene clears `disableReferral`. Closing the shop ends a purchase the store sheet left started.
//
// The skill-point section "SkillPoints" holds one row per city and amount (kSkillPointRows): the
// city's unspent points and cash, and the prices in boss money and in that city's cash. A row's
// boss-money button opens its confirmation panel under "Scroll View" (or "NotEnoughBossMoney" when
// the balance is short); the panel's "Content"/"Button" buys through the skill tree, which tests
// the balance again, pays, adds the points and writes the tree and the game save. The cash button
// buys at once with the row's city's cash, whichever city is open; a price above that cash, also
// one that prints alike, opens "NotEnoughMoney". Rows are refreshed when the screen starts and
// after each purchase.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/foundation/PanelControllerBase.h"
#include "game/progression/SkilltreeInfo.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class GameManager;
class SkillTreeManager;

class ShopPanelController : public PanelControllerBase
{
public:
    using SkillColors = SkilltreeInfo::SkillColors;

    static constexpr const char* kTopNav = "Top Nav";
    static constexpr const char* kScrollView = "Scroll View";
    static constexpr const char* kContent = "Scroll View/Viewport/Content";
    static constexpr const char* kSkillPointsSection = "SkillPoints";

    /// A skill-point row under "SkillPoints" and its confirmation panel under "Scroll View".
    struct SkillPointRow
    {
        const char* row;
        const char* confirmPanel;
    };
    static constexpr std::array<SkillPointRow, 8> kSkillPointRows{{
        {"NewYorkSkillPoint", "ConfirmPurchasePanelNewYorkSkillPoint"},
        {"x10NewYorkSkillPoint", "ConfirmPurchasePanelNewx10YorkSkillPoint"},
        {"ChicagoSkillPoint", "ConfirmPurchasePanelChicagoSkillPoint"},
        {"x10ChicagoSkillPoint", "ConfirmPurchasePanelChicagox10SkillPoint"},
        {"LosAngelesSkillPoint", "ConfirmPurchasePanelLosAngelesSkillPoint"},
        {"x10LosAngelesSkillPoint", "ConfirmPurchasePanelLosAngelesx10SkillPoint"},
        {"LasVegasSkillPoint", "ConfirmPurchasePanelLasVegasSkillPoint"},
        {"x10LasVegasSkillPoint", "ConfirmPurchasePanelLasVegasx10SkillPoint"},
    }};
    /// The city of a row name: 1 "NewYork", 2 "Chicago", 3 "LosAngeles", 4 "LasVegas", else 5.
    static int getLocationFromName(const std::string& name);
    /// The points a row buys: 10 when its name contains "x10", else 1.
    static int pointsOfRow(const std::string& name);

    engine::Button* getExitButton() override;
    /// The text below a child of the top bar ("Cash", "Super Cash").
    engine::Text* getText(engine::GameObject& parentTransform, const char* name) const;

    /// Refreshes one row; a row of no known city is left alone.
    void OnSkillPointTransformChanged(engine::GameObject& skillpointTransform);
    /// Refreshes every row of the city.
    void OnSkillPointTransformChanged(SkillColors skillColor);
    void OnBossMoneyClicked(size_t row);
    void OnCashMoneyClicked(size_t row);
    /// The confirmation panel's buy button: buys what its last opening asked for, once.
    void buySkillPoint(size_t row);
    /// Hides the row's confirmation panel and forgets what it was opened for.
    void closeConfirmPanel(size_t row);

    bool disableReferral = true;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    /// What a confirmation panel buys when it is confirmed.
    struct PendingPurchase
    {
        SkillColors color;
        int howMany;
    };
    void addSkillpointsTransforms(engine::GameObject& skillPointsTransform, size_t row);
    void setSkillPointVariables(engine::GameObject& skillpointTransform);
    void initConfirmPanel(size_t row, SkillColors skillColor, int howMany);
    void loadDialog(const char* sceneName);
    engine::GameObject* confirmPanel(size_t row) const;

    engine::Ref<engine::Text> cashText;
    engine::Ref<engine::Text> superCashText;
    engine::Ref<SkillTreeManager> _skillTreeManager;
    engine::Ref<GameManager> _gameManager;
    std::vector<engine::Ref<engine::GameObject>> skillPointTransforms;
    std::array<engine::Ref<engine::GameObject>, kSkillPointRows.size()> confirmPurchasePanels;
    std::array<std::optional<PendingPurchase>, kSkillPointRows.size()> _pending;
    engine::Ref<engine::Text> youHaveSkillText;
    engine::Ref<engine::Text> youHaveCashText;
    engine::Ref<engine::Text> youNeedBossMoneyText;
    engine::Ref<engine::Text> youNeedCashText;
};
