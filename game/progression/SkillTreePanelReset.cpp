// The reset panel of the skill-tree screen and the stepping of a paid reset: one level of the last
// raised card of each run every 0.075 s of game time, its points back to the colour.
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/MessageSceneController.h"
#include "game/foundation/ScriptTexts.h"
#include "game/progression/PlaceholderText.h"
#include "game/progression/SkillTreeManager.h"
#include "game/progression/SkillTreePanelController.h"
#include "game/progression/SkilltreeCard.h"

namespace
{
using SkillColors = SkilltreeInfo::SkillColors;
constexpr const char* kContent = "ResetPanel/Scroll View/Viewport/Content/";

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

/// The colour after `color` in an all-lanes reset, Unknown after the last.
SkillColors nextLane(SkillColors color)
{
    switch (color)
    {
    case SkillColors::Orange:
        return SkillColors::Blue;
    case SkillColors::Blue:
        return SkillColors::Red;
    case SkillColors::Red:
        return SkillColors::Purple;
    default:
        return SkillColors::Unknown;
    }
}
} // namespace

int SkillTreePanelController::getSkillpointsInLane(SkillColors color) const
{
    int sum = 0;
    for (SkilltreeCard* card : cards())
        if (card->info.SkillColor == color)
            sum += card->info.getSkillPointsSpent();
    return sum;
}

void SkillTreePanelController::OnResetButtonClicked()
{
    playClick();
    bool all = true;
    for (const LaneRow& lane : kLanes)
    {
        const int spent = getSkillpointsInLane(lane.color);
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

void SkillTreePanelController::resetLane(SkillColors color, bool allLanes)
{
    playClick();
    finishReset();
    const IdleNumber price(allLanes ? kAllLanesResetPrice : kLaneResetPrice);
    if (GameManager::hasEnoughBossMoneyToRemove(price))
    {
        GameManager::removeBossMoney(price, BossMoneyPurchase::Skillpoints, true);
        resetAllLanes = allLanes;
        _resetModeColor = color;
        lastTime = engine::Time::time();
    }
    else
        MessageSceneController::startMessageScene(
            *this, ScriptTexts::Localize("not_enough_boss_money_text") + " " +
                       fillPlaceholders(ScriptTexts::Localize("needed_Available"),
                                        {price.ToString(), std::to_string(GameManager::getBossMoney())}));
    setActive("ResetPanel", false);
}

bool SkillTreePanelController::removeLastSkillpoint()
{
    // The last card of every run of raised cards of the colour goes down one level.
    std::vector<SkilltreeCard*> lastOfRuns;
    SkilltreeCard* runEnd = nullptr;
    for (SkilltreeCard* card : cards())
    {
        if (card->info.SkillColor == _resetModeColor && card->info.level >= 1)
        {
            runEnd = card;
            continue;
        }
        if (runEnd)
            lastOfRuns.push_back(runEnd);
        runEnd = nullptr;
    }
    if (runEnd)
        lastOfRuns.push_back(runEnd);
    for (SkilltreeCard* card : lastOfRuns)
    {
        const int refund = card->info.getSkillPointsNeeded(card->info.level - 1);
        _skillTreeManager->setSkillpoints(_resetModeColor, _skillTreeManager->getSkillpoints(_resetModeColor) + refund);
        changeLevel(*card, true);
    }
    return !lastOfRuns.empty();
}

/// After a colour is drained: the next colour of an all-lanes reset, or the end (saved at once).
static SkillColors afterDrained(SkillColors color, bool allLanes)
{
    return allLanes ? nextLane(color) : SkillColors::Unknown;
}

void SkillTreePanelController::stepReset()
{
    if (!resetRunning() || engine::Time::time() - lastTime <= deltaTime4Resets)
        return;
    if (_skillResetSound)
        _skillResetSound->play();
    const bool lowered = removeLastSkillpoint();
    lastTime = engine::Time::time();
    if (lowered)
    {
        refreshAll();
        return;
    }
    _resetModeColor = afterDrained(_resetModeColor, resetAllLanes);
    if (!resetRunning())
        saveNow();
}

void SkillTreePanelController::finishReset()
{
    if (!resetRunning())
        return;
    while (resetRunning())
        if (!removeLastSkillpoint())
            _resetModeColor = afterDrained(_resetModeColor, resetAllLanes);
    if (!gameObject().isDestroyed())
        refreshAll();
    saveNow();
}

void SkillTreePanelController::updateTopCounters()
{
    if (!_skillTreeManager)
        return;
    setText("Top/RedSkillpoints/Text", std::to_string(_skillTreeManager->getSkillpoints(SkillColors::Red)));
    setText("Top/OrangeSkillpoints/Text", std::to_string(_skillTreeManager->getSkillpoints(SkillColors::Orange)));
    setText("Top/BlueSkillpoints/Text", std::to_string(_skillTreeManager->getSkillpoints(SkillColors::Blue)));
    setText("Top/PurpleSkillpoints/Text", std::to_string(_skillTreeManager->getSkillpoints(SkillColors::Purple)));
}
