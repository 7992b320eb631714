#pragma once
// The daily quests' part of the quest screen (on its "QuestPanel"): the seven boxes, the day's bar,
// the reset countdown, the track's slots, the basher notice and the mystery gift's panel. It shows
// what the business scene's DailyQuestManager holds, refreshed on a 0.3 s tick and at once after a
// tap, and hands every tap to the manager: it deals, measures and pays nothing itself.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/TickTimer.h"
#include "game/rewards/Quest.h"
#include "game/rewards/QuestBox.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine
{
class Animator;
} // namespace engine

class DailyQuestCongratulationsPanelController;
class DailyQuestManager;
class DailyQuestTaskManager;

class DailyQuestPanelController : public engine::Component
{
public:
    static constexpr int kBoxes = 7;
    /// The gift's panel in the quest screen's window.
    static constexpr const char* kGiftPanelPath = "CongratulationsPanel";

    /// The task's display text.
    static std::string localizeDescription(const QuestTask& task);
    /// "{h}h:{mm}m:{ss}s" below a day, "{d}d:{h}h:{mm}m" from a day on.
    static std::string timeTillResetText(int64_t seconds);

protected:
    /// Takes the screen's parts and binds its buttons.
    void start() override;
    /// Shows the manager's state once it took the opening, then on the tick; from the first showing
    /// on the manager leaves finished quests to this screen.
    void update() override;
    /// The screen is gone: the HUD's mark takes over again.
    void onDestroy() override;

private:
    struct Slot
    {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Animator> animator;
        int number = 0;
    };

    DailyQuestManager* manager();
    void takeParts();
    void takeBox(int position, engine::GameObject& content);
    void takeSlots(engine::GameObject* panel);
    void refresh();
    void showQuest(const Quest& quest);
    void showRunning(const QuestBox& box, const QuestTask& task);
    void offerReward(const QuestBox& box, const Quest& quest);
    void setRewardIcon(const QuestBox& box, int rewardType) const;
    std::string rewardText(const QuestTask& task);
    void showStageProgress();
    void showTimeTillReset();
    void showSlots();
    void showBasherNotice(int amount);

    void collect(int position);
    void claimBasher(int number);
    void disableSlot(int number);
    void claimGift();
    void jump(int position);

    TickTimer _tick{0.3f};
    bool _shownOnce = false;
    engine::Ref<DailyQuestManager> _manager;
    std::array<QuestBox, kBoxes> _boxes;
    std::vector<Slot> _slots;
    engine::Ref<engine::GameObject> _dailyQuests;
    engine::Ref<engine::Image> _stageBar;
    engine::Ref<engine::Text> _stageText;
    engine::Ref<engine::Text> _resetText;
    engine::Ref<engine::GameObject> _notice;
    engine::Ref<engine::Text> _noticeAmount;
    engine::Ref<DailyQuestTaskManager> _icons;
    engine::Ref<DailyQuestCongratulationsPanelController> _gift;
};
