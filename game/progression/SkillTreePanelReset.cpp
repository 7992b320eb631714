// The reset panel of the skill-tree screen and the pace of a paid reset: the tree takes one step
// (the last raised card of each run down one level, its points back) every 0.075 s of game time.
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/foundation/GameManager.h"
#include "game/progression/SkillTreeManager.h"
#include "game/progression/SkillTreePanelController.h"

namespace
{
using SkillColors = SkilltreeInfo::SkillColors;
constexpr const char* kContent = "ResetPanel/Scroll View/Viewport/Content/";

// Ties a lane colour to the object names its row uses. The counter name serves twice, under the
// lane's own panel and under AllCitiesPanel, so both must match what resetRow creates.
struct LaneRow
{
    SkillColors color;
    const char* panel;
    const char* counter;
};
constexpr LaneRow kLanes[] = {{SkillColors::Red, "NewYorkPanel", "NYSkillpoint"},
                              {SkillColors::Blue, "ChicagoPanel", "CHSkillpoint"},
                              {SkillColors::Orange, "HollywoodPanel", "LASkillpoint"},
                              {SkillColors::Purple, "LasVegasPanel", "LVSkillpoint"}};

} // namespace

// Fills in the figures and button states first and activates the panel last, so it never opens
// with the numbers of an earlier visit.
void SkillTreePanelController::OnResetButtonClicked()
{
    playClick();
    bool all = true;
    for (const LaneRow& lane : kLanes)
    {
        const int spent = _skillTreeManager->getSkillpointsInLane(lane.color);
        // The reset of all lanes needs points spent in every lane: with 30, 0, 12 and 5 spent,
        // three lane buttons can be pressed but the one in AllCitiesPanel cannot.
        all = all && spent > 0;
        const std::string row = std::string(kContent) + lane.panel + "/";
        setText(row + lane.counter + "/Number", std::to_string(spent));
        setText(std::string(kContent) + "AllCitiesPanel/" + lane.counter + "/Number", std::to_string(spent));
        if (engine::GameObject* buy = find(row + "BuyButton"))
            if (auto* button = buy->getComponent<engine::Button>())
                button->setInteractable(spent > 0);
    }
    if (engine::GameObject* buy = find(std::string(kContent) + "AllCitiesPanel/BuyButton"))
        if (auto* button = buy->getComponent<engine::Button>())
            button->setInteractable(all);
    setText("ResetPanel/BossMoneyPanel/BossMoney", std::to_string(GameManager::getBossMoney()));
    setActive("ResetPanel", true);
}

void SkillTreePanelController::OnResetPanelCloseButtonClicked()
{
    playClick();
    setActive("ResetPanel", false);
}

// Only starts the reset; stepReset carries it on afterwards. The panel closes whether the start
// succeeded or was refused.
void SkillTreePanelController::resetLane(SkillColors color, bool allLanes)
{
    playClick();
    const SkillTreeResult result = _skillTreeManager->startReset(color, allLanes);
    // Stamping the start time makes the first step wait a full interval as well.
    if (result.done())
        lastTime = engine::Time::time();
    else
        showRefusal("not_enough_boss_money_text", result, std::to_string(GameManager::getBossMoney()));
    refreshAll();
    setActive("ResetPanel", false);
}

void SkillTreePanelController::stepReset()
{
    // A call takes at most one step, and the interval must be exceeded, not just reached. Because
    // lastTime is then set to the current time, a long frame of 0.3 s gives one step, not four.
    if (!_skillTreeManager->resetRunning() || engine::Time::time() - lastTime <= deltaTime4Resets)
        return;
    if (_skillResetSound)
        _skillResetSound->play();
    const bool lowered = _skillTreeManager->stepReset();
    lastTime = engine::Time::time();
    // A step that lowered no card leaves the screen as it is.
    if (lowered)
        refreshAll();
}

// Ends a running reset at once instead of step by step. It does nothing without a manager or a
// running reset, and it leaves the screen alone once the object is destroyed.
void SkillTreePanelController::finishReset()
{
    if (!_skillTreeManager || !_skillTreeManager->resetRunning())
        return;
    _skillTreeManager->finishReset();
    if (!gameObject().isDestroyed())
        refreshAll();
}

void SkillTreePanelController::showPoints()
{
    for (const auto& [color, counter] : _pointTexts)
        if (engine::Text* shown = counter.get())
            shown->setText(std::to_string(_skillTreeManager->getSkillpoints(color)));
}
