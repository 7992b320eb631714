/*
 * Brings the members of a record into range and collects what was altered. A check leaves a good
 * member alone and otherwise calls changed before overwriting it, while the old value can still be
 * written out. changed groups the alterations by member, and report turns each group into one
 * warning line.
 */
#include "game/foundation/RecordValidator.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace
{
// A stream keeps large amounts short: 1e150 becomes "1e+150", where std::to_string would write out
// more than 150 digits.
std::string text(double value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

/// The amount money becomes, or the same amount when it is good.
double goodMoney(double value)
{
    // NaN needs its own test: it is not below 0, and std::min would hand it back unchanged.
    if (std::isnan(value) || value < 0.0)
        return 0.0;
    return std::min(value, RecordValidator::kMostMoney);
}
} // namespace

void RecordValidator::changed(const std::string& member, const std::string& was, const std::string& now)
{
    // Counted before the quiet test, so changes() is right for a quiet validator too.
    ++_changes;
    if (_quiet)
        return;
    auto kind = std::find_if(_kinds.begin(), _kinds.end(), [&member](const Kind& k) { return k.member == member; });
    if (kind == _kinds.end())
        _kinds.push_back({member, was + ", is now " + now, 1});
    else
        ++kind->count;
}

void RecordValidator::report()
{
    for (const Kind& kind : _kinds)
    {
        std::string line = _record + ": " + kind.member + " was " + kind.first;
        // Three changes of one member give a single line with the first change and "(3 changes of
        // it in all)".
        if (kind.count > 1)
            line += " (" + std::to_string(kind.count) + " changes of it in all)";
        engine::Log::warning(line);
    }
    // Emptied so that the destructor's report does not log the same lines again; the total in
    // _changes stays.
    _kinds.clear();
}

// lowest must not exceed highest, as std::clamp requires. With the range 0 to 10, 12 becomes 10
// and -3 becomes 0.
template <class Int> void RecordValidator::clampInto(const std::string& member, Int& value, Int lowest, Int highest)
{
    const Int good = std::clamp(value, lowest, highest);
    if (good == value)
        return;
    changed(member, std::to_string(value), std::to_string(good));
    value = good;
}

void RecordValidator::range(const std::string& member, int32_t& value, int32_t lowest, int32_t highest)
{
    clampInto(member, value, lowest, highest);
}

void RecordValidator::range(const std::string& member, int64_t& value, int64_t lowest, int64_t highest)
{
    clampInto(member, value, lowest, highest);
}

void RecordValidator::index(const std::string& member, int32_t& value, size_t size)
{
    // The sign is tested before the cast, which would turn a negative value into a huge size. With
    // 3 entries 2 stays and 3 becomes -1; an empty list accepts only -1.
    if (value == -1 || (value >= 0 && static_cast<size_t>(value) < size))
        return;
    changed(member, std::to_string(value), "-1 (none)");
    value = -1;
}

void RecordValidator::money(const std::string& member, double& value)
{
    const double good = goodMoney(value);
    if (good == value)
        return;
    changed(member, text(value), text(good));
    value = good;
}

void RecordValidator::money(const std::string& member, IdleNumber& value)
{
    double amount = value.getValue();
    const double before = amount;
    money(member, amount);
    // The check ran on a plain copy, so the IdleNumber is rebuilt only when that copy was altered.
    if (amount != before || std::isnan(before))
        value = IdleNumber(amount);
}

void RecordValidator::amount(const std::string& member, float& value)
{
    if (std::isfinite(value) && value >= 0.f)
        return;
    changed(member, text(value), "0");
    value = 0.f;
}

void RecordValidator::moment(const std::string& member, int64_t& value, int64_t now, int64_t earliest)
{
    // With earliest 100 and now 500, 300 stays, while 50 and 600 both become 500.
    if (value > 0 && value >= earliest && value <= now)
        return;
    changed(member, std::to_string(value), "now (" + std::to_string(now) + ")");
    value = now;
}

void RecordValidator::optionalMoment(const std::string& member, int64_t& value, int64_t now)
{
    // 0 passes unchanged and keeps its meaning of no stamp, unlike in moment, which replaces it by
    // now.
    const int64_t good = value < 0 ? 0 : std::min(value, now);
    if (good == value)
        return;
    changed(member, std::to_string(value), std::to_string(good));
    value = good;
}
