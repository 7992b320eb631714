#pragma once
// The owned instant-cash items that the game save carries; InstantCashManager implements it
// (installed through Service<IInstantCashManager>). Until it exists the neutral answer keeps the
// list it is given.
#include "game/foundation/InstantCash.h"

#include <vector>

class IInstantCashManager
{
public:
    virtual ~IInstantCashManager() = default;
    virtual std::vector<InstantCash> availableItemsList() const { return _items; }
    virtual void setAvailableItemsList(const std::vector<InstantCash>& items) { _items = items; }

private:
    std::vector<InstantCash> _items;
};
