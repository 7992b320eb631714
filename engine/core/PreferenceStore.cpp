/*
 * Holds typed preferences in a map that is filled from the file once, at construction, and written
 * back as a whole by save(). Setters and deletes change the map and raise _dirty; save() leaves
 * the disk alone while it is down. On loading, entries are checked one by one: numbers out of
 * range are clamped and entries of unknown form dropped, so one bad entry does not cost the
 * others.
 */
#include "engine/core/PreferenceStore.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace engine
{
namespace
{
using StoredValue = std::variant<int, float, std::string>;

void logChange(const std::string& key, const std::string& was, const std::string& now)
{
    Log::warning("preferences: " + key + " was " + was + ", is now " + now);
}

/// An integer entry, brought into the range of int.
int intValue(const std::string& key, const nlohmann::json& number)
{
    constexpr int64_t kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();
    // Unsigned JSON integers can exceed int64_t; capping them first keeps the cast from turning
    // negative. An entry of 3000000000 passes here unchanged and is then clamped to 2147483647.
    const int64_t wide =
        number.is_number_unsigned()
            ? static_cast<int64_t>(std::min<uint64_t>(number.get<uint64_t>(), std::numeric_limits<int64_t>::max()))
            : number.get<int64_t>();
    const int64_t good = std::clamp(wide, kLowest, kHighest);
    if (good != wide)
        logChange(key, std::to_string(wide), std::to_string(good));
    return static_cast<int>(good);
}

/// A float entry, brought into the finite range of float.
float floatValue(const std::string& key, double number)
{
    constexpr double kMost = std::numeric_limits<float>::max();
    // Clamped while still a double, because converting a value beyond float's range is undefined.
    // An entry of 1e39 becomes the largest float, about 3.4e38.
    const double good = std::clamp(number, -kMost, kMost);
    if (good != number)
        logChange(key, std::to_string(number), std::to_string(good));
    return static_cast<float>(good);
}

/// The value of one entry of the file; none, logged, for an entry of no known kind.
std::optional<StoredValue> entryValue(const std::string& key, const nlohmann::json& entry)
{
    // The kinds are tried in the order i, f, s. A fraction under i is not taken as an integer,
    // while a whole number under f is a valid float.
    if (entry.is_object() && entry.contains("i") && entry["i"].is_number_integer())
        return intValue(key, entry["i"]);
    if (entry.is_object() && entry.contains("f") && entry["f"].is_number())
        return floatValue(key, entry["f"].get<double>());
    if (entry.is_object() && entry.contains("s") && entry["s"].is_string())
        return entry["s"].get<std::string>();
    Log::warning("preferences: " + key + " holds no integer, float or text and is left out");
    return std::nullopt;
}
} // namespace

// File form: {"key": {"i": 5}} / {"f": 1.5} / {"s": "text"}, so the kind of each entry survives.
PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file))
{
    load();
}

void PreferenceStore::load()
{
    if (_file.empty())
        return;
    nlohmann::json doc;
    const auto parse = [&doc](const std::string& text)
    {
        doc = nlohmann::json::parse(text, nullptr, false);
        return doc.is_object() ? std::string() : std::string("the preferences are not a JSON object");
    };
    // A damaged file is moved aside and the previous generation read (both logged).
    if (!AtomicFile::readGenerations(_file, parse).loaded())
        return;
    // Loading does not raise _dirty even when entries were clamped or dropped, so save() writes
    // the corrected set only after some later change.
    for (auto& [key, entry] : doc.items())
        if (std::optional<StoredValue> value = entryValue(key, entry))
            _values[key] = std::move(*value);
}

bool PreferenceStore::save()
{
    if (_file.empty() || !_dirty)
        return true;
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : _values)
    {
        // The inner pair of a name and a value makes the library build an object, not an array.
        // Widening a float to double is exact, so the same float can be read back.
        if (auto* i = std::get_if<int>(&value))
            doc[key] = {{"i", *i}};
        else if (auto* f = std::get_if<float>(&value))
            doc[key] = {{"f", static_cast<double>(*f)}};
        else
            doc[key] = {{"s", std::get<std::string>(value)}};
    }
    // Any text is kept; only bytes that are not valid UTF-8 are dropped (the file is JSON).
    std::string text = doc.dump(1, ' ', false, nlohmann::json::error_handler_t::ignore);
    // On failure _dirty stays set, so the next save() tries again; a success clears _writeFailing,
    // so a later failure is reported anew.
    if (!AtomicFile::write(_file, text))
    {
        // Said once while the writes keep failing.
        if (!AtomicFile::savingOff() && !std::exchange(_writeFailing, true))
            Log::error("preferences could not be written: " + _file.string() + " (" + AtomicFile::lastWriteError() +
                       ")");
        return false;
    }
    _dirty = false;
    _writeFailing = false;
    return true;
}

// Replaces the entry together with its kind, and raises _dirty even when the value is equal.
void PreferenceStore::set(const std::string& key, Value value)
{
    _values[key] = std::move(value);
    _dirty = true;
}

// Kinds are not converted: after setFloat on a key, getInt returns the fallback although hasKey is
// true.
int PreferenceStore::getInt(const std::string& key, int fallback) const
{
    auto it = _values.find(key);
    if (it == _values.end())
        return fallback;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

bool PreferenceStore::hasInt(const std::string& key) const
{
    auto it = _values.find(key);
    return it != _values.end() && std::holds_alternative<int>(it->second);
}

float PreferenceStore::getFloat(const std::string& key, float fallback) const
{
    auto it = _values.find(key);
    if (it == _values.end())
        return fallback;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string PreferenceStore::getString(const std::string& key, const std::string& fallback) const
{
    auto it = _values.find(key);
    if (it == _values.end())
        return fallback;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : fallback;
}

void PreferenceStore::deleteKey(const std::string& key)
{
    if (_values.erase(key) > 0)
        _dirty = true;
}

// Raises _dirty even when nothing was stored, unlike deleteKey, which does so only when an entry
// went.
void PreferenceStore::deleteAll()
{
    _values.clear();
    _dirty = true;
}

} // namespace engine
