#pragma once
// The process-wide store of owned instant-cash items: one stack per name, in the order the names
// first arrived; a name is only the stacking key ("1d" and "1d Instant Cash" stack apart). It is
// the game's IInstantCashManager, made on first use (Service<I>::Provider) and taking over the list
// the neutral store kept; it lives as long as the engine.
#include "game/foundation/IInstantCashManager.h"
#include "game/foundation/InstantCash.h"

#include <optional>
#include <string>
#include <vector>

class InstantCashManager : public IInstantCashManager
{
public:
    static constexpr double kCashSecondsFactor = 5.0;

    static InstantCashManager& getInstance();
    /// What one unit pays: cash per second x 5 x the item's seconds, in double precision in this order.
    static double payment(double cashPerSecond, float seconds) { return cashPerSecond * kCashSecondsFactor * seconds; }

    std::vector<InstantCash>& getAvailableItemsList() { return _availableItemsList; }
    void setInstantCashItems(std::vector<InstantCash> items);
    /// Adds the record's units to the stack of its name, or appends the record as a new stack.
    void addItemToList(InstantCash ic);
    /// The stack of that name, or nullptr.
    InstantCash* getInstantCashInfoFromAvailableBoostsList(const std::string& name);
    /// Takes one unit out of the stack (a stack of one is removed) and remembers the stack as the
    /// item used; a name without a stack takes nothing and keeps the item used as it was.
    void useInstantCashItemInList(const std::string& name);
    const std::optional<InstantCash>& getItemUsed() const { return _itemUsed; }
    /// The player's use of one unit: takes it, pays its payment at this idle cash per second into
    /// the open city's cash and saves the game save, as one action. The amount paid; none (nothing
    /// taken) without a stack of that name or an open business.
    std::optional<double> useItemAndPay(const std::string& name, double cashPerSecond);

    // The save's view.
    std::vector<InstantCash> availableItemsList() const override { return _availableItemsList; }
    /// The game-save load: stacks without a unit are dropped (logged).
    void setAvailableItemsList(const std::vector<InstantCash>& items) override;

private:
    std::vector<InstantCash> _availableItemsList;
    std::optional<InstantCash> _itemUsed;
};
