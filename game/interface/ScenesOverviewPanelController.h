#pragma once
// The scenes overview of the scene "ScenesOverviewScene", started by the map with a snapshot of the
// scene records and the city to show: one card per unlocked business of that city (picture, name,
// idle cash per second, unlocked floors, the running x2 boost), the city's idle cash added up, the
// city's cash and the boss money, and each card's prestige button, which opens "PrestigeScene" for
// that business. A card's exclamation mark is shown when the business's next prestige is for sale
// and its own city holds the price. A city without an unlocked business shows no card.
//
// Layout: root "ScenesOverviewPanel"; the panel (this controller) holds "TitlePanel/ExitButton",
// "TotalsPanel" ("TotalIdleCashPanel", "TotalCashPanel" with "CoinImage", "TotalSuperCashPanel",
// each with a text "Value") and "Scroll View/Viewport/PanelGrid", whose first card is the template
// of the others ("SceneImage", "Name", "IdleCashValue", "UnlockedFloorsValue", "X2BoostValue",
// "PrestigeButton", "ExclamationMark").
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Button.h"
#include "game/foundation/CurrentSceneInfosState.h"
#include "game/foundation/IStartDialog.h"
#include "game/foundation/IdleNumber.h"
#include "game/foundation/PanelControllerBase.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class ScenesOverviewPanelController : public PanelControllerBase,
                                      public IStartDialog<std::shared_ptr<CurrentSceneInfosState>>
{
public:
    static constexpr const char* kSceneName = "ScenesOverviewScene";
    static constexpr const char* kCanvas = "ScenesOverviewPanel";
    static constexpr const char* kPrestigeScene = "PrestigeScene";
    static constexpr const char* kCardTemplate = "Prefabs/ScenesOverviewCard";
    static constexpr const char* kPicturePrefix = "ScenesOverview/";

    /// Cards are named by their place in the grid: "Card0", "Card1", ...
    static std::string cardName(size_t index) { return "Card" + std::to_string(index); }

    engine::Button* getExitButton() override;
    void startDialog(std::shared_ptr<CurrentSceneInfosState> state) override;
    void onPrestigeButtonClicked(const std::string& sceneId);
    /// Shows the mark of each card whose business can afford its next prestige.
    void checkIfPrestigePossible();

    /// The card pictures by scene id ("A1" to "F4").
    std::map<std::string, engine::SpriteRef> pictures;
    IdleNumber _totalIdleCash{0.0};
    std::vector<std::string> prestigeButtonSceneIds;
    std::vector<engine::Ref<engine::GameObject>> prestigeExclamationMark;

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::GameObject* cardAt(size_t index);
    void fillCard(engine::GameObject& card, const std::string& sceneId, SceneInfo& record);
    void fillTotals();
    static bool isPrestigeAffordable(const std::string& sceneId, const SceneInfo& record);
    std::string x2BoostText(SceneInfo& record) const;

    std::shared_ptr<CurrentSceneInfosState> _state;
    GameManager::Location _city = GameManager::Location::Location1;
    std::vector<std::pair<engine::Ref<engine::Button>, int>> _prestigeBindings;
};
