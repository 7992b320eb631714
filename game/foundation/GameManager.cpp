/*
 * Keeps the player's boss money, the cash of each city and the scene records, and tells listeners
 * on the bus when a balance changes. The boss money, the active scene id and a copy of the current
 * city's cash sit in the process state behind statics(). City cash goes through storeCityCash and
 * getCashMoney, and the copy has to be refreshed from there before broadcastCashChanged sends it.
 * Prices are checked with the hasEnough methods first and removed afterwards by the same rounding
 * or display rule.
 */
#include "game/foundation/GameManager.h"

#include "engine/core/Bus.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/IDailyQuestManager.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/IGameSceneManager.h"
#include "game/foundation/IIdleManager.h"
#include "game/foundation/IQuestManager.h"
#include "game/foundation/ISceneChangeManager.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/IShopManager.h"
#include "game/foundation/InvalidOperation.h"
#include "game/foundation/Languages.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr const char* kBusinessLetters = "ABDEF";

// The amount rounded to the nearest integer, halves to even; stays a double so that no amount
// overflows before it is compared.
double roundedBossMoney(const IdleNumber& amount)
{
    return std::nearbyint(amount.getValue());
}

int clampedToInt(double d)
{
    // A double holds both 32-bit limits exactly, so the clamped value fits the cast. NaN is sorted
    // out first because clamp would pass it through.
    constexpr double kMin = std::numeric_limits<int32_t>::min();
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    return std::isnan(d) ? 0 : static_cast<int>(std::clamp(d, kMin, kMax));
}

bool printsAlike(const IdleNumber& a, const IdleNumber& b)
{
    // Compares what the player reads: two amounts that differ only in digits the display drops
    // count as equal.
    return IdleNumber(a.getValue()).ToString() == IdleNumber(b.getValue()).ToString();
}
} // namespace

GameManagerState& GameManager::statics()
{
    return engine::processState<GameManagerState>();
}

GameManager* GameManager::find()
{
    engine::GameObject* scripts = engine::GameObject::find(kScriptsObject);
    return scripts ? scripts->getComponent<GameManager>() : nullptr;
}

GameManager::Location GameManager::getLocation(const std::string& sceneId)
{
    // The length test comes first, so both characters exist when they are read. "B3" is accepted
    // and gives 3, the value of its city.
    bool business = sceneId.size() == 2 &&
                    std::string_view(kBusinessLetters).find(sceneId[0]) != std::string_view::npos &&
                    sceneId[1] >= '1' && sceneId[1] <= '4';
    if (business)
        return static_cast<Location>(sceneId[1] - '0');
    ZylLogger::Error("Cannot retrieve Location for sceneId " + sceneId);
    return Location::UnknownLocation;
}

// Boss money.

int GameManager::getBossMoney()
{
    return statics().newBossMoney;
}

void GameManager::addBossMoney(const IdleNumber& amount)
{
    // NaN must stop here: clampedToInt turns it into 0, which would wipe out the whole balance.
    if (amount.isNaN())
    {
        ZylLogger::Error("addBossMoney: the amount is not a number");
        return;
    }
    // Saturates instead of overflowing the 32-bit balance.
    statics().newBossMoney = clampedToInt(static_cast<double>(statics().newBossMoney) + roundedBossMoney(amount));
    broadcastBossMoneyChanged();
}

void GameManager::broadcastBossMoneyChanged()
{
    engine::Bus::instance().broadcast<int>(kBossMoneyChangedEvent, statics().newBossMoney,
                                           engine::Bus::Mode::DontRequireListener);
}

bool GameManager::hasEnoughBossMoneyToRemove(const IdleNumber& amount)
{
    double balance = statics().newBossMoney;
    // The second test covers prices that round down to the balance: 10.4 with a balance of 10 is
    // affordable, since removeBossMoney charges the rounded 10.
    return amount.getValue() <= balance || roundedBossMoney(amount) == balance;
}

void GameManager::removeBossMoney(const IdleNumber& amount, BossMoneyPurchase kind, bool track)
{
    GameManagerState& state = statics();
    double n = roundedBossMoney(amount);
    if (!(n <= state.newBossMoney)) // NaN is refused too
        throw InvalidOperation(kNotEnoughBossMoney);
    // The balance is stored before the broadcast, so listeners that read it back see the amount
    // already paid. The clamp matters for a negative amount, which would raise the balance.
    state.newBossMoney = clampedToInt(state.newBossMoney - n);
    broadcastBossMoneyChanged();
    if (Service<IDailyQuestManager>::get().randomQuestRequiresDiamondsSpent())
        state.recentlySpentDiamonds = IdleNumber(state.recentlySpentDiamonds.getValue() + amount.getValue());
    IShopItemsManager& shop = Service<IShopItemsManager>::get();
    // The first tracked spend above 0 starts the one-time offer. It is activated before its scene
    // loads, and the activated state keeps later spends from opening it again.
    if (amount.getValue() > 0 && track && !shop.oneTimeOfferPack() && !shop.oneTimeOfferActivated())
    {
        shop.activateOneTimeOffer();
        Service<ISceneChangeManager>::get().LoadSceneAdditive(kOneTimeOfferScene);
    }
    if (track)
        sentBossMoneyPurchaseEvents(clampedToInt(std::trunc(amount.getValue())), kind);
}

void GameManager::sentBossMoneyPurchaseEvents(int amount, BossMoneyPurchase kind)
{
    Service<IEventTrackingBase>::get().startBossMoneyPurchaseEventRequest(amount, kind, statics().activeSceneId);
}

void GameManager::setOrAddWelcomeBackBoostCounter(int n)
{
    int32_t& counter = statics().welcomeBackBoostCouner;
    // Zero or a negative number clears the counter rather than lowering it: from 3, adding 2 gives
    // 5, while -1 gives 0.
    counter = n <= 0 ? 0 : counter + n;
}

// Cash per city.

IdleNumber& GameManager::cityEntry(Location city)
{
    return cashMoneyDictionary[city];
}

bool GameManager::storeCityCash(Location city, const IdleNumber& amount)
{
    if (city == Location::UnknownLocation)
    {
        ZylLogger::Error("Cash of no city is not kept (active scene id '" + statics().activeSceneId + "')");
        return false;
    }
    cityEntry(city) = amount;
    return true;
}

IdleNumber GameManager::getCashMoney(Location city)
{
    // An unknown city reads as 0 and gets no entry, matching storeCityCash, which refuses to write
    // one.
    if (city == Location::UnknownLocation)
        return IdleNumber(0.0);
    return cityEntry(city);
}

void GameManager::setActiveSceneId(const std::string& id)
{
    statics().activeSceneId = id;
    // The current cash is a copy and must follow the scene. An id that getLocation does not
    // recognize logs an error there and leaves the copy at 0.
    statics().cashMoney = getCashMoney(getLocation(id));
}

void GameManager::setCashMoney(Location city, const IdleNumber& amount)
{
    // Writes the city's entry alone; neither the current-cash copy nor a broadcast follows.
    storeCityCash(city, amount);
}

void GameManager::addCashMoney(const IdleNumber& amount, bool announce)
{
    Location city = getCurrentLocation();
    GameManagerState& state = statics();
    IdleNumber total(getCashMoney(city).getValue() + amount.getValue());
    // Without a known city nothing is earned: the copy, the earned-cash count and the broadcast
    // are all skipped.
    if (!storeCityCash(city, total))
        return;
    state.cashMoney = total;
    setCurrentlyEarnedCash(amount);
    if (announce)
        broadcastCashChanged();
}

void GameManager::removeCashMoneyInLocation(const IdleNumber& amount, Location city)
{
    IdleNumber cash = getCashMoney(city);
    // With too little cash nothing is taken and the caller is not told, so ask
    // hasEnoughCashMoneyInLocationToRemove first. The refresh and the broadcast below run in
    // either case.
    if (cash.getValue() >= amount.getValue())
        storeCityCash(city, IdleNumber(cash.getValue() - amount.getValue()));
    else if (printsAlike(cash, amount))
        storeCityCash(city, IdleNumber(0.0)); // a price that prints like the player's cash is paid in full
    // The current-cash value stays that of the open city, also when another city paid.
    statics().cashMoney = getCashMoney(getCurrentLocation());
    broadcastCashChanged();
}

bool GameManager::isEnoughMoneyToRemove(const IdleNumber& needed, const IdleNumber& available)
{
    // The same two tests as in removeCashMoneyInLocation, so a price accepted here can also be
    // paid there. Change both together.
    return available.getValue() >= needed.getValue() || printsAlike(available, needed);
}

bool GameManager::hasEnoughCashMoneyToRemove(const IdleNumber& needed)
{
    return hasEnoughCashMoneyInLocationToRemove(needed, getCurrentLocation());
}

bool GameManager::hasEnoughCashMoneyInLocationToRemove(const IdleNumber& needed, Location city)
{
    return isEnoughMoneyToRemove(needed, getCashMoney(city));
}

void GameManager::setCashToMaxValue()
{
    storeCityCash(getCurrentLocation(), IdleNumber(kMaxCash));
}

void GameManager::broadcastCashChanged() const
{
    // Unlike the boss-money broadcast, this one does not pass DontRequireListener; the
    // subscription made in awake provides a listener while this object lives.
    engine::Bus::instance().broadcast<IdleNumber>(kCashChangedEvent, statics().cashMoney);
}

void GameManager::setCurrentlyEarnedCash(const IdleNumber& amount)
{
    IdleNumber& earned = statics().receneltyEarnedCashMoney;
    // Earnings add up only while the active quest task asks for earned cash. The first earning
    // under another task sets the sum back to 0.
    if (Service<IQuestManager>::get().getActiveQuestTask() == IQuestManager::EARN_CASH)
        earned = IdleNumber(earned.getValue() + amount.getValue());
    else
        earned = IdleNumber(0.0);
}

// Scene records.

SceneInfo* GameManager::getSceneInfo(const std::string& sceneId, bool createIfNotAvailable)
{
    // The result points at the record inside the list, so changes made through it change the kept
    // record.
    for (SceneInfo& record : _sceneInfosceneInfos)
        if (record.SceneId == sceneId)
            return &record;
    if (!createIfNotAvailable)
        return nullptr;
    SceneInfo& created = _sceneInfosceneInfos.emplace_back();
    created.SceneId = sceneId;
    return &created;
}

GameManager::SceneInfoList& GameManager::getSceneInfos()
{
    // The open scene's record goes to the idle manager before the list is handed out. This may
    // also append a record when the open scene has none yet.
    updateCurrentSceneInfo(nullptr);
    return _sceneInfosceneInfos;
}

void GameManager::updateCurrentSceneInfo(SceneInfo* record)
{
    // Without an idle manager there is nothing to pass the record to, and the scene manager is not
    // asked for an id either.
    if (!Service<IIdleManager>::isInstalled())
        return;
    if (!record)
    {
        std::string sceneId = Service<IGameSceneManager>::get().GetSceneId();
        if (sceneId.empty())
        {
            ZylLogger::Warning("updateCurrentSceneInfo: the open business scene has no id");
            return;
        }
        record = getSceneInfo(sceneId, true);
    }
    Service<IIdleManager>::get().setSceneInfos(*record);
}

IdleNumber GameManager::getIdleCashOverAllScenes(Location city)
{
    double sum = 0.0;
    // Reading through getSceneInfos brings in the open scene first. A record whose id is no
    // business scene logs an error in getLocation and adds nothing to a real city.
    for (const SceneInfo& record : getSceneInfos())
        if (getLocation(record.SceneId) == city)
            sum += record.IdleCash.getValue();
    return IdleNumber(sum);
}

IdleNumber GameManager::getIdleCashForSceneId(const std::string& sceneId)
{
    IdleNumber found(0.0);
    for (const SceneInfo& record : getSceneInfos())
        if (record.SceneId == sceneId)
            found = record.IdleCash;
    return found;
}

void GameManager::updateIdleCashValuesForSceneIds(const std::map<std::string, double>& idleCashBySceneId)
{
    // Walks the existing records, so an id in the map without a record is ignored and creates
    // none; records the map does not name keep their cash.
    for (SceneInfo& record : _sceneInfosceneInfos)
        if (auto it = idleCashBySceneId.find(record.SceneId); it != idleCashBySceneId.end())
            record.IdleCash = IdleNumber(it->second);
}

// Scene presence.

void GameManager::deactivateWelcomePack()
{
    engine::GameObject* ui = engine::GameObject::find("Game_UI");
    if (engine::GameObject* pack = ui ? ui->findChild("WelcomePack") : nullptr)
        pack->setActive(false);
}

void GameManager::awake()
{
    // The language the player chose in the settings, from the first scene on.
    Languages::applyStoredLocale();
    // The shop manager service must be installed before this object wakes.
    Service<IShopManager>::get().InitializePurchasing();
    // The handler captures this object, so the subscription is kept for onDestroy to cancel.
    _cashChangedSubscription = engine::Bus::instance().subscribe<IdleNumber>(
        kCashChangedEvent, [this](const IdleNumber& cash) { OnCashMoneyChanged(cash); });
}

void GameManager::start()
{
    engine::Scene* scene = engine::SceneManager::instance().activeScene();
    ZylLogger::Fine((scene ? scene->name() : std::string()) + ": Music is " + (statics().musicOn ? "True" : "False"));
}

void GameManager::onDestroy()
{
    // Without this the bus would call the handler on a destroyed object at the next cash change.
    engine::Bus::instance().unsubscribe(_cashChangedSubscription);
}
