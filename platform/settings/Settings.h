#pragma once
// The build's settings: keys, salts, base URLs and ids (names in SettingKey.h). The defaults are the
// file "settings.json" in the assets folder; an optional file of the same name in the data folder
// overrides single values. Only keys the defaults know can be overridden, and only with a value of
// the same JSON type; anything else in the override is skipped with a warning.
//
// Setting values are never written to the log: messages name the file, the key and what was wrong.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace platform
{

class Settings
{
public:
    static constexpr const char* kFileName = "settings.json";

    struct LoadStatus
    {
        bool defaultsLoaded = false;
        bool overrideApplied = false; // an override file existed and at least part of it was taken
        std::string error;            // why the defaults or the override (wholly or in part) were refused
    };

    /// Replaces everything held by the defaults of `assetsDir` and the override of `dataDir`.
    LoadStatus load(const std::filesystem::path& assetsDir, const std::filesystem::path& dataDir);

    bool has(std::string_view key) const;
    /// The text of the setting; empty for an unknown key (logged, naming the key) or a non-text value.
    std::string getString(std::string_view key) const;
    int64_t getInt(std::string_view key, int64_t fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    /// True when the value came from the override file.
    bool isOverridden(std::string_view key) const;
    /// Sets one value for this run (tests point the server URLs at a loopback server).
    void setString(std::string_view key, std::string value);

    /// The settings of the running game: the ones installed, else loaded on first use from the
    /// engine's assets folder and the data folder.
    static Settings& current();
    static void setCurrent(std::shared_ptr<Settings> settings);

private:
    const nlohmann::json* find(std::string_view key) const;
    void applyOverride(const nlohmann::json& values, LoadStatus& status);

    std::map<std::string, nlohmann::json, std::less<>> _values;
    std::set<std::string, std::less<>> _overridden;
};

} // namespace platform
