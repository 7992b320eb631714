/*
 * Loads language tables from JSON files into a cache and answers key lookups from it. A lookup
 * asks table() for its language, which calls load() only when nothing is cached yet, while a
 * switch of language calls load() again and so also refreshes the cached texts. The lookups are
 * const but may fill the cache, which is why it is mutable. Listeners are told once the new table
 * and the new language are both in place.
 */
#include "engine/core/Localization.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine
{
namespace
{
constexpr const char* kTableExtension = ".json";

Localization::Result failure(Localization::Status status, std::string reason)
{
    return {status, std::move(reason)};
}
} // namespace

Localization::Localization(std::filesystem::path folder)
    : _folder(folder.empty() ? Resources::assetsDir() / kAssetsFolder : std::move(folder))
{
}

Localization& Localization::instance()
{
    Engine& engine = Engine::current();
    if (auto* existing = engine.module<Localization>())
        return *existing;
    return engine.addModule<Localization>();
}

Localization::Result Localization::load(const std::string& language) const
{
    std::filesystem::path file = _folder / (language + kTableExtension);
    std::error_code ec;
    // An empty name would otherwise address a file called just .json. With the error code, a file
    // system error counts as an unknown language instead of throwing.
    if (language.empty() || !std::filesystem::is_regular_file(file, ec))
        return failure(Status::UnknownLanguage, "no text table for language '" + language + "'");
    std::ifstream in(file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    if (!in.good() && !in.eof())
        return failure(Status::UnreadableTable, "cannot read " + file.string());
    nlohmann::json document = nlohmann::json::parse(content.str(), nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return failure(Status::MalformedTable, file.string() + " is not a JSON object");
    // Filled aside and moved into the cache only after every entry passed, so a refused re-read
    // leaves the texts cached earlier untouched.
    Table parsed;
    for (const auto& [key, text] : document.items())
    {
        if (!text.is_string())
            return failure(Status::MalformedTable, file.string() + ": the text of '" + key + "' is not a string");
        parsed[key] = text.get<std::string>();
    }
    _tables[language] = std::move(parsed);
    return {};
}

// Never returns null: a language that fails to load gets an empty table. The pointer survives the
// adding of other languages, because map nodes do not move, but a later load() of the same
// language replaces the contents behind it.
const Localization::Table* Localization::table(const std::string& language) const
{
    auto it = _tables.find(language);
    if (it != _tables.end())
        return &it->second;
    if (Result result = load(language); !result.ok())
    {
        // Remember the refusal as an empty table, so that lookups do not read the disk again.
        Log::error("Localization: " + result.reason);
        _tables[language];
    }
    return &_tables[language];
}

Localization::Result Localization::setCurrentLanguage(const std::string& language)
{
    if (language == _current)
        return {};
    if (Result result = load(language); !result.ok())
    {
        Log::warning("Localization: the language stays " + _current + ": " + result.reason);
        return result;
    }
    _current = language;
    notifyChanged();
    return {};
}

std::vector<std::string> Localization::availableLanguages() const
{
    std::vector<std::string> languages;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(_folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == kTableExtension)
            languages.push_back(entry.path().stem().string());
    std::sort(languages.begin(), languages.end());
    return languages;
}

Localization::Lookup Localization::lookupIn(const std::string& language, const std::string& key) const
{
    const Table* texts = table(language);
    auto it = texts->find(key);
    if (it == texts->end())
        return {};
    return {true, it->second, language};
}

// With French current and a key found only in the English table, the first lookup fails and the
// second returns the English text with language set to English. The fallback check avoids
// searching the same table twice.
Localization::Lookup Localization::lookup(const std::string& key) const
{
    Lookup own = lookupIn(_current, key);
    if (own.found || _current == kFallbackLanguage)
        return own;
    return lookupIn(kFallbackLanguage, key);
}

std::vector<std::string> Localization::keys(const std::string& language) const
{
    std::vector<std::string> names;
    for (const auto& [key, text] : *table(language))
        names.push_back(key);
    return names;
}

int Localization::addChangedListener(ChangedListener listener)
{
    _listeners.emplace_back(_nextListenerId, std::move(listener));
    // Ids count up and are not reused, so an old id cannot remove a newer listener.
    return _nextListenerId++;
}

void Localization::removeChangedListener(int id)
{
    std::erase_if(_listeners, [id](const auto& entry) { return entry.first == id; });
}

void Localization::notifyChanged()
{
    // A snapshot: a listener may add or remove listeners; one removed meanwhile is skipped.
    auto snapshot = _listeners;
    // A listener added during this loop is not in the snapshot and first hears of the next change.
    for (const auto& [id, listener] : snapshot)
    {
        bool stillListening = std::any_of(_listeners.begin(), _listeners.end(),
                                          [id = id](const auto& entry) { return entry.first == id; });
        if (stillListening)
            listener(_current);
    }
}

} // namespace engine
