/*
 * Runs a 28-day reward track on which one day can be claimed per waiting period. awake() sets the
 * amounts and binds the buttons, start() loads the last claim's time and the position, and
 * update() compares the clock with them each frame to enable the claim button, show a countdown or
 * return the track to day 1 after too long a pause. ButtonClick() pays the day through the game's
 * services, opens the matching panel and stores the new position. PlayerPrefs holds the position;
 * the member i is a copy of it.
 */
#include "game/rewards/DailyReward.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ProcessState.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/foundation/BoostInfo.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IBoostManager.h"
#include "game/foundation/IChestManager.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/IPosterCardSets.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"
#include "game/rewards/BoostSprites.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace
{
using Kind = DailyReward::RewardKind;

struct TrackDay
{
    Kind kind;
    const char* name = ""; // boost name, chest or card-pack text key
    int factor = 0;        // boost factor, chest or card rarity index
    float seconds = 0.f;   // boost duration
};

// Day 1 is index 0.
const std::array<TrackDay, DailyReward::kDays> kTrack{{
    {Kind::BossMoney},
    {Kind::BossMoney},
    {Kind::Boost, "1h2x", 2, 3600.f},
    {Kind::Ticket},
    {Kind::Chest, "Common Chest", 0},
    {Kind::BossMoney},
    {Kind::Boost, "1h10x", 10, 3600.f},
    {Kind::BossMoney},
    {Kind::CardSet, "Common Card Pack", 0},
    {Kind::BossMoney},
    {Kind::Chest, "Rare Chest", 1},
    {Kind::Boost, "12h2x", 2, 43200.f},
    {Kind::Ticket},
    {Kind::Boost, "12h2x", 2, 43200.f},
    {Kind::BossMoney},
    {Kind::BossMoney},
    {Kind::CardSet, "Rare Card Pack", 1},
    {Kind::BossMoney},
    {Kind::BossMoney},
    {Kind::Chest, "Legendary Chest", 3},
    {Kind::Ticket},
    {Kind::BossMoney},
    {Kind::CardSet, "Epic Card Pack", 2},
    {Kind::BossMoney},
    {Kind::BossMoney},
    {Kind::BossMoney},
    {Kind::BossMoney},
    {Kind::CardSet, "Legendary Card Pack", 3},
}};

// Days count from 1. A day off the track reads as boss money, but that covers the kind alone:
// dayText() and grant() also index dayValues by day - 1 and need a day from 1 to kDays.
const TrackDay& trackDay(int day)
{
    static const TrackDay none{Kind::BossMoney};
    return day >= 1 && day <= DailyReward::kDays ? kTrack[static_cast<size_t>(day - 1)] : none;
}

constexpr const char* kBossMoneyPanel = "BossMoneyPanel";
constexpr const char* kBoostsPanel = "BoostsPanel";
constexpr const char* kTicketPanel = "TicketPanel";
constexpr const char* kChestPanel = "ChestPanel";
constexpr const char* kCardPanel = "CardPanel";
const engine::Color kActiveTile{1.f, 0.85f, 0.3f, 1.f};
const engine::Color kInactiveTile{0.85f, 0.8f, 0.7f, 1.f};
// Chest and card pictures by rarity index (common, rare, epic, legendary).
const std::array<engine::Color, 4> kRarityColors{
    {{0.7f, 0.7f, 0.7f, 1.f}, {0.3f, 0.5f, 0.95f, 1.f}, {0.65f, 0.3f, 0.9f, 1.f}, {1.f, 0.7f, 0.1f, 1.f}}};

/// The stored track position, brought into 0-27 when it is read.
int numberOfRewards()
{
    // Counts the days claimed in this round, so 0 means day 1 comes next and 27 means day 28.
    const int stored = engine::PlayerPrefs::GetInt(DailyReward::kNumberOfRewardsKey, 0);
    if (stored >= 0 && stored < DailyReward::kDays)
        return stored;
    ZylLogger::Warning("DailyRewards: NumberOfRewards " + std::to_string(stored) + " is off the track; day 1 it is");
    // Written back because update() reads the position on each frame; otherwise the warning would
    // repeat each time.
    engine::PlayerPrefs::SetInt(DailyReward::kNumberOfRewardsKey, 0);
    return 0;
}

/// The stored ticks of the last claim; text that is no tick count reads as 0 (never claimed).
uint64_t storedLastClick()
{
    const std::string text = engine::PlayerPrefs::GetString(DailyReward::kLastButtonClickKey, "0");
    try
    {
        size_t used = 0;
        const unsigned long long ticks = std::stoull(text, &used);
        // Trailing text makes the value invalid: for "123abc" std::stoull stops after 3
        // characters, used is 3 and the size 6, so it reads as 0.
        if (used == text.size())
            return ticks;
    }
    catch (const std::exception&)
    {
    }
    ZylLogger::Warning("DailyRewards: LastButtonClick \"" + text + "\" is no tick count; read as never claimed");
    return 0;
}
} // namespace

// Returned by reference so that ButtonClick() can count up in place. The count lives in process
// state and is not written to PlayerPrefs.
int32_t& DailyReward::dailyRewardCollect()
{
    struct Claims
    {
        int32_t count = 0;
    };
    return engine::processState<Claims>().count;
}

DailyReward::RewardKind DailyReward::rewardKindOfDay(int day)
{
    return trackDay(day).kind;
}

// 5025.9 s becomes 5025, which gives 1 hour, 1425 s over for 23 minutes, and 45 seconds. Negative
// time shows as zeros; hours are not turned into days, so 90000 s reads 25h.
std::string DailyReward::countdownText(float seconds)
{
    // Whole seconds left, split once: the seconds figure stays 0-59.
    const int whole = std::max(0, static_cast<int>(seconds));
    char text[64];
    std::snprintf(text, sizeof text, "%dh %02dm %02ds ", whole / 3600, whole % 3600 / 60, whole % 60);
    return text;
}

engine::Button* DailyReward::getExitButton()
{
    engine::GameObject* close = gameObject().findChild("Close_Button");
    return close ? close->getComponent<engine::Button>() : nullptr;
}

std::string DailyReward::dayText(int day) const
{
    const TrackDay& reward = trackDay(day);
    switch (reward.kind)
    {
    case Kind::Boost:
        return reward.name;
    case Kind::Ticket:
        return "Ticket";
    case Kind::Chest:
        return "Chest";
    case Kind::CardSet:
        return "Cards";
    case Kind::BossMoney:
        break;
    }
    return std::to_string(dayValues[static_cast<size_t>(day - 1)]);
}

// dayValues has to be filled before start() runs, because the tile labels written there read it.
void DailyReward::awake()
{
    // Boss-money days pay 10; a ticket, chest or card-set day pays one of them.
    for (int day = 1; day <= kDays; ++day)
        dayValues[static_cast<size_t>(day - 1)] = trackDay(day).kind == Kind::BossMoney ? 10 : 1;
    PanelControllerBase::awake();
    engine::GameObject* claim = gameObject().findChild("ClaimButton");
    button = claim ? claim->getComponent<engine::Button>() : nullptr;
    engine::GameObject* time = claim ? claim->findChild("ButtonTime") : nullptr;
    buttonTime = time ? time->getComponent<engine::Text>() : nullptr;
    engine::GameObject* tiles = gameObject().findChild(kTilesPath);
    for (int index = 0; index < kDays; ++index)
        dailyRewards[static_cast<size_t>(index)] =
            tiles ? tiles->findChild("Day" + std::to_string(index + 1)) : nullptr;
    if (engine::GameObject* view = gameObject().findChild("Scroll View"))
        scrollRect = view->getComponent<engine::ScrollRect>();
    if (engine::Button* exit = exitButton.get())
        bindExitClick(*exit);
    if (button)
        bindClick(*button, [this] { ButtonClick(); });
    // Pairs each result panel with the method that hides it. The handlers copy the member pointer,
    // since this table ends with awake().
    const std::pair<const char*, void (DailyReward::*)()> closers[] = {
        {kBossMoneyPanel, &DailyReward::CloseBossMoneyPanel},
        {kBoostsPanel, &DailyReward::CloseBoostPanel},
        {kTicketPanel, &DailyReward::closeTicketPanel},
        {kChestPanel, &DailyReward::CloseChestPanel},
        {kCardPanel, &DailyReward::CloseCardPanel}};
    for (const auto& [panel, close] : closers)
        if (engine::GameObject* object = gameObject().findChild(panel))
            if (engine::GameObject* closeButton = object->findChild("CloseButton"))
                if (auto* b = closeButton->getComponent<engine::Button>())
                    bindClick(*b, [this, close] { (this->*close)(); });
}

void DailyReward::start()
{
    if (!engine::PlayerPrefs::HasKey(kLastButtonClickKey))
        engine::PlayerPrefs::SetString(kLastButtonClickKey, "0");
    for (int day = 1; day <= kDays; ++day)
        if (engine::GameObject* t = tile(day - 1))
            if (engine::GameObject* amount = t->findChild("AmountText"))
                if (auto* text = amount->getComponent<engine::Text>())
                    text->setText(dayText(day));
    // Has to be loaded before IsButtonReady() below, which measures from it.
    lastButtonClick = storedLastClick();
    i = numberOfRewards();
    if (i > kClaimsBeforeScrolling)
        if (engine::GameObject* current = tile(i))
            if (auto* rect = current->getComponent<engine::RectTransform>())
                SnapTo(*rect);
    if (button && !IsButtonReady())
        button->setInteractable(false);
}

// Subtracts in whole 64-bit ticks, 10,000 to the millisecond, and converts to float last: a float
// has 24 significant bits and could not hold large tick counts exactly.
float DailyReward::elapsedMs() const
{
    const uint64_t now = static_cast<uint64_t>(engine::DeviceClock::now());
    return static_cast<float>((now - lastButtonClick) / 10000ULL);
}

// Does more than test: when ready, it also puts the collect text on the button. The moment at
// which exactly msToWait has passed still counts as waiting, since a remainder of 0 returns false.
bool DailyReward::IsButtonReady()
{
    if ((msToWait - elapsedMs()) / 1000.f >= 0.f)
        return false;
    if (buttonTime)
        buttonTime->setText(ScriptTexts::Localize("Collect"));
    return true;
}

void DailyReward::update()
{
    // To keep the streak, the next claim has to come between one and two waiting periods after the
    // last. If the wait were 24 h, a claim after 30 h would go on and 49 h would start over from
    // day 1. The test for a position other than 0 keeps a finished reset from running and saving
    // again on each frame.
    if ((2.f * msToWait - elapsedMs()) / 1000.f < 0.f && numberOfRewards() != 0)
        resetRewards();
    i = numberOfRewards();
    refreshTexts();
    refreshTiles();
    if (!button || button->interactable())
        return;
    if (IsButtonReady())
        button->setInteractable(true);
    else if (buttonTime)
        buttonTime->setText(countdownText((msToWait - elapsedMs()) / 1000.f));
}

// bonus and duration keep the values of the last grant() that set them, and since this runs each
// frame, a result panel shows them without being filled when it opens.
void DailyReward::refreshTexts()
{
    setText("Day", "Day " + std::to_string(i + 1)); // the day a claim pays now
    setText("BossMoneyPanel/BonusText", std::to_string(bonus));
    setText("BossMoneyPanel/BossMoneyReceived", std::to_string(bonus));
    setText("TicketPanel/BonusText", std::to_string(bonus));
    setText("BoostsPanel/DurationText", duration);
}

// With i at 2, Day1 and Day2 are marked completed and Day3 is highlighted. Marks are just switched
// on here; resetRewards() switches them off.
void DailyReward::refreshTiles()
{
    for (int index = 0; index < kDays; ++index)
    {
        engine::GameObject* t = tile(index);
        if (!t)
            continue;
        if (engine::GameObject* completed = t->findChild("Completed"); completed && index < i)
            completed->setActive(true);
        if (auto* image = t->getComponent<engine::Image>())
            image->setColor(index == i ? kActiveTile : kInactiveTile);
    }
}

// Leaves lastButtonClick alone, so the claim button stays ready and pays day 1 next. Saving at
// once keeps the stored position in step with the tiles.
void DailyReward::resetRewards()
{
    for (int index = 0; index < kDays; ++index)
        if (engine::GameObject* t = tile(index))
            if (engine::GameObject* completed = t->findChild("Completed"))
                completed->setActive(false);
    engine::PlayerPrefs::SetInt(kNumberOfRewardsKey, 0);
    engine::PlayerPrefs::Save();
    i = 0;
}

void DailyReward::SnapTo(engine::RectTransform& target)
{
    if (engine::ScrollRect* scroll = scrollRect.get())
        scroll->snapTo(target);
}

void DailyReward::ButtonClick()
{
    if (!IsButtonReady())
        return; // a second tap before the button's state caught up
    if (!engine::PlayerPrefs::HasKey(kTutorialKey))
    {
        Service<IEventTrackingBase>::get().startTutorialEventRequest(TutorialStep::DailyRewardCollected, "A1");
        engine::PlayerPrefs::SetInt(kTutorialKey, 1);
    }
    // The claim time is taken and the button disabled before anything is paid, so a further tap
    // fails IsButtonReady() until the wait is over.
    lastButtonClick = static_cast<uint64_t>(engine::DeviceClock::now());
    engine::PlayerPrefs::SetString(kLastButtonClickKey, std::to_string(lastButtonClick));
    if (button)
        button->setInteractable(false);
    const int day = numberOfRewards() + 1;
    grant(day);
    showResultPanel(day);
    ++dailyRewardCollect();
    // Day 27 stores 27, so day 28 comes next; day 28 exceeds kDays - 1 and stores 0, which starts
    // the track over.
    engine::PlayerPrefs::SetInt(kNumberOfRewardsKey, day > kDays - 1 ? 0 : day);
    engine::PlayerPrefs::Save();
    // Saved after the payment, so that the save can include the reward. Shop items have a save
    // call of their own, on the same manager that receives the tickets in grant().
    Service<ISaveLoadManager>::get().Save(true, false);
    Service<IShopItemsManager>::get().SaveShopItemsToJSON();
    i = numberOfRewards();
}

void DailyReward::grant(int day)
{
    const TrackDay& reward = trackDay(day);
    const int32_t value = dayValues[static_cast<size_t>(day - 1)];
    bonus = value;
    switch (reward.kind)
    {
    case Kind::BossMoney:
        GameManager::addSuperCash(IdleNumber(static_cast<double>(value)));
        break;
    case Kind::Boost:
        Service<IBoostManager>::get().addBoostToList(BoostInfo(reward.name, 1, reward.factor, reward.seconds));
        duration = reward.name;
        break;
    case Kind::Ticket:
        Service<IShopItemsManager>::get().addRevolverTickets(1);
        break;
    case Kind::Chest:
        // The track uses rarities 0, 1 and 3. The last branch takes anything that is not 0 or 1,
        // so a chest day with rarity 2 would also pay a legendary chest.
        if (reward.factor == 0)
            Service<IChestManager>::get().addCommonChest();
        else if (reward.factor == 1)
            Service<IChestManager>::get().addRareChest();
        else
        {
            Service<IChestManager>::get().addLegendaryChest();
            duration = ScriptTexts::Localize(reward.name);
        }
        break;
    case Kind::CardSet:
        // The number is cast straight to the enum, so CardSetRarity has to keep the track's order
        // of common, rare, epic, legendary from 0 to 3.
        Service<IPosterCardSets>::get().addNewPosterCardSet(static_cast<CardSetRarity>(reward.factor));
        break;
    }
}

// Sets all five panels, so one left open from an earlier claim closes when another kind is paid.
void DailyReward::showResultPanel(int day)
{
    const TrackDay& reward = trackDay(day);
    showPanel(kBossMoneyPanel, reward.kind == Kind::BossMoney);
    showPanel(kBoostsPanel, reward.kind == Kind::Boost);
    showPanel(kTicketPanel, reward.kind == Kind::Ticket);
    showPanel(kChestPanel, reward.kind == Kind::Chest);
    showPanel(kCardPanel, reward.kind == Kind::CardSet);
    const char* iconPath = reward.kind == Kind::Boost   ? "BoostsPanel/BoostIcon"
                           : reward.kind == Kind::Chest ? "ChestPanel/ChestIcon"
                                                        : "CardPanel/CardIcon";
    engine::GameObject* iconObject = gameObject().findChild(iconPath);
    auto* icon = iconObject ? iconObject->getComponent<engine::Image>() : nullptr;
    if (reward.kind == Kind::Boost && icon)
        icon->setSprite(BoostSprites::getSprite(reward.factor));
    else if ((reward.kind == Kind::Chest || reward.kind == Kind::CardSet) && icon)
    {
        icon->setColor(kRarityColors[static_cast<size_t>(reward.factor)]);
        setText(reward.kind == Kind::Chest ? "ChestPanel/ChestText" : "CardPanel/CardText",
                ScriptTexts::Localize(reward.name));
    }
    if (GameManager::statics().soundOn)
        if (engine::GameObject* sound = gameObject().findChild("winnning"))
            if (auto* source = sound->getComponent<engine::AudioSource>())
                source->play();
}

void DailyReward::showPanel(const char* name, bool shown)
{
    if (engine::GameObject* panel = gameObject().findChild(name))
        panel->setActive(shown);
}

void DailyReward::CloseBossMoneyPanel()
{
    showPanel(kBossMoneyPanel, false);
}
void DailyReward::CloseBoostPanel()
{
    showPanel(kBoostsPanel, false);
}
void DailyReward::CloseChestPanel()
{
    showPanel(kChestPanel, false);
}
void DailyReward::CloseCardPanel()
{
    showPanel(kCardPanel, false);
}
void DailyReward::closeTicketPanel()
{
    showPanel(kTicketPanel, false);
}

// A missing object or text is passed over without a message, so a mistyped path shows up as text
// that does not change.
void DailyReward::setText(const char* path, const std::string& value)
{
    if (engine::GameObject* object = gameObject().findChild(path))
        if (auto* text = object->getComponent<engine::Text>())
            text->setText(value);
}

// Gives null for an index off the track as well as for a tile that was not found, so callers need
// just one test.
engine::GameObject* DailyReward::tile(int index) const
{
    return index >= 0 && index < kDays ? dailyRewards[static_cast<size_t>(index)].get() : nullptr;
}
