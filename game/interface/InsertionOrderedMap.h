#pragma once
// A small map from text to value that iterates in the order keys were first added, as the event
// file's parallel key and value lists expect. Lookups are linear: an event holds a handful of keys.
#include <string>
#include <utility>
#include <vector>

template <class Value> class InsertionOrderedMap
{
public:
    using Entry = std::pair<std::string, Value>;

    const Value* find(const std::string& key) const
    {
        for (const Entry& e : _entries)
            if (e.first == key)
                return &e.second;
        return nullptr;
    }
    Value* find(const std::string& key)
    {
        return const_cast<Value*>(static_cast<const InsertionOrderedMap&>(*this).find(key));
    }
    bool contains(const std::string& key) const { return find(key) != nullptr; }
    /// Adds the pair when the key is new; an existing value stays. Returns the key's value.
    Value& tryAdd(const std::string& key, Value value)
    {
        if (Value* existing = find(key))
            return *existing;
        _entries.emplace_back(key, std::move(value));
        return _entries.back().second;
    }
    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    size_t size() const { return _entries.size(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};
