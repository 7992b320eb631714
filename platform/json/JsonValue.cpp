/*
 * Looks up and converts values in a parsed JSON tree without copying it: a view is one pointer
 * into the tree, and null stands for a missing value. Lookups test the type first and return
 * another view, so a chain of them passes a missing value along until a getter turns it into its
 * fallback. Nothing here changes the tree.
 */
#include "platform/json/JsonValue.h"

#include <limits>
#include <utility>

namespace platform
{

JsonValue JsonValue::operator[](std::string_view name) const
{
    if (!isObject())
        return {};
    // The ordered object keeps duplicates; the last one wins, as in an ordinary JSON reader.
    const nlohmann::ordered_json* found = nullptr;
    for (const auto& [key, value] : _node->items())
        if (key == name)
            found = &value;
    return JsonValue(found);
}

JsonValue JsonValue::operator[](size_t index) const
{
    // nlohmann's const operator[] does not check the index, so the bound has to be tested here.
    if (!isArray() || index >= _node->size())
        return {};
    return JsonValue(&(*_node)[index]);
}

size_t JsonValue::size() const
{
    // nlohmann gives a string or a number the size 1, hence the type test.
    return isArray() || isObject() ? _node->size() : 0;
}

std::vector<std::string> JsonValue::memberNames() const
{
    std::vector<std::string> names;
    if (isObject())
        for (const auto& item : _node->items())
            names.push_back(item.key());
    return names;
}

std::vector<JsonValue> JsonValue::elements() const
{
    std::vector<JsonValue> list;
    if (isArray())
        for (const auto& element : *_node)
            list.emplace_back(&element);
    return list;
}

std::string JsonValue::getString(std::string_view fallback) const
{
    return isString() ? _node->get_ref<const std::string&>() : std::string(fallback);
}

int64_t JsonValue::getInt64(int64_t fallback) const
{
    if (_node && _node->is_number_unsigned())
    {
        // The parser stores non-negative integers as unsigned; 2^63 and above does not fit an
        // int64_t and gives the fallback.
        const auto n = _node->get<uint64_t>();
        return std::in_range<int64_t>(n) ? static_cast<int64_t>(n) : fallback;
    }
    return isInteger() ? _node->get<int64_t>() : fallback;
}

int JsonValue::getInt(int fallback) const
{
    // The minimum is a marker outside the range of a 32-bit int, so a value that getInt64()
    // refuses fails the range test too. 3000000000 passes getInt64() but still gives the fallback
    // here.
    const int64_t n = getInt64(std::numeric_limits<int64_t>::min());
    return isInteger() && std::in_range<int>(n) ? static_cast<int>(n) : fallback;
}

double JsonValue::getDouble(double fallback) const
{
    return isNumber() ? _node->get<double>() : fallback;
}

bool JsonValue::getBool(bool fallback) const
{
    return isBool() ? _node->get<bool>() : fallback;
}

std::string JsonValue::scalarText(std::string_view fallback) const
{
    if (isString())
        return _node->get_ref<const std::string&>();
    if (isNumber() || isBool())
        return _node->dump();
    return std::string(fallback);
}

std::string JsonValue::dump() const
{
    // Replace invalid UTF-8 instead of throwing.
    return _node ? _node->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) : std::string();
}

} // namespace platform
