#pragma once
// The login calendar of the scene "DailyRewards" (opened by the HUD's "DailyRewardButton"): a track
// of 28 days, one reward per claim. A claim is ready once more than a day has passed since the last
// one; after more than two days without a claim, noticed while the screen is open, the track starts
// again at day 1, and after day 28 too. State lives in plain preferences: "NumberOfRewards" (claims
// in the current run, 0-27), "LastButtonClick" (device-clock ticks of the last claim, as decimal
// text) and "TutorialDailyReward". Elapsed time is the unsigned tick difference, so a clock set back
// before the last claim reads as a very long wait. A claim writes the preferences, the game save and
// the shop state at once, so a kill just after it neither loses nor repeats it.
#include "engine/core/Ref.h"
#include "game/foundation/PanelControllerBase.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine
{
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine

class DailyReward : public PanelControllerBase
{
public:
    static constexpr const char* kSceneName = "DailyRewards";
    static constexpr const char* kNumberOfRewardsKey = "NumberOfRewards";
    static constexpr const char* kLastButtonClickKey = "LastButtonClick";
    static constexpr const char* kTutorialKey = "TutorialDailyReward";
    static constexpr int kDays = 28;
    /// The window, for taps and lookups; the tiles are kTilesPath + "/Day1" ... "/Day28" in it.
    static constexpr const char* kWindowPath = "DailyRewardsCanvas/SafeAreaPanel/DailyRewardsPanel";
    /// The tile grid, the content of the window's scroll view.
    static constexpr const char* kTilesPath = "Scroll View/Viewport/Tiles";
    /// Past this many claims the calendar opens scrolled to the current day's tile.
    static constexpr int kClaimsBeforeScrolling = 7;

    enum class RewardKind
    {
        BossMoney,
        Boost,
        Ticket,
        Chest,
        CardSet
    };

    /// Claims so far, over every run of the track, in the running game; the daily quests read and
    /// reset it.
    static int32_t& dailyRewardCollect();

    /// What a day of the track pays (day 1 to 28; any other day is none of them: BossMoney).
    static RewardKind rewardKindOfDay(int day);
    /// The countdown text of a wait of `seconds`: "1h 02m 03s ".
    static std::string countdownText(float seconds);

    engine::Button* getExitButton() override;
    /// The claim button: pays day NumberOfRewards + 1 and opens its result panel.
    void ButtonClick();
    /// A claim is ready (more than a day since the last); sets the button's text to "Collect" then.
    bool IsButtonReady();
    /// Hides every tile's "Completed" mark and stores NumberOfRewards = 0.
    void resetRewards();
    /// Scrolls the tiles so that `target`'s row comes to the top of the view, as far as the grid reaches.
    void SnapTo(engine::RectTransform& target);
    void CloseBossMoneyPanel();
    void CloseBoostPanel();
    void CloseChestPanel();
    void CloseCardPanel();
    void closeTicketPanel();

    float msToWait = 86400000.f;
    uint64_t lastButtonClick = 0;
    int32_t i = 0;
    int32_t bonus = 0;
    std::string duration;
    /// The per-day amounts: the boss money of a boss-money day, else how many of the day's reward.
    std::array<int32_t, kDays> dayValues;
    /// A tile's text: what the day pays (the boss money, the boost's name or the kind of item).
    std::string dayText(int day) const;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    float elapsedMs() const;
    void grant(int day);
    void showResultPanel(int day);
    void showPanel(const char* name, bool shown);
    void refreshTexts();
    void refreshTiles();
    void setText(const char* path, const std::string& value);
    engine::GameObject* tile(int index) const;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> buttonTime;
    engine::Ref<engine::ScrollRect> scrollRect;
    /// The day tiles in order, Day1 first.
    std::array<engine::Ref<engine::GameObject>, kDays> dailyRewards;
};
