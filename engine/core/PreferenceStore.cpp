#include "engine/core/PreferenceStore.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace engine
{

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
    for (auto& [key, entry] : doc.items())
    {
        if (!entry.is_object())
            continue;
        if (entry.contains("i") && entry["i"].is_number_integer())
            _values[key] = entry["i"].get<int>();
        else if (entry.contains("f") && entry["f"].is_number())
            _values[key] = entry["f"].get<float>();
        else if (entry.contains("s") && entry["s"].is_string())
            _values[key] = entry["s"].get<std::string>();
    }
}

bool PreferenceStore::save()
{
    if (_file.empty() || !_dirty)
        return true;
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : _values)
    {
        if (auto* i = std::get_if<int>(&value))
            doc[key] = {{"i", *i}};
        else if (auto* f = std::get_if<float>(&value))
            doc[key] = {{"f", static_cast<double>(*f)}};
        else
            doc[key] = {{"s", std::get<std::string>(value)}};
    }
    // Any text is kept; only bytes that are not valid UTF-8 are dropped (the file is JSON).
    std::string text = doc.dump(1, ' ', false, nlohmann::json::error_handler_t::ignore);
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

void PreferenceStore::set(const std::string& key, Value value)
{
    _values[key] = std::move(value);
    _dirty = true;
}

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

void PreferenceStore::deleteAll()
{
    _values.clear();
    _dirty = true;
}

} // namespace engine
