/*
 * Holds the settings as a map from key to JSON value, filled from the defaults and then adjusted
 * by the override file. The defaults fix which keys exist and what type each has, so they must be
 * loaded before applyOverride() runs. Getters go through find() and fall back when a key is
 * unknown or its value has another type. One shared instance sits in currentSlot(), loaded lazily
 * by current() or replaced by setCurrent().
 */
#include "platform/settings/Settings.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "platform/device/DataFolder.h"
#include "platform/json/JsonRecord.h"

#include <utility>

namespace platform
{

namespace
{

// A function-local static is created on first use, so the slot is ready even for a caller that
// runs during static initialisation.
std::shared_ptr<Settings>& currentSlot()
{
    static std::shared_ptr<Settings> slot;
    return slot;
}

/// The object of a settings file, or the reason it could not be had (never a value from it).
bool readSettingsFile(const std::filesystem::path& file, nlohmann::json& values, std::string& error)
{
    const auto text = engine::AtomicFile::read(file);
    if (!text)
    {
        error = "cannot read " + file.string();
        return false;
    }
    if (JsonStatus status = JsonRecord::parse(*text, values); !status)
    {
        error = file.string() + ": " + status.error;
        return false;
    }
    if (!values.is_object())
    {
        error = file.string() + ": expected an object of settings";
        return false;
    }
    return true;
}

// Logs each problem by itself and also joins them for the caller: "a" followed by "b" leaves "a;
// b".
void appendError(std::string& errors, const std::string& error)
{
    engine::Log::warning("Settings: " + error);
    errors += errors.empty() ? error : "; " + error;
}

} // namespace

Settings::LoadStatus Settings::load(const std::filesystem::path& assetsDir, const std::filesystem::path& dataDir)
{
    LoadStatus status;
    // Old values go before anything is read, so a failed load leaves no settings and the getters
    // return their fallbacks.
    _values.clear();
    _overridden.clear();
    nlohmann::json defaults;
    std::string error;
    if (!readSettingsFile(assetsDir / kFileName, defaults, error))
    {
        appendError(status.error, error);
        // Without defaults no key is known, so the override file is not even opened.
        return status;
    }
    for (auto& [key, value] : defaults.items())
        _values[key] = value;
    status.defaultsLoaded = true;

    const auto overrideFile = dataDir / kFileName;
    std::error_code ec;
    // With the error code overload, a failed existence check does not throw and counts as no
    // override.
    if (dataDir.empty() || !std::filesystem::exists(overrideFile, ec))
        return status;
    nlohmann::json overrides;
    if (!readSettingsFile(overrideFile, overrides, error))
    {
        appendError(status.error, error + " (override ignored)");
        return status;
    }
    applyOverride(overrides, status);
    return status;
}

void Settings::applyOverride(const nlohmann::json& values, LoadStatus& status)
{
    // Entries are judged one by one: with one good and one unknown key, the good one is applied,
    // overrideApplied is true and error names the other.
    for (const auto& [key, value] : values.items())
    {
        const auto it = _values.find(key);
        // The JSON library keeps whole and floating numbers as different types, so a default of 3
        // refuses an override of 3.0.
        if (it == _values.end())
            appendError(status.error, "override key '" + key + "' is not a setting, ignored");
        else if (it->second.type() != value.type())
            appendError(status.error, "override key '" + key + "' has the wrong type, ignored");
        else
        {
            it->second = value;
            _overridden.insert(key);
            status.overrideApplied = true;
        }
    }
}

const nlohmann::json* Settings::find(std::string_view key) const
{
    const auto it = _values.find(key);
    if (it == _values.end())
    {
        engine::Log::warning("Settings: no setting '" + std::string(key) + "'");
        return nullptr;
    }
    return &it->second;
}

bool Settings::has(std::string_view key) const
{
    // Looks in the map directly because find() would log a warning for an absent key.
    return _values.find(key) != _values.end();
}

std::string Settings::getString(std::string_view key) const
{
    const auto* value = find(key);
    // The type is tested first because get() throws on a value that is not text.
    return value && value->is_string() ? value->get<std::string>() : std::string();
}

int64_t Settings::getInt(std::string_view key, int64_t fallback) const
{
    const auto* value = find(key);
    return value && value->is_number_integer() ? value->get<int64_t>() : fallback;
}

bool Settings::getBool(std::string_view key, bool fallback) const
{
    const auto* value = find(key);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

bool Settings::isOverridden(std::string_view key) const
{
    return _overridden.find(key) != _overridden.end();
}

void Settings::setString(std::string_view key, std::string value)
{
    // Adds the key if it is new and replaces a value of any type; _overridden is untouched, so
    // isOverridden() does not report the change.
    _values[std::string(key)] = std::move(value);
}

Settings& Settings::current()
{
    auto& slot = currentSlot();
    if (!slot)
    {
        slot = std::make_shared<Settings>();
        // The returned status is dropped here; problems show only in the log, and the game goes on
        // with whatever was loaded.
        slot->load(engine::Resources::assetsDir(), DataFolder::path());
    }
    return *slot;
}

void Settings::setCurrent(std::shared_ptr<Settings> settings)
{
    // Installing null empties the slot, so the next current() loads from the files again. A
    // reference obtained earlier from current() stays valid only while someone still owns the old
    // object.
    currentSlot() = std::move(settings);
}

} // namespace platform
