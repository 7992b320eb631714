/*
 * Fills the overview from a snapshot of scene records. startDialog() walks the scene order, gets a
 * card for each matching business from cardAt(), and fillCard() writes its texts, adds its idle
 * cash to the running sum and hooks up its prestige button. Only then do fillTotals() and
 * checkIfPrestigePossible() run, as they use what the cards have collected.
 * prestigeExclamationMark and prestigeButtonSceneIds are parallel lists: the same index means the
 * same card.
 */
#include "game/interface/ScenesOverviewPanelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/CoinChanger.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/IPrestige.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/Service.h"
#include "game/simulation/IdleManager.h"

namespace
{
constexpr const char* kGridPath = "Scroll View/Viewport/PanelGrid";

void setText(engine::GameObject& parent, const std::string& path, const std::string& value)
{
    engine::GameObject* object = parent.findChild(path);
    if (engine::Text* text = object ? object->getComponent<engine::Text>() : nullptr)
        text->setText(value);
}

std::string perSecond(const IdleNumber& value)
{
    return value.ToString() + ScriptTexts::Localize("perSecond");
}
} // namespace

void ScenesOverviewPanelController::awake()
{
    PanelControllerBase::awake();
    if (engine::Button* exit = exitButton.get())
        bindExitClick(*exit);
}

engine::Button* ScenesOverviewPanelController::getExitButton()
{
    engine::GameObject* exit = gameObject().findChild("TitlePanel/ExitButton");
    return exit ? exit->getComponent<engine::Button>() : nullptr;
}

// The click listeners capture this, so they have to be removed before the controller goes away. A
// button that no longer exists is passed over.
void ScenesOverviewPanelController::onDestroy()
{
    for (auto& [button, id] : _prestigeBindings)
        if (engine::Button* b = button.get())
            b->onClick.removeListener(id);
    _prestigeBindings.clear();
    PanelControllerBase::onDestroy();
}

void ScenesOverviewPanelController::startDialog(std::shared_ptr<CurrentSceneInfosState> state)
{
    if (!state)
        return;
    gameObject().setActive(true);
    _state = std::move(state);
    // fillCard() adds to this sum, so it starts from zero for each dialog.
    _totalIdleCash = IdleNumber(0.0);
    _city = _state->getCurrentLocation();
    // Counts the cards filled, not the scenes visited, so skipped scenes leave no gaps: if the
    // second of three is skipped, the third gets "Card1".
    size_t n = 0;
    for (const std::string& id : _state->GetSceneOrderList())
    {
        SceneInfo* record = _state->GetSceneInfo(id);
        if (!record || GameManager::getLocation(id) != _city)
            continue;
        if (engine::GameObject* card = cardAt(n++))
            fillCard(*card, id, *record);
    }
    // The template card stands for no business.
    if (n == 0)
        if (engine::GameObject* first = cardAt(0))
            first->setActive(false);
    fillTotals();
    checkIfPrestigePossible();
}

// Returns the card at index, growing the grid by at most one. With only the template present,
// index 0 returns it and index 1 first adds "Card1". An index beyond the next free place, or a
// failed instantiation, gives nullptr, so callers must ask for cards in ascending order.
engine::GameObject* ScenesOverviewPanelController::cardAt(size_t index)
{
    engine::GameObject* grid = gameObject().findChild(kGridPath);
    if (!grid)
        return nullptr;
    if (grid->childCount() == index)
        if (engine::GameObject* copy = engine::Resources::instantiate(kCardTemplate, grid))
            copy->setName(cardName(index));
    return index < grid->childCount() ? grid->child(index) : nullptr;
}

void ScenesOverviewPanelController::fillCard(engine::GameObject& card, const std::string& sceneId, SceneInfo& record)
{
    // Stored even if the card has no mark; skipping it would shift the later marks against
    // prestigeButtonSceneIds.
    prestigeExclamationMark.emplace_back(card.findChild("ExclamationMark"));
    if (engine::GameObject* image = card.findChild("SceneImage"))
        if (engine::Image* picture = image->getComponent<engine::Image>())
            if (auto it = pictures.find(sceneId); it != pictures.end())
                picture->setSprite(it->second);
    // Without a scene name the raw id is shown.
    setText(card, "Name", _state->getSceneName(sceneId).value_or(sceneId));
    _totalIdleCash = IdleNumber(_totalIdleCash.getValue() + record.IdleCash.getValue());
    setText(card, "IdleCashValue", perSecond(record.IdleCash));
    setText(card, "UnlockedFloorsValue", std::to_string(record.NumUnlockedFloors));
    setText(card, "X2BoostValue", x2BoostText(record));
    engine::GameObject* buttonObject = card.findChild("PrestigeButton");
    // The lambda keeps its own copy of sceneId, because the click comes long after this reference
    // has ended. The listener id is kept for onDestroy().
    if (engine::Button* button = buttonObject ? buttonObject->getComponent<engine::Button>() : nullptr)
        _prestigeBindings.emplace_back(
            button, button->onClick.addListener([this, sceneId] { onPrestigeButtonClicked(sceneId); }));
    prestigeButtonSceneIds.push_back(sceneId);
}

// Gives the boost's own text only if the record's boost is the x2 one and that text is not empty;
// otherwise the localized "None".
std::string ScenesOverviewPanelController::x2BoostText(SceneInfo& record) const
{
    const std::string remaining = record.X2Boost.name == IdleBoosts::X2BoostName ? record.X2Boost.ToString() : "";
    return remaining.empty() ? ScriptTexts::Localize("None") : remaining;
}

// Runs after the cards, since the idle cash shown is their sum. Without a GameManager the city's
// cash reads "0".
void ScenesOverviewPanelController::fillTotals()
{
    GameManager* game = GameManager::find();
    setText(gameObject(), "TotalsPanel/TotalIdleCashPanel/Value", perSecond(_totalIdleCash));
    setText(gameObject(), "TotalsPanel/TotalCashPanel/Value", game ? game->getCashMoney(_city).ToString() : "0");
    setText(gameObject(), "TotalsPanel/TotalSuperCashPanel/Value", std::to_string(GameManager::getBossMoney()));
    if (engine::GameObject* coin = gameObject().findChild("TotalsPanel/TotalCashPanel/CoinImage"))
        if (CoinChanger* changer = coin->getComponent<CoinChanger>())
            changer->Location = _city;
}

// Prestige.

bool ScenesOverviewPanelController::isPrestigeAffordable(const std::string& sceneId, const SceneInfo& record)
{
    // PrestigeCounter is the index of the next price. With three prices, a counter of 2 picks the
    // last one and 3 means that nothing is left to buy, so the answer is false.
    const std::vector<double> costs = Service<IPrestige>::get().getPrestigeCostsListForScene(sceneId);
    if (record.PrestigeCounter < 0 || record.PrestigeCounter >= static_cast<int>(costs.size()))
        return false;
    GameManager* game = GameManager::find();
    return game &&
           game->hasEnoughCashMoneyInLocationToRemove(IdleNumber(costs[static_cast<size_t>(record.PrestigeCounter)]),
                                                      GameManager::getLocation(sceneId));
}

// Only switches marks on; buildCard() creates them inactive, and a card that does not qualify is
// left as it is.
void ScenesOverviewPanelController::checkIfPrestigePossible()
{
    for (size_t i = 0; i < prestigeButtonSceneIds.size() && i < prestigeExclamationMark.size(); ++i)
    {
        const SceneInfo* record = _state ? _state->GetSceneInfo(prestigeButtonSceneIds[i]) : nullptr;
        engine::GameObject* mark = prestigeExclamationMark[i].get();
        if (mark && record && isPrestigeAffordable(prestigeButtonSceneIds[i], *record))
            mark->setActive(true);
    }
}

void ScenesOverviewPanelController::onPrestigeButtonClicked(const std::string& sceneId)
{
    if (DoubleClickSuppressor::suppress())
        return;
    // The routine is started on the SceneChangeManager and not on this panel.
    if (SceneChangeManager* scenes = _SceneChangeManager.get())
        scenes->startRoutine(scenes->LoadSceneAndStartDialog<void, std::string>(kPrestigeScene, sceneId));
}
