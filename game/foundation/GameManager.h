#pragma once
// The player's economic state: the spendable cash of each city, boss money, the active business
// scene, the per-scene records and the all-time boosts. One GameManager sits on the object
// "Scripts" of each full scene; its city cash and scene records belong to that scene (the save
// system fills them on load, see setCashMoney and SetSceneInfos), the rest is process-wide
// (statics()). Every change of cash through addCashMoney and the spends is broadcast as "CMCH"
// with the current-cash value (an IdleNumber).
#include "engine/core/Component.h"
#include "game/foundation/BossMoneyPurchase.h"
#include "game/foundation/GameManagerState.h"
#include "game/foundation/IdleNumber.h"
#include "game/foundation/SceneInfo.h"

#include <deque>
#include <limits>
#include <map>
#include <string>

class GameManager : public engine::Component
{
public:
    enum class Location : int
    {
        Location1 = 1, // New York
        Location2 = 2, // Chicago
        Location3 = 3, // Hollywood
        Location4 = 4, // Las Vegas
        UnknownLocation = 5
    };
    /// References to records stay valid while records are added.
    using SceneInfoList = std::deque<SceneInfo>;

    static constexpr const char* kCashChangedEvent = "CMCH";
    /// Broadcast with the new balance (an int) after every change of boss money; no listener needed.
    static constexpr const char* kBossMoneyChangedEvent = "BossMoneyChanged";
    static constexpr const char* kScriptsObject = "Scripts";
    static constexpr const char* kOneTimeOfferScene = "OneTimeOffer";
    static constexpr const char* kNotEnoughBossMoney = "Not enough CashMoney";
    static constexpr double kMaxCash = std::numeric_limits<double>::max();

    /// The GameManager on the active object "Scripts", or nullptr.
    static GameManager* find();
    static GameManagerState& statics();

    // Process-wide operations.
    static Location getLocation(const std::string& sceneId);
    static int getBossMoney();
    /// The balance grows by the amount rounded to the nearest integer, halves to even.
    static void addBossMoney(const IdleNumber& amount);
    static void addSuperCash(const IdleNumber& amount) { addBossMoney(amount); }
    /// Spends the amount rounded (halves to even); throws InvalidOperation("Not enough CashMoney")
    /// and changes nothing when the balance is below it. A tracked spend is reported and may open
    /// the one-time offer once.
    static void removeBossMoney(const IdleNumber& amount, BossMoneyPurchase kind, bool track);
    static bool hasEnoughBossMoneyToRemove(const IdleNumber& amount);
    static void sentBossMoneyPurchaseEvents(int amount, BossMoneyPurchase kind);
    static void setRecentlySpentDiamonds(const IdleNumber& amount) { statics().recentlySpentDiamonds = amount; }
    static void setDailyQuestDate(int64_t dayTicks) { statics().dailyQuestDate = dayTicks; }
    static void setAllTimeCashBoost(bool on) { statics().allTimeCashBoost = on; }
    static void setAllTimeIdleCashBoost(bool on) { statics().allTimeIdleCashBoost = on; }
    static bool getAllTimeCashBoost() { return statics().allTimeCashBoost; }
    static bool getAllTimeIdleCashBoost() { return statics().allTimeIdleCashBoost; }
    static int getWelcomeBackBoostCounter() { return statics().welcomeBackBoostCouner; }
    /// 0 or less resets the counter, a positive n adds n.
    static void setOrAddWelcomeBackBoostCounter(int n);

    // Active scene and cash.
    const std::string& getActiveSceneId() const { return statics().activeSceneId; }
    /// Stores the id and makes the cash of its city the current-cash value.
    void setActiveSceneId(const std::string& id);
    Location getCurrentLocation() const { return getLocation(getActiveSceneId()); }
    IdleNumber getCashMoney(Location city);
    IdleNumber getCashMoney() const { return statics().cashMoney; }
    /// Replaces a city's cash without a broadcast (the save system's load).
    void setCashMoney(Location city, const IdleNumber& amount);
    /// Adds to the current city's cash; `announce` false leaves out the "CMCH" broadcast (a payment
    /// in coins announces once, with its last coin).
    void addCashMoney(const IdleNumber& amount, bool announce = true);
    void removeCashMoney(const IdleNumber& amount) { removeCashMoneyInLocation(amount, getCurrentLocation()); }
    /// Spends when the cash covers the amount, or pays all when both print alike; otherwise keeps
    /// the cash. The current-cash value stays that of the open city, also when another city pays.
    /// Broadcasts in every case; callers test hasEnough... first.
    void removeCashMoneyInLocation(const IdleNumber& amount, Location city);
    bool hasEnoughCashMoneyToRemove(const IdleNumber& needed);
    bool hasEnoughCashMoneyInLocationToRemove(const IdleNumber& needed, Location city);
    static bool isEnoughMoneyToRemove(const IdleNumber& needed, const IdleNumber& available);
    /// The active city's cash becomes the largest finite double; no broadcast.
    void setCashToMaxValue();

    // Scene records.
    SceneInfo* getSceneInfo(const std::string& sceneId, bool createIfNotAvailable);
    bool isSceneAvailable(const std::string& sceneId) { return getSceneInfo(sceneId, false) != nullptr; }
    /// Refreshes the open business scene's record first; the list itself, not a copy.
    SceneInfoList& getSceneInfos();
    template <class List> void SetSceneInfos(const List& records)
    {
        _sceneInfosceneInfos.assign(records.begin(), records.end());
    }
    /// Refreshes the record (or, when null, the open business scene's one) from the live scene.
    void updateCurrentSceneInfo(SceneInfo* record);
    IdleNumber getIdleCashOverAllScenes(Location city);
    IdleNumber getTotalIdleCashOfCurrentLocation() { return getIdleCashOverAllScenes(getCurrentLocation()); }
    IdleNumber getIdleCashForSceneId(const std::string& sceneId);
    void updateIdleCashValuesForSceneIds(const std::map<std::string, double>& idleCashBySceneId);

    // Quest counters.
    void setCurrentlyEarnedCash(const IdleNumber& amount);
    IdleNumber getRecentlyEarnedCash() const { return statics().receneltyEarnedCashMoney; }
    IdleNumber getRecentlySpentDiamonds() const { return statics().recentlySpentDiamonds; }
    void resetRecentlySpentDiamonds() { statics().recentlySpentDiamonds = IdleNumber(0.0); }
    int64_t getDailyQuestDate() const { return statics().dailyQuestDate; }

    void PauseMusic() { statics().pauseMusic = true; }
    void ResumeMusic() { statics().pauseMusic = false; }
    /// Hides "Game_UI/WelcomePack" when the scene has it.
    void deactivateWelcomePack();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    IdleNumber& cityEntry(Location city);
    /// Stores a city's cash; refused (and logged) for UnknownLocation, whose cash is never kept.
    bool storeCityCash(Location city, const IdleNumber& amount);
    void broadcastCashChanged() const;
    static void broadcastBossMoneyChanged();
    void OnCashMoneyChanged(const IdleNumber&) {}

    std::map<Location, IdleNumber> cashMoneyDictionary;
    SceneInfoList _sceneInfosceneInfos;
    int _cashChangedSubscription = 0;
};
