#pragma once
// Integer, float and string preferences kept in one file in the data folder. Changes stay in
// memory until save(); the file is written atomically and keeps its previous generation, which is
// read when the file is damaged (see AtomicFile). Keys and values may hold any characters.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine
{

class PreferenceStore
{
public:
    /// An empty path keeps the preferences in memory only.
    explicit PreferenceStore(std::filesystem::path file = {});

    void setInt(const std::string& key, int value) { set(key, value); }
    void setFloat(const std::string& key, float value) { set(key, value); }
    void setString(const std::string& key, const std::string& value) { set(key, value); }
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.f) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    bool hasKey(const std::string& key) const { return _values.count(key) > 0; }
    /// Whether the entry of the key holds an integer (not a float or a text).
    bool hasInt(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();
    /// Writes the file when anything changed; returns false (and logs) when it could not be written.
    bool save();
    const std::filesystem::path& file() const { return _file; }

private:
    using Value = std::variant<int, float, std::string>;
    void set(const std::string& key, Value value);
    void load();

    std::filesystem::path _file;
    std::map<std::string, Value> _values;
    bool _dirty = false;
    bool _writeFailing = false;
};

} // namespace engine
