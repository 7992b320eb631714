/*
 * Converts between C++ values and JSON, choosing the branch from the value's type at compile time.
 * write() and read() call themselves for nested values, and go through writeRecord() and
 * readRecord() for types with a field table. When a value is wrong, the innermost reader sets the
 * problem, and each container on the way out puts its own name or index in front of the path.
 * Vectors and maps replace their target only once they are read completely, whereas a record is
 * filled in place and keeps the fields read before a failure.
 */
#pragma once
// The conversions behind JsonRecord, one per kind of field: booleans, integers of any width,
// enumerations (as their integer values), float and double, texts, std::optional, std::vector,
// std::map with text keys, and records (JsonFields.h). Writing goes to a JsonWriter; reading comes
// from a parsed nlohmann::json and stops at the first wrong member, naming its path.
#include "platform/json/JsonFields.h"
#include "platform/json/JsonWriter.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::jsoncodec
{

/// Where reading stopped: the member path ("floors[2].level") and what was wrong there.
struct ReadError
{
    // Empty when the outermost value itself is wrong; describe() then gives the problem alone.
    std::string path;
    std::string problem;

    /// Puts a member name or an index in front of the path found so far.
    void prependMember(std::string_view name);
    // Index 2 before "level" gives "[2].level", and before "[0]" gives "[2][0]": no dot goes
    // before a bracket.
    void prependIndex(size_t index);
    std::string describe() const;
};

/// "a string", "a number", ...: the kind of a parsed value, for error texts.
std::string kindOf(const nlohmann::json& j);
// Returns false so that a reader can report and leave in one statement. The path is left for the
// callers to build.
bool fail(ReadError& error, std::string problem);
bool failExpected(ReadError& error, std::string_view expected, const nlohmann::json& found);
/// The float nearest to a double read from text, or none when it is beyond the float range.
std::optional<float> toFloat(double number);

// These traits let the branches of write() and read() recognise a container whatever its element
// type; the general template answers false.
template <class T> struct IsOptional : std::false_type
{
};
template <class U> struct IsOptional<std::optional<U>> : std::true_type
{
};
template <class T> struct IsVector : std::false_type
{
};
template <class U, class A> struct IsVector<std::vector<U, A>> : std::true_type
{
};
template <class T> struct IsTextMap : std::false_type
{
};
// Only maps with std::string keys match, because JSON member names are texts.
template <class U, class C, class A> struct IsTextMap<std::map<std::string, U, C, A>> : std::true_type
{
};

// Declared ahead because the record functions below call them before their definitions.
template <class T> void write(JsonWriter& w, const T& v);
template <class T> bool read(const nlohmann::json& j, T& v, ReadError& error);

// The record is const here, so a prepareForWrite() that is not const does not satisfy the test and
// is skipped without an error.
template <class T> void writeRecord(JsonWriter& w, const T& record)
{
    // A record that keeps a field lazily makes it now.
    if constexpr (requires { record.prepareForWrite(); })
        record.prepareForWrite();
    w.beginObject();
    // The comma fold runs from left to right, so the members are written in the order of the field
    // table, each name before its value.
    std::apply([&](const auto&... field) { ((w.key(field.name), write(w, record.*(field.member))), ...); },
               T::ravelwickRecordFields());
    w.endObject();
}

template <class T> bool readRecord(const nlohmann::json& j, T& record, ReadError& error)
{
    if (!j.is_object())
        return failExpected(error, "an object", j);
    const auto readField = [&](const auto& field)
    {
        // A member missing from the text is no error: the field keeps the value it had, normally
        // the record's default. Members of the text that the table does not list are ignored.
        const auto it = j.find(std::string(field.name));
        if (it == j.end() || read(*it, record.*(field.member), error))
            return true;
        error.prependMember(field.name);
        return false;
    };
    // The && fold stops at the first field that fails, so the error is not overwritten by a later
    // one.
    return std::apply([&](const auto&... field) { return (readField(field) && ...); }, T::ravelwickRecordFields());
}

template <class T> bool readInteger(const nlohmann::json& j, T& v, ReadError& error)
{
    if (j.is_number_unsigned() || j.is_number_integer())
    {
        // The check uses the type the number is stored in, before any cast, so 300 for a uint8_t
        // or -1 for an unsigned field is refused instead of wrapping round.
        const bool inRange =
            j.is_number_unsigned() ? std::in_range<T>(j.get<uint64_t>()) : std::in_range<T>(j.get<int64_t>());
        if (!inRange)
            return fail(error, "number out of range");
        v = j.is_number_unsigned() ? static_cast<T>(j.get<uint64_t>()) : static_cast<T>(j.get<int64_t>());
        return true;
    }
    if (j.is_number_float())
    {
        // A whole number written with a fraction ("5.0") is accepted when it is exact.
        const double d = j.get<double>();
        using Limits = std::numeric_limits<T>;
        // digits counts the value bits, so the bound is the first number too large: 2^31 =
        // 2147483648 for an int32_t. This power is exact as a double, whereas the largest int64_t
        // would round up to 2^63 and let that value through. 5.5 fails at trunc, and so does NaN.
        if (std::trunc(d) != d || d < static_cast<double>(Limits::min()) || d >= std::ldexp(1.0, Limits::digits))
            return fail(error, "expected a whole number");
        v = static_cast<T>(d);
        return true;
    }
    return failExpected(error, "an integer", j);
}

template <class T> bool readFloating(const nlohmann::json& j, T& v, ReadError& error)
{
    if (!j.is_number())
        return failExpected(error, "a number", j);
    double d = j.get<double>();
    // An infinity or NaN becomes the largest finite double of its sign. A double field takes that
    // value; for a float, toFloat() then finds it out of range.
    if (!std::isfinite(d))
        d = std::signbit(d) ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    if constexpr (std::is_same_v<T, float>)
    {
        const auto f = toFloat(d);
        if (!f)
            return fail(error, "number out of range for a float");
        v = *f;
    }
    else
        v = static_cast<T>(d);
    return true;
}

// The order of the branches matters: bool is also an integral type and must be caught before the
// integers.
template <class T> void write(JsonWriter& w, const T& v)
{
    if constexpr (std::is_same_v<T, bool>)
        w.value(v);
    else if constexpr (std::is_enum_v<T>)
        write(w, static_cast<std::underlying_type_t<T>>(v));
    else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
        w.value(static_cast<int64_t>(v));
    else if constexpr (std::is_integral_v<T>)
        w.value(static_cast<uint64_t>(v));
    else if constexpr (std::is_same_v<T, float>)
        w.value(v);
    else if constexpr (std::is_floating_point_v<T>)
        w.value(static_cast<double>(v));
    else if constexpr (std::is_same_v<T, std::string>)
        w.value(std::string_view(v));
    else if constexpr (IsOptional<T>::value)
        write(w, v ? *v : typename T::value_type{}); // absent: the defaults of the type
    else if constexpr (IsVector<T>::value)
    {
        w.beginArray();
        // The cast names the element type, so the elements of a std::vector<bool>, which may be
        // proxy objects, still reach the bool branch.
        for (const auto& element : v)
            write(w, static_cast<const typename T::value_type&>(element));
        w.endArray();
    }
    else if constexpr (IsTextMap<T>::value)
    {
        w.beginObject();
        // The members come out in the map's key order, not in the order of a text they were read
        // from.
        for (const auto& [name, element] : v)
        {
            w.key(name);
            write(w, element);
        }
        w.endObject();
    }
    else if constexpr (JsonRecordType<T>)
        writeRecord(w, v);
    else
        static_assert(sizeof(T) == 0, "type has no JSON form: list its fields with RAVELWICK_RECORD");
}

template <class T> bool read(const nlohmann::json& j, T& v, ReadError& error)
{
    if constexpr (std::is_same_v<T, bool>)
    {
        // Numbers are not taken as booleans: 0 and 1 fail here.
        if (!j.is_boolean())
            return failExpected(error, "true or false", j);
        v = j.get<bool>();
        return true;
    }
    else if constexpr (std::is_enum_v<T>)
    {
        std::underlying_type_t<T> n{};
        if (!readInteger(j, n, error))
            return false;
        // Only the range of the underlying type has been checked, so the result may be a number
        // that no enumerator names.
        v = static_cast<T>(n);
        return true;
    }
    else if constexpr (std::is_integral_v<T>)
        return readInteger(j, v, error);
    else if constexpr (std::is_floating_point_v<T>)
        return readFloating(j, v, error);
    else if constexpr (std::is_same_v<T, std::string>)
    {
        if (!j.is_string())
            return failExpected(error, "a string", j);
        v = j.get_ref<const std::string&>();
        return true;
    }
    else if constexpr (IsOptional<T>::value)
    {
        // Only null empties the optional. write() gives an empty one as its type's default, so an
        // empty std::optional<int> is written as 0 and read back as holding 0.
        if (j.is_null())
        {
            v.reset();
            return true;
        }
        typename T::value_type inner{};
        if (!read(j, inner, error))
            return false;
        v = std::move(inner);
        return true;
    }
    else if constexpr (IsVector<T>::value)
    {
        if (!j.is_array())
            return failExpected(error, "an array", j);
        T list;
        list.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i)
        {
            typename T::value_type element{};
            if (!read(j[i], element, error))
            {
                // For a wrong "level" in the third floor, the record has already put "level" in
                // the path; this makes it "[2].level", and the record that owns the vector makes
                // it "floors[2].level".
                error.prependIndex(i);
                return false;
            }
            list.push_back(std::move(element));
        }
        v = std::move(list);
        return true;
    }
    else if constexpr (IsTextMap<T>::value)
    {
        if (!j.is_object())
            return failExpected(error, "an object", j);
        T map;
        for (const auto& [name, element] : j.items())
        {
            // map[name] first creates the element with its defaults, which a record keeps for
            // members missing from the text.
            if (!read(element, map[name], error))
            {
                error.prependMember(name);
                return false;
            }
        }
        v = std::move(map);
        return true;
    }
    else if constexpr (JsonRecordType<T>)
        return readRecord(j, v, error);
    else
        static_assert(sizeof(T) == 0, "type has no JSON form: list its fields with RAVELWICK_RECORD");
}

} // namespace platform::jsoncodec
