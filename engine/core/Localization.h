#pragma once
// Per-language text tables and the current-language switch. A language's table is the flat JSON
// object (key -> text) in <folder>/<Language>.json, read on first use. Lookups answer from the
// current language, then from the fallback language, and tell whether the key was found at all.
// One instance per running engine (instance()); tests may build their own over a folder of theirs.
#include "engine/core/EngineModule.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine
{

class Localization : public EngineModule
{
public:
    static constexpr const char* kFallbackLanguage = "English";
    /// The folder under the assets folder that holds the tables.
    static constexpr const char* kAssetsFolder = "localization";

    enum class Status
    {
        Ok,
        UnknownLanguage, // no table file for that language
        UnreadableTable, // the file exists but could not be read
        MalformedTable   // not a JSON object of texts
    };
    struct Result
    {
        Status status = Status::Ok;
        std::string reason;
        bool ok() const { return status == Status::Ok; }
    };
    struct Lookup
    {
        bool found = false;
        std::string text;     // empty when not found
        std::string language; // the language whose table answered
    };
    /// Receives the new current language.
    using ChangedListener = std::function<void(const std::string&)>;

    /// Tables from `folder`; by default the assets folder's localization tables.
    explicit Localization(std::filesystem::path folder = {});

    /// The localization of the running engine, made on first use.
    static Localization& instance();

    const std::string& currentLanguage() const { return _current; }
    /// Makes `language` current once its table reads; a refused switch keeps the current language.
    /// Listeners are told only when the language actually changes.
    Result setCurrentLanguage(const std::string& language);
    /// The languages that have a table file, sorted by name.
    std::vector<std::string> availableLanguages() const;

    Lookup lookup(const std::string& key) const;
    /// Only the given language's own table.
    Lookup lookupIn(const std::string& language, const std::string& key) const;
    bool hasKey(const std::string& key) const { return lookup(key).found; }
    /// The keys of a language's table (empty when it cannot be read), sorted.
    std::vector<std::string> keys(const std::string& language) const;
    /// Reads (or re-reads) a language's table; the result tells why it could not be used.
    Result load(const std::string& language) const;

    int addChangedListener(ChangedListener listener);
    void removeChangedListener(int id);

private:
    using Table = std::map<std::string, std::string>;
    const Table* table(const std::string& language) const;
    void notifyChanged();

    std::filesystem::path _folder;
    std::string _current = kFallbackLanguage;
    mutable std::map<std::string, Table> _tables;
    std::vector<std::pair<int, ChangedListener>> _listeners;
    int _nextListenerId = 1;
};

} // namespace engine
