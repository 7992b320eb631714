/*
 * Remembers the last integer per key to report changes, and keeps cached numbers in a separate
 * map, so neither isDirty nor getValue affects the other.
 */
#include "game/foundation/DirtyFlagContainer.h"

bool DirtyFlagContainer::isDirty(const std::string& key, int actValue)
{
    auto it = oldIntElementValues.find(key);
    if (it != oldIntElementValues.end() && it->second == actValue)
        return false;
    oldIntElementValues[key] = actValue;
    return true;
}

IdleNumber DirtyFlagContainer::getValue(const std::string& key) const
{
    auto it = idleValues.find(key);
    return it == idleValues.end() ? IdleNumber(0.0) : it->second;
}
