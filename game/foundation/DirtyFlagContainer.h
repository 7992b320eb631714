#pragma once
// Change detection per key: isDirty tells whether an integer input changed since it was last seen,
// and cached values are kept per key until replaced.
#include "game/foundation/IdleNumber.h"

#include <map>
#include <string>

class DirtyFlagContainer
{
public:
    /// False when `actValue` equals the value last seen under the key; otherwise stores it and
    /// returns true (a new key is always dirty).
    bool isDirty(const std::string& key, int actValue);
    /// The cached number, or a new 0 (not stored) when there is none.
    IdleNumber getValue(const std::string& key) const;
    void setValue(const std::string& key, const IdleNumber& number) { idleValues[key] = number; }
    bool hasValue(const std::string& key) const { return idleValues.count(key) > 0; }

private:
    std::map<std::string, IdleNumber> idleValues;
    std::map<std::string, int> oldIntElementValues;
};
