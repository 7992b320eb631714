/*
 * Keeps the owned instant-cash items as stacks, one entry per name when added through
 * addItemToList(), and pays out a unit on request. A use runs in a fixed order: check, take the
 * unit, pay, save. The list belongs to one store per engine process state, reached through the
 * service or getInstance().
 */
#include "game/rewards/InstantCashManager.h"

#include "engine/core/ProcessState.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"

#include <algorithm>

namespace
{
// Made by the first use of the store in each engine; it takes over the list the neutral kept.
IInstantCashManager& makeInstantCashManager(IInstantCashManager& neutral)
{
    InstantCashManager& store = engine::processState<InstantCashManager>();
    store.setAvailableItemsList(neutral.availableItemsList());
    return store;
}

const Service<IInstantCashManager>::Provider g_provider(&makeInstantCashManager);
} // namespace

InstantCashManager& InstantCashManager::getInstance()
{
    // Asking the service first lets the provider run, so the list kept so far is taken over before
    // the store is handed out.
    Service<IInstantCashManager>::get();
    return engine::processState<InstantCashManager>();
}

void InstantCashManager::setInstantCashItems(std::vector<InstantCash> items)
{
    _availableItemsList = std::move(items);
}

// Keeps the order of the stacks and drops those with zero or fewer units; setInstantCashItems()
// takes its list unfiltered.
void InstantCashManager::setAvailableItemsList(const std::vector<InstantCash>& items)
{
    std::vector<InstantCash> kept;
    for (const InstantCash& item : items)
        if (item.amount > 0)
            kept.push_back(item);
        else
            ZylLogger::Error("InstantCashManager: the saved stack \"" + item.name + "\" holds " +
                             std::to_string(item.amount) + " units and was dropped");
    _availableItemsList = std::move(kept);
}

// The pointer leads into the vector, so adding or erasing a stack can invalidate it; use it at
// once and don't keep it.
InstantCash* InstantCashManager::getInstantCashInfoFromAvailableBoostsList(const std::string& name)
{
    auto it = std::find_if(_availableItemsList.begin(), _availableItemsList.end(),
                           [&](const InstantCash& item) { return item.name == name; });
    return it == _availableItemsList.end() ? nullptr : &*it;
}

void InstantCashManager::addItemToList(InstantCash ic)
{
    // A known name only raises the amount; the stack keeps its own duration.
    if (InstantCash* stack = getInstantCashInfoFromAvailableBoostsList(ic.name))
        stack->amount += ic.amount;
    else
        _availableItemsList.push_back(std::move(ic));
}

void InstantCashManager::useInstantCashItemInList(const std::string& name)
{
    InstantCash* stack = getInstantCashInfoFromAvailableBoostsList(name);
    if (!stack)
        return;
    stack->amount -= 1;
    // Copied before the erase, which would leave the pointer without its stack. The copy holds the
    // reduced amount: 0 after the last unit.
    _itemUsed = *stack;
    if (stack->amount <= 0)
        _availableItemsList.erase(_availableItemsList.begin() + (stack - _availableItemsList.data()));
}

std::optional<double> InstantCashManager::useItemAndPay(const std::string& name, double cashPerSecond)
{
    GameManager* game = GameManager::find();
    // Both checks come before the spending, so an empty result means that no unit was taken and
    // nothing was paid.
    if (!game || !getInstantCashInfoFromAvailableBoostsList(name))
        return std::nullopt;
    useInstantCashItemInList(name);
    // Reads the copy, as the stack may be gone by now. At 100 per second, a "4h Instant Cash" pays
    // 100 x 5 x 14400 = 7,200,000.
    const double paid = payment(cashPerSecond, _itemUsed->durationInSeconds);
    game->addCashMoney(IdleNumber(paid));
    // Saved after both changes, so the save holds the spent unit together with its payment.
    Service<ISaveLoadManager>::get().Save(true, false);
    return paid;
}
