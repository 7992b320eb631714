#pragma once
// A read-only view of one value inside a JsonDocument. Lookups of members or elements that do not
// exist give an empty view, and the typed getters give their fallback for a missing value or one of
// another type, so reading a server answer never throws. A view is valid while its document lives.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform
{

class JsonValue
{
public:
    JsonValue() = default;
    explicit JsonValue(const nlohmann::ordered_json* node) : _node(node) {}

    bool exists() const { return _node != nullptr; }
    bool isNull() const { return _node && _node->is_null(); }
    bool isObject() const { return _node && _node->is_object(); }
    bool isArray() const { return _node && _node->is_array(); }
    bool isString() const { return _node && _node->is_string(); }
    bool isNumber() const { return _node && _node->is_number(); }
    bool isInteger() const { return _node && _node->is_number_integer(); }
    bool isBool() const { return _node && _node->is_boolean(); }

    /// The member of that name (the last one, when the text repeats it), or an empty view.
    JsonValue operator[](std::string_view name) const;
    JsonValue operator[](size_t index) const;
    bool has(std::string_view name) const { return (*this)[name].exists(); }
    /// Elements of an array or members of an object; 0 for anything else.
    size_t size() const;
    /// The member names of an object, in the order of the text.
    std::vector<std::string> memberNames() const;
    std::vector<JsonValue> elements() const;

    std::string getString(std::string_view fallback = {}) const;
    int64_t getInt64(int64_t fallback = 0) const;
    /// The integer when it fits an int, else the fallback.
    int getInt(int fallback = 0) const;
    double getDouble(double fallback = 0.0) const;
    bool getBool(bool fallback = false) const;
    /// A string as it is, a number or boolean as its JSON text (servers send both for the same field).
    std::string scalarText(std::string_view fallback = {}) const;
    /// The value as compact JSON text; empty for a missing value.
    std::string dump() const;

    const nlohmann::ordered_json* raw() const { return _node; }

private:
    const nlohmann::ordered_json* _node = nullptr;
};

} // namespace platform
