/*
 * Draws the daily-quest screen from the manager's quests and the run-wide quest state, and turns
 * taps into calls on the manager. start() looks up the widgets and binds their buttons; update()
 * polls for a basher notice each frame and, when due, lets refresh() rewrite boxes, bar, countdown
 * and track slots. A tap handler just changes the widget it touched once the manager accepts, and
 * a later refresh settles the rest.
 */
#include "game/rewards/DailyQuestPanelController.h"

#include "engine/anim/Animator.h"
#include "engine/core/ChildLookup.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "game/foundation/IRewardCounter.h"
#include "game/foundation/LocalDate.h"
#include "game/foundation/ScriptTexts.h"
#include "game/rewards/DailyQuestCongratulationsPanelController.h"
#include "game/rewards/DailyQuestManager.h"
#include "game/rewards/DailyQuestTaskManager.h"

#include <algorithm>
#include <cstdio>

namespace
{
const engine::Color kSlotPlain{0.7f, 0.7f, 0.7f, 1.f};
const engine::Color kSlotActive{1.f, 0.85f, 0.3f, 1.f};
// Marks a finished day whose reward is still waiting, despite the name; once the slot is in
// daysCollected, kSlotClaimed replaces it.
const engine::Color kSlotCollected{0.3f, 0.7f, 0.35f, 1.f};
const engine::Color kSlotClaimed{0.15f, 0.4f, 0.2f, 1.f};

// Goes by the list of claimed slots rather than the rewardsCollected count, because the count
// cannot tell which slot was claimed.
bool claimed(const DailyQuestState& s, int slot)
{
    return std::find(s.daysCollected.begin(), s.daysCollected.end(), slot) != s.daysCollected.end();
}
} // namespace

std::string DailyQuestPanelController::localizeDescription(const QuestTask& task)
{
    static const std::pair<const char*, const char*> kKeys[] = {
        {"BoostProduction", "BoostProduction"},
        {"UseManagerBoost", "ActivateManager"},
        {"OpenCardPack", "OpenCardPack"},
        {"DoubleOfflineTime", "DoubleOfflineTime"},
        {"GetDonBoost", "GetDonBoost"},
        {"CollectDailyReward", "CollectDailyReward"},
        {"OpenChest", "OpenChest"},
    };
    if (task.description == "SpendDiamonds")
        return ScriptTexts::Localize("Spend") + " " + ScriptTexts::Localize("SpendDiamonds");
    for (const auto& [description, key] : kKeys)
        if (task.description == description)
            return ScriptTexts::Localize(key);
    // An unknown description gives an empty string, so a new task kind needs a row in kKeys or its
    // box shows no description.
    return {};
}

// Integer division drops the smaller remainder. 90061 s holds 1 day, leaves 3661 s for 1 hour, and
// 90061 % 3600 = 61 gives 1 minute: "1d:1h:01m". 3725 s gives "1h:02m:05s".
std::string DailyQuestPanelController::timeTillResetText(int64_t seconds)
{
    char text[48];
    if (seconds >= 86400)
        std::snprintf(text, sizeof text, "%lldd:%lldh:%02lldm", static_cast<long long>(seconds / 86400),
                      static_cast<long long>(seconds % 86400 / 3600), static_cast<long long>(seconds % 3600 / 60));
    else
        std::snprintf(text, sizeof text, "%lldh:%02lldm:%02llds", static_cast<long long>(seconds / 3600),
                      static_cast<long long>(seconds % 3600 / 60), static_cast<long long>(seconds % 60));
    return text;
}

// Opening and closing.

void DailyQuestPanelController::start()
{
    _manager = DailyQuestManager::find();
    takeParts();
}

void DailyQuestPanelController::onDestroy()
{
    // refresh() raises this flag on the manager, so leaving the screen must lower it; the manager
    // may already be gone by then.
    if (DailyQuestManager* quests = manager())
        quests->questSceneOpen = false;
}

DailyQuestManager* DailyQuestPanelController::manager()
{
    return _manager.get();
}

// Meant to run once: takeSlots() appends to _slots, so a second run would list the slots twice.
// The icon and gift lookups come before the early return because they do not depend on the
// daily-quests object.
void DailyQuestPanelController::takeParts()
{
    engine::GameObject* dailyQuests = gameObject().findChild(DailyQuestManager::kDailyQuestsPath);
    _dailyQuests = dailyQuests;
    _icons = gameObject().getComponent<DailyQuestTaskManager>();
    _gift = engine::componentAt<DailyQuestCongratulationsPanelController>(&gameObject(), kGiftPanelPath);
    if (!dailyQuests)
        return;
    if (engine::GameObject* content = dailyQuests->findChild("Scroll View/Viewport/Content"))
        for (int position = 1; position <= kBoxes; ++position)
            takeBox(position, *content);
    _stageBar = engine::componentAt<engine::Image>(dailyQuests, "BottomBar/QuestStageProgressBar");
    _stageText = engine::componentAt<engine::Text>(dailyQuests, "BottomBar/QuestStageProgressBar/Text");
    _resetText = engine::componentAt<engine::Text>(dailyQuests, "BottomBar/DailyResetNumberText");
    _notice = dailyQuests->findChild("BlockadeBasherCongrats");
    _noticeAmount = engine::componentAt<engine::Text>(dailyQuests, "BlockadeBasherCongrats/Amount");
    if (auto* close = engine::componentAt<engine::Button>(dailyQuests, "BlockadeBasherCongrats/Button"))
        close->onClick.addListener([this] { QuestBox::setActive(_notice.get(), false); });
    takeSlots(dailyQuests->findChild("BottomBar/RewardsPanel"));
}

void DailyQuestPanelController::takeBox(int position, engine::GameObject& content)
{
    QuestBox& box = _boxes[static_cast<size_t>(position - 1)];
    // Object names run one ahead of positions: position 1 is ContentBox02 and position 7 is
    // ContentBox08. The zero is fixed text, so position 9 would ask for ContentBox010.
    box.take(content.findChild("ContentBox0" + std::to_string(position + 1)));
    // The button has to start hidden, because offerReward() takes a visible one as already set up
    // and would not bind its tap.
    box.hideCollect();
    // A tap on the running box jumps to where its task is done.
    engine::GameObject* running = box.running.get();
    if (auto* jumpButton = running ? running->getComponent<engine::Button>() : nullptr)
        jumpButton->onClick.addListener([this, position] { jump(position); });
}

void DailyQuestPanelController::takeSlots(engine::GameObject* panel)
{
    if (!panel)
        return;
    for (const auto& child : panel->children())
    {
        Slot slot{child->getComponent<engine::Button>(), child->getComponent<engine::Animator>(), 0};
        // A child's name is its slot number. std::stoi throws on a name that does not start with a
        // number, and that child is left out of _slots.
        try
        {
            slot.number = std::stoi(child->name());
        }
        catch (const std::exception&)
        {
            continue;
        }
        if (engine::Button* button = slot.button.get())
        {
            if (slot.number == DailyQuestManager::kGiftSlot)
                button->onClick.addListener([this] { claimGift(); });
            else
                button->onClick.addListener([this, n = slot.number] { claimBasher(n); });
        }
        _slots.push_back(slot);
    }
}

// Showing.

void DailyQuestPanelController::update()
{
    DailyQuestManager* quests = manager();
    // Asked on each frame, ahead of the tick test, so a notice does not wait up to 0.3 s. 0 means
    // there is none.
    if (int bashers = quests ? quests->takeBasherNotice() : 0; bashers > 0)
        showBasherNotice(bashers);
    // The first showing waits for the manager to take the opening (the day's reset, the dealing).
    const bool due = _tick.tick() || !_shownOnce;
    // tick() stands first in the || above so that it runs on each frame. While the opening is
    // pending, _shownOnce stays false, so the next frame tries again without waiting for the tick.
    if (!due || DailyQuestManager::statics().justOpenedQuestScene)
        return;
    // A business scene started again under the screen brings a manager of its own.
    if (!quests)
        _manager = DailyQuestManager::find();
    refresh();
    _shownOnce = true;
}

void DailyQuestPanelController::refresh()
{
    DailyQuestManager* quests = manager();
    if (!quests)
        return;
    // Set on each refresh rather than once in start(), so a manager found later also learns that
    // the screen is open.
    quests->questSceneOpen = true;
    for (int position = 1; position <= kBoxes; ++position)
        if (const Quest* quest = quests->questAt(position))
            showQuest(*quest);
    showStageProgress();
    showTimeTillReset();
    showSlots();
}

void DailyQuestPanelController::showQuest(const Quest& quest)
{
    const int position = quest.positionInActiveQuests;
    // The position comes from the quest's own data and becomes an array index below, so anything
    // outside 1 to 7 is dropped.
    if (position < 1 || position > kBoxes)
        return;
    const QuestBox& box = _boxes[static_cast<size_t>(position - 1)];
    // Collected is tested before fulfilled: a collected quest may still count as fulfilled and
    // would otherwise offer its reward a second time.
    const QuestTask& task = quest.questTask;
    // The filler is never finished and shows as done, as a collected quest does until it is replaced.
    if (quest.rewardCollected || task.specialIndicator == DailyQuestManager::kFillerIndicator)
        box.showRunning(false);
    else if (task.fulfilled)
        offerReward(box, quest);
    else
        showRunning(box, task);
}

void DailyQuestPanelController::showRunning(const QuestBox& box, const QuestTask& task)
{
    box.showRunning(true);
    box.hideCollect();
    box.showProgress(true);
    box.setDescription(localizeDescription(task));
    // A current amount of 3 against 4 needed fills 0.75 of the bar. A need of 0 cannot be divided
    // by, so it shows a full bar.
    const double needed = task.amountNeeded.getValue();
    box.setProgress(task.currentAmount.ToString() + "/" + task.amountNeeded.ToString(),
                    needed > 0.0 ? task.currentAmount.getValue() / needed : 1.0);
    setRewardIcon(box, task.rewardType);
    box.setRewardAmount(rewardText(task));
}

void DailyQuestPanelController::offerReward(const QuestBox& box, const Quest& quest)
{
    const QuestTask& task = quest.questTask;
    box.showRunning(true);
    box.setDescription(localizeDescription(task));
    // This runs on each refresh while the reward waits. A visible button means the box is already
    // set up, so offerCollect() is not called again and just the progress bar is kept hidden.
    if (box.collectShown())
    {
        QuestBox::setActive(box.progressBar, false);
        return;
    }
    box.setRewardAmount(rewardText(task));
    box.showProgress(false);
    setRewardIcon(box, task.rewardType);
    // The handler keeps the position, not the quest, so collect() looks up whatever quest stands
    // there at the time of the tap.
    box.offerCollect([this, position = quest.positionInActiveQuests] { collect(position); });
}

void DailyQuestPanelController::setRewardIcon(const QuestBox& box, int rewardType) const
{
    if (const DailyQuestTaskManager* icons = _icons.get())
        box.setRewardIcon(icons->getRewardSprite(rewardType));
}

std::string DailyQuestPanelController::rewardText(const QuestTask& task)
{
    DailyQuestManager* quests = manager();
    // Cash is worked out by the manager from the task, while other kinds show the task's plain
    // amount. Without a manager, cash also falls back to that amount.
    if (task.rewardType == DailyQuestManager::kCashReward && quests)
        return quests->rewardCash(task).ToString();
    return IdleNumber(static_cast<double>(task.amount)).ToString();
}

void DailyQuestPanelController::showStageProgress()
{
    const int done = DailyQuestManager::statics().questFulFilledLastDay;
    if (engine::Image* fill = _stageBar.get())
        fill->setFillAmount(static_cast<float>(done) / static_cast<float>(DailyQuestManager::kQuests));
    if (engine::Text* text = _stageText.get())
        text->setText(std::to_string(done) + "/" + std::to_string(DailyQuestManager::kQuests));
}

void DailyQuestPanelController::showTimeTillReset()
{
    engine::Text* text = _resetText.get();
    if (!text)
        return;
    const int64_t now = engine::DeviceClock::now();
    // Next midnight in ticks: today's day number plus one, times the ticks of a day. For the
    // difference to be right, now and the day numbers must count from the same midnight.
    const int64_t midnight = (LocalDate::dayNumber(now) + 1) * LocalDate::kTicksPerDay;
    text->setText(timeTillResetText((midnight - now) / engine::DeviceClock::kTicksPerSecond));
}

// Takes finished as the index of the day in progress. Leaving the gift slot aside, with finished 3
// and paid 1 the buttons of slots 1 and 2 are enabled unless claimed, slot 0 keeps its button
// state, slot 3 is coloured active and later slots plain. Once paid reaches finished, nothing is
// left to claim and the basher buttons are disabled.
void DailyQuestPanelController::showSlots()
{
    const DailyQuestState& s = DailyQuestManager::statics();
    const int finished = s.daysWithAllQuestsFinished;
    const int paid = s.rewardsCollected;
    for (const Slot& slot : _slots)
    {
        const int i = slot.number;
        const bool collected = claimed(s, i);
        engine::Button* button = slot.button.get();
        if (button && i != DailyQuestManager::kGiftSlot && paid <= i && i < finished)
            button->setInteractable(!collected);
        if (button && i != DailyQuestManager::kGiftSlot && paid >= finished)
            button->setInteractable(false);
        if (button && i == DailyQuestManager::kGiftSlot)
            button->setInteractable(DailyQuestManager::mysteryGiftReady());
        if (engine::Animator* animator = slot.animator.get(); animator && i <= finished)
        {
            // Both animator flags follow finished days, not claims, so isCollected is also set on
            // a slot whose reward still waits.
            animator->setBool("isActive", true);
            if (i < finished)
                animator->setBool("isCollected", true);
        }
        if (auto* image = button ? button->gameObject().getComponent<engine::Image>() : nullptr)
            image->setColor(collected       ? kSlotClaimed
                            : i < finished  ? kSlotCollected
                            : i == finished ? kSlotActive
                                            : kSlotPlain);
    }
}

// A second notice replaces the amount of the first instead of adding to it; the panel stays up
// until its own button hides it.
void DailyQuestPanelController::showBasherNotice(int amount)
{
    QuestBox::setActive(_notice.get(), true);
    if (engine::Text* text = _noticeAmount.get())
        text->setText("x" + std::to_string(amount));
}

// Taps.

void DailyQuestPanelController::collect(int position)
{
    DailyQuestManager* quests = manager();
    const Quest* quest = quests ? quests->questAt(position) : nullptr;
    if (!quest)
        return;
    // Copied before collectReward(), which may change or replace the quest that the pointer refers
    // to.
    const int rewardType = quest->questTask.rewardType;
    if (!quests->collectReward(position))
        return;
    const QuestBox& box = _boxes[static_cast<size_t>(position - 1)];
    box.showRunning(false);
    if (rewardType == DailyQuestManager::kCashReward)
        IRewardCounter::flyTo(IRewardCounter::kCashCounter, 10.0, &gameObject(), box.rewardPosition());
    else if (rewardType == DailyQuestManager::kBossMoneyReward)
        IRewardCounter::flyTo(IRewardCounter::kPremiumCounter, 10.0, &gameObject(), box.rewardPosition());
}

void DailyQuestPanelController::claimBasher(int number)
{
    DailyQuestManager* quests = manager();
    if (!quests || !quests->onBlockadeBasherButtonClicked(number))
        return;
    disableSlot(number);
    showBasherNotice(1);
}

void DailyQuestPanelController::disableSlot(int number)
{
    for (const Slot& slot : _slots)
        if (engine::Button* button = slot.button.get(); button && slot.number == number)
            button->setInteractable(false);
}

void DailyQuestPanelController::claimGift()
{
    DailyQuestManager* quests = manager();
    if (!quests)
        return;
    // An empty list means no gift was handed out, so the slot keeps its state and no panel opens.
    const std::vector<DailyRewardMysteryBoost> gift = quests->getMysteryBoost();
    if (gift.empty())
        return;
    disableSlot(DailyQuestManager::kGiftSlot);
    if (DailyQuestCongratulationsPanelController* panel = _gift.get())
        panel->setCongratulationPanelInfos(gift);
}

void DailyQuestPanelController::jump(int position)
{
    DailyQuestManager* quests = manager();
    if (const Quest* quest = quests ? quests->questAt(position) : nullptr)
        quests->goToQuest(static_cast<int>(quest->questTask.taskType));
}
