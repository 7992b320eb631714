// DailyQuestManager's part of the quest screen: the seven daily boxes, the day's bar, the reset
// countdown, the track's slots, the basher notice and the jumps to where a task is done.
#include "engine/anim/Animator.h"
#include "engine/core/ChildLookup.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/IStartDialog.h"
#include "game/foundation/IdleCashProgressController.h"
#include "game/foundation/LocalDate.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/Service.h"
#include "game/rewards/DailyQuestManager.h"
#include "game/rewards/DailyQuestTaskManager.h"
#include "game/rewards/QuestManager.h"
#include "game/rewards/QuestPanelController.h"
#include "game/simulation/IdleManager.h"
#include "game/widgets/ChildText.h"

#include <algorithm>
#include <cstdio>

namespace
{
using T = TaskType;

// Draws the daily quests on the quest screen and wires its buttons. The opening looks up the panel
// and boxes, takes the idle cash, has the quests dealt or shown, wires the track slots and then
// refreshes the bar, the countdown and the slots. Per quest, showQuest chooses between a running
// box, an offered reward and a hidden one; taps lead back to collectReward, goToQuest and the slot
// claims. questSceneOpen gates the drawing of the boxes: the opening raises it and refreshScreen
// drops it once the quest scene is gone. Later refreshes reuse the objects found at the opening.
bool questSceneLoaded()
{
    return SceneChangeManager::IsSceneLoaded(QuestPanelController::kSceneName);
}

size_t loadedScenes()
{
    engine::SceneManager& scenes = engine::SceneManager::instance();
    size_t n = 0;
    // The manager can list a scene that is not loaded, so sceneCount() alone would not do for the
    // check in refreshScreen.
    for (size_t i = 0; i < scenes.sceneCount(); ++i)
        n += scenes.sceneAt(i)->isLoaded() ? 1 : 0;
    return n;
}

const engine::Color kSlotPlain{0.7f, 0.7f, 0.7f, 1.f};
const engine::Color kSlotActive{1.f, 0.85f, 0.3f, 1.f};
const engine::Color kSlotCollected{0.3f, 0.7f, 0.35f, 1.f};
const engine::Color kSlotClaimed{0.15f, 0.4f, 0.2f, 1.f};
} // namespace

// Matches the description by its exact text; one that matches nothing gives an empty string.
// SpendDiamonds is handled ahead of the table because its text is joined from two translations,
// and UseManagerBoost is the one entry whose translation key differs from its description.
std::string DailyQuestManager::localizeDescription(const QuestTask& task)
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
    return {};
}

// Splits whole seconds by division and remainder. From a full day on, days replace the seconds:
// 3725 gives "1h:02m:05s" and 90061 gives "1d:1h:01m".
std::string DailyQuestManager::timeTillResetText(int64_t seconds)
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

// Opening.

void DailyQuestManager::openQuestScene()
{
    // The order matters: this call finds _dailyQuests, initButtons searches below it for the
    // slots, and refreshScreen needs both the panel and the filled slot list.
    initializeQuestScene();
    initButtons();
    questSceneOpen = true;
    refreshScreen();
}

void DailyQuestManager::initializeQuestScene()
{
    engine::GameObject* panel = engine::GameObject::find(QuestManager::kQuestPanel);
    _questPanel = panel;
    _dailyQuests = panel ? panel->findChild(kDailyQuestsPath) : nullptr;
    engine::GameObject* content = _dailyQuests ? _dailyQuests->findChild("Scroll View/Viewport/Content") : nullptr;
    for (int position = 1; content && position <= kQuests; ++position)
        takeBox(position, *content);
    GameManager* game = GameManager::find();
    IdleCashProgressController* idleCash = IdleCashProgressController::GetInstance();
    // Taken before initializeQuests below, because the boxes it shows price their cash rewards
    // from this value. It is 0 when the game manager or the progress controller is absent.
    currentIdleCash =
        IdleNumber(game && idleCash ? idleCash->getTotalIdleCashForLocation(game->getCurrentLocation()) : 0.0);
    if (engine::GameObject* close = _dailyQuests ? _dailyQuests->findChild("BlockadeBasherCongrats/Button") : nullptr)
        if (auto* button = close->getComponent<engine::Button>())
        {
            // Every opening adds the listener again, so the old one goes first; otherwise they
            // would pile up on a button that lives on.
            button->onClick.removeAllListeners();
            button->onClick.addListener(
                [this]
                {
                    if (engine::GameObject* notice =
                            _dailyQuests ? _dailyQuests->findChild("BlockadeBasherCongrats") : nullptr)
                        notice->setActive(false);
                });
        }
    // Has to be true before the quests are initialized, since showQuest draws nothing while it is
    // false.
    questSceneOpen = true;
    initializeQuests();
}

void DailyQuestManager::takeBox(int position, engine::GameObject& content)
{
    QuestBox& box = _boxes[static_cast<size_t>(position - 1)];
    // The box names run one ahead of the positions: position 1 takes ContentBox02 and position 7
    // takes ContentBox08.
    box.take(content.findChild("ContentBox0" + std::to_string(position + 1)));
    box.hideCollect();
    // A tap on the running box jumps to where its task is done.
    engine::GameObject* running = box.running.get();
    if (auto* jump = running ? running->getComponent<engine::Button>() : nullptr)
    {
        jump->onClick.removeAllListeners();
        jump->onClick.addListener(
            [this, position]
            {
                // Looked up at the tap rather than captured, so the jump follows the quest that
                // holds the position by then; with none there, the tap does nothing.
                if (const Quest* quest = questAt(position))
                    goToQuest(static_cast<int>(quest->questTask.taskType));
            });
    }
}

// Boxes.

std::string DailyQuestManager::rewardText(const QuestTask& task) const
{
    // Type 1 stores seconds of idle time, so the text shows the cash they are worth; for other
    // types the amount itself is the reward.
    return task.rewardType == 1 ? rewardCash(task).ToString() : IdleNumber(static_cast<double>(task.amount)).ToString();
}

// Three states lead to different boxes: unfinished quests show progress, finished ones offer their
// reward, and collected ones have the running box hidden again after the update.
void DailyQuestManager::showQuest(const Quest& quest)
{
    if (!questSceneOpen)
        return;
    // Positions 1 to 7 map to the indexes 0 to 6. There is no range check, so the quest must
    // already hold a valid position.
    const QuestBox& box = _boxes[static_cast<size_t>(quest.positionInActiveQuests - 1)];
    if (!quest.questTask.fulfilled || quest.rewardCollected)
        updateThisContentBox(box, quest.questTask);
    else
        offerReward(quest);
    if (quest.rewardCollected)
        box.showRunning(false);
}

void DailyQuestManager::updateThisContentBox(const QuestBox& box, const QuestTask& task)
{
    // The filler has no progress worth showing, so its running part is hidden and the rest of the
    // box is left alone.
    if (task.specialIndicator == kFillerIndicator)
    {
        box.showRunning(false);
        return;
    }
    box.showRunning(true);
    QuestBox::setActive(box.progressBar, true);
    box.setDescription(localizeDescription(task));
    // A target of zero or less counts as a full bar, which also avoids a division by zero; 3 of 12
    // gives 0.25.
    const double needed = task.amountNeeded.getValue();
    box.setProgress(task.currentAmount.ToString() + "/" + task.amountNeeded.ToString(),
                    needed > 0.0 ? task.currentAmount.getValue() / needed : 1.0);
    setRewardIcon(box, task.rewardType);
    box.setRewardAmount(rewardText(task));
}

void DailyQuestManager::setRewardIcon(const QuestBox& box, int rewardType) const
{
    // Without the panel or its task manager the icon stays as it was.
    if (DailyQuestTaskManager* tasks = _questPanel ? _questPanel->getComponent<DailyQuestTaskManager>() : nullptr)
        box.setRewardIcon(tasks->getRewardSprite(rewardType));
}

void DailyQuestManager::offerReward(const Quest& quest)
{
    const QuestBox& box = _boxes[static_cast<size_t>(quest.positionInActiveQuests - 1)];
    const QuestTask& task = quest.questTask;
    box.setDescription(localizeDescription(task));
    // When the collect button is already up, a repeated call only keeps the progress bar hidden
    // and leaves the button and its listener as they are.
    if (box.collectShown())
    {
        QuestBox::setActive(box.progressBar, false);
        return;
    }
    box.setRewardAmount(rewardText(task));
    box.showProgress(false);
    setRewardIcon(box, task.rewardType);
    // The listener holds the position, not the quest: the reference may no longer be valid when
    // the player taps. collectReward finds the quest again and decides whether anything is paid.
    const int position = quest.positionInActiveQuests;
    box.offerCollect([this, position] { collectReward(position); });
}

// The bar, the countdown and the track.

void DailyQuestManager::refreshScreen()
{
    // The quest screen lies on top of another scene, so one loaded scene or fewer means it is not
    // up. Clearing the flag here also stops showQuest from drawing into its boxes.
    if (loadedScenes() <= 1 || !questSceneLoaded() || !_dailyQuests)
    {
        questSceneOpen = false;
        return;
    }
    setQuestStageProgress();
    QuestBox::setActive(_dailyQuests->findChild("Scroll View"), true);
    QuestBox::setActive(_dailyQuests->findChild("BottomBar"), true);
    setTimeTillReset();
    activateRewardItems();
}

void DailyQuestManager::setQuestStageProgress()
{
    const int done = statics().questFulFilledLastDay;
    if (auto* fill = engine::componentAt<engine::Image>(_dailyQuests.get(), "BottomBar/QuestStageProgressBar"))
    {
        // Both sides are cast because integer division would leave the bar at 0 until the seventh
        // quest; 3 of 7 fills about 0.43.
        fill->setFillAmount(static_cast<float>(done) / static_cast<float>(kQuests));
        setChildText(fill->gameObject(), "Text", std::to_string(done) + "/" + std::to_string(kQuests));
    }
}

void DailyQuestManager::setTimeTillReset()
{
    const int64_t now = engine::DeviceClock::now();
    // The start of the next local day, in ticks: today's day number plus one, times the ticks of a
    // day. The difference to now is cut down to whole seconds.
    const int64_t midnight = (LocalDate::dayNumber(now) + 1) * LocalDate::kTicksPerDay;
    const int64_t seconds = (midnight - now) / engine::DeviceClock::kTicksPerSecond;
    if (engine::GameObject* dailyQuests = _dailyQuests.get())
        setChildText(*dailyQuests, "BottomBar/DailyResetNumberText", timeTillResetText(seconds));
}

void DailyQuestManager::initButtons()
{
    // Emptied first so that a second opening does not keep the slots of the previous one.
    rewardItems.clear();
    engine::GameObject* panel = _dailyQuests ? _dailyQuests->findChild("BottomBar/RewardsPanel") : nullptr;
    if (!panel)
        return;
    for (const auto& child : panel->children())
    {
        Slot slot{child->getComponent<engine::Button>(), child->getComponent<engine::Animator>(), 0};
        try
        {
            // The child's name is its slot number. std::stoi throws on a name that does not start
            // with a number, or on one too large, and such a child is skipped as not being a slot.
            slot.number = std::stoi(child->name());
        }
        catch (const std::exception&)
        {
            continue;
        }
        if (engine::Button* button = slot.button.get())
        {
            button->onClick.removeAllListeners();
            // The gift has its own claim; the other slots share one and pass their number, copied
            // into the listener because slot ends with this loop pass.
            if (slot.number == kGiftSlot)
                button->onClick.addListener([this] { getMysteryBoost(); });
            else
                button->onClick.addListener([this, n = slot.number] { onBlockadeBasherButtonClicked(n); });
        }
        rewardItems.push_back(slot);
    }
}

// Compares each slot number with the finished days and the claimed count. With 3 days finished, 1
// claimed and daysCollected holding 0, slot 0 gets the claimed colour, slots 1 and 2 can be
// tapped, slot 3 is marked active and slots 4 to 6 stay plain.
void DailyQuestManager::activateRewardItems()
{
    const DailyQuestState& s = statics();
    const int finished = s.daysWithAllQuestsFinished;
    const int claimed = s.rewardsCollected;
    for (const Slot& slot : rewardItems)
    {
        const int i = slot.number;
        const bool collected = std::find(s.daysCollected.begin(), s.daysCollected.end(), i) != s.daysCollected.end();
        engine::Button* button = slot.button.get();
        // The same window as the claim itself, from the claimed count up to but not including the
        // finished days; within it a slot already in daysCollected is switched off.
        if (button && i != kGiftSlot && claimed <= i && i < finished)
            button->setInteractable(!collected);
        // Nothing is left to claim once the claimed count reaches the finished days, so all basher
        // slots are switched off.
        if (button && i != kGiftSlot && claimed >= finished)
            button->setInteractable(false);
        if (button && i == kGiftSlot)
            button->setInteractable(mysteryGiftReady());
        // The slot equal to the finished days becomes active but not collected; the ones below it
        // get both flags.
        if (engine::Animator* animator = slot.animator.get(); animator && i <= finished)
        {
            animator->setBool("isActive", true);
            if (i < finished)
                animator->setBool("isCollected", true);
        }
        // The first match wins, so a claimed slot keeps its own colour although its number is also
        // below the finished days.
        if (auto* image = button ? button->gameObject().getComponent<engine::Image>() : nullptr)
            image->setColor(collected       ? kSlotClaimed
                            : i < finished  ? kSlotCollected
                            : i == finished ? kSlotActive
                                            : kSlotPlain);
    }
}

void DailyQuestManager::initBasherCongratsPanel(int amount)
{
    engine::GameObject* notice = _dailyQuests ? _dailyQuests->findChild("BlockadeBasherCongrats") : nullptr;
    // Only the notice is skipped when its object is absent; payBasherFlag goes on to pay.
    if (!notice)
        return;
    notice->setActive(true);
    setChildText(*notice, "Amount", "x" + std::to_string(amount));
}

void DailyQuestManager::payBasherFlag()
{
    // The stored key is the debt itself: present means bashers are owed, absent means there is
    // nothing to do.
    if (!engine::PlayerPrefs::HasKey(kBasherFlagKey))
        return;
    // A negative stored number counts as 0, so the payment cannot take bashers away.
    const int bashers = std::max(engine::PlayerPrefs::GetInt(kBasherFlagKey, 0), 0);
    initBasherCongratsPanel(bashers);
    Service<IShopItemsManager>::get().addBlockadeBasher(bashers);
    // Deleting the key along with the payment keeps the next opening from paying the same bashers
    // again. Both stores are then written, the shop items with the new bashers and the preferences
    // without the key.
    engine::PlayerPrefs::DeleteKey(kBasherFlagKey);
    Service<IShopItemsManager>::get().SaveShopItemsToJSON();
    engine::PlayerPrefs::Save();
}

void DailyQuestManager::showExclamationMark(bool shown) const
{
    // The mark may be gone or never found, in which case the call does nothing.
    if (engine::GameObject* mark = exclamationMark.get())
        mark->setActive(shown);
}

// Jumps.

void DailyQuestManager::goToQuest(int taskType)
{
    const T type = static_cast<T>(taskType);
    // Type 9 or 24 ends here, as does a card pack task. suppress() stands last so that it is asked
    // only for types that can jump.
    if (taskType < 10 || taskType > 23 || type == T::SPECIAL_OPEN_CARDPACK || DoubleClickSuppressor::suppress())
        return;
    SceneChangeManager* scenes = SceneChangeManager::find();
    if (!scenes)
        return;
    const char* target = nullptr;
    switch (type)
    {
    case T::SPECIAL_BOOST_PRODUCTION:
        // As the boost button opens it: with the scene's idle manager as its argument.
        scenes->UnloadScene();
        // The boost dialog takes the idle manager as its argument, so without one the routine is
        // not started, although the unload has already been asked for.
        if (IdleManager* idle = IdleManager::find())
            startRoutine(
                scenes->LoadSceneAndStartDialog<IStartDialog<engine::Ref<IdleManager>>, engine::Ref<IdleManager>>(
                    IdleManager::kBoostScene, engine::Ref<IdleManager>(idle)));
        return;
    case T::SPECIAL_BUY_FOR_GEMS:
        target = "ShopScene";
        break;
    case T::SPECIAL_OPEN_CHESTS:
        target = "ChestInventory";
        break;
    case T::SPECIAL_COLLECT_DAILY_REWARD:
        target = "DailyRewards";
        break;
    case T::SPECIAL_CRAFT_OUTFIT:
        target = "CardCraftScene";
        break;
    case T::SPECIAL_FORGE_MATERIAL:
        target = "ForgeScene";
        break;
    case T::SPECIAL_COLORIZE_OUTFIT:
    case T::SPECIAL_UPGRADE_OUTFIT:
        target = "PosterScene";
        break;
    default:
        // The remaining types in the range have no scene of their own: the unload is all that
        // happens, and returning here keeps the null target from reaching the call below.
        scenes->UnloadScene();
        return;
    }
    scenes->ReplaceAdditiveScene(target);
}
