#pragma once
// The one validation step a record read from a file goes through before anything uses it: each
// member is brought into its range, and each kind of change (a member) is logged once when the check
// ends, naming the record, the member, the first change and how many more were alike
// ("Game_save: savedCashMoney was NaN, is now 0"). The contents are game numbers, never secrets.
#include "game/foundation/IdleNumber.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class RecordValidator
{
public:
    /// `record` names the record in the log lines ("Game_save", "Scene_A1_save"). A quiet
    /// validator changes the same and logs nothing: for a text whose changes were said already.
    explicit RecordValidator(std::string record, bool quiet = false) : _record(std::move(record)), _quiet(quiet) {}
    /// Logs what report() has not logged yet.
    ~RecordValidator() { report(); }
    RecordValidator(const RecordValidator&) = delete;
    RecordValidator& operator=(const RecordValidator&) = delete;

    /// Within [lowest, highest].
    void range(const std::string& member, int32_t& value, int32_t lowest, int32_t highest);
    void range(const std::string& member, int64_t& value, int64_t lowest, int64_t highest);
    /// Within [0, highest]: a stage level, a count.
    void level(const std::string& member, int32_t& value, int32_t highest) { range(member, value, 0, highest); }
    /// An index into a list of `size` entries, or -1 for none.
    void index(const std::string& member, int32_t& value, size_t size);
    /// Money: NaN, infinite and negative amounts become 0, amounts past kMostMoney become kMostMoney.
    void money(const std::string& member, IdleNumber& value);
    void money(const std::string& member, double& value);
    /// A duration or factor of a float member: NaN, infinite and negative become 0.
    void amount(const std::string& member, float& value);
    /// The moment a count of time away starts from: 0, negative, before `earliest` or past `now`
    /// count as now.
    void moment(const std::string& member, int64_t& value, int64_t now, int64_t earliest);
    /// An optional stamp where 0 means none: negative becomes 0, a stamp past `now` becomes now.
    void optionalMoment(const std::string& member, int64_t& value, int64_t now);
    /// One of the `known` values (an enumeration, a version), else `otherwise`.
    template <class T> void oneOf(const std::string& member, T& value, std::initializer_list<T> known, T otherwise)
    {
        if (std::find(known.begin(), known.end(), value) != known.end())
            return;
        changed(member, describe(value), describe(otherwise));
        value = otherwise;
    }
    /// At most `most` entries; the rest is dropped.
    template <class T> void list(const std::string& member, std::vector<T>& values, size_t most)
    {
        if (values.size() <= most)
            return;
        changed(member, std::to_string(values.size()) + " entries", std::to_string(most) + " entries");
        values.resize(most);
    }

    /// Counts a change the caller made itself; the first change of each member is the one logged.
    void changed(const std::string& member, const std::string& was, const std::string& now);
    /// Logs one line per member changed since the last report, with the count of its changes.
    void report();
    /// How many members were changed.
    int changes() const { return _changes; }

    /// The largest amount of money kept: far beyond anything the game pays, small enough that
    /// sums and products of a few such amounts stay finite.
    static constexpr double kMostMoney = 1e150;

private:
    static std::string describe(const std::string& text) { return "\"" + text + "\""; }
    template <class T> static std::string describe(T value) { return std::to_string(static_cast<long long>(value)); }
    template <class Int> void clampInto(const std::string& member, Int& value, Int lowest, Int highest);

    struct Kind
    {
        std::string member;
        std::string first;
        int count = 0;
    };

    std::string _record;
    bool _quiet = false;
    int _changes = 0;
    std::vector<Kind> _kinds;
};
