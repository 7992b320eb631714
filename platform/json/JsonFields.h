#pragma once
// How a record type lists its persistent fields, once, in declaration order:
//
//   struct SceneInfo
//   {
//       double idleCash = 0.0;
//       int prestigeCounter = 0;
//       std::vector<FloorInfo> floors;
//       RAVELWICK_RECORD(SceneInfo, idleCash, prestigeCounter, floors)
//   };
//
// The member names in the JSON text are the field names, in the order listed. A record that extends
// another record lists only its own fields; the base record's fields come first:
//
//   struct PurchaseForm : EventForm { int amount = 0; RAVELWICK_RECORD_DERIVED(PurchaseForm, EventForm, amount) };
//
// Fields left out of the list (caches, handles) are not persistent. The macro must stand where the
// record's members are public (it declares the field table that the serializer reads).
#include <string_view>
#include <tuple>

namespace platform
{

template <class Record, class Member> struct JsonField
{
    std::string_view name;
    Member Record::*member;
};

template <class Record, class Member>
constexpr JsonField<Record, Member> makeJsonField(std::string_view name, Member Record::*member)
{
    return {name, member};
}

/// The leading int only absorbs the comma that the field macro puts before every field.
template <class... Fields> constexpr auto jsonFieldList(int, Fields... fields)
{
    return std::make_tuple(fields...);
}

/// A type that lists its persistent fields with RAVELWICK_RECORD.
template <class T>
concept JsonRecordType = requires
{
    T::ravelwickRecordFields();
};

} // namespace platform

// A for-each over up to 256 macro arguments (C++20 __VA_OPT__ recursion).
#define RAVELWICK_JSON_PARENS ()
#define RAVELWICK_JSON_EXPAND(...)                                                                                     \
    RAVELWICK_JSON_EXPAND4(RAVELWICK_JSON_EXPAND4(RAVELWICK_JSON_EXPAND4(RAVELWICK_JSON_EXPAND4(__VA_ARGS__))))
#define RAVELWICK_JSON_EXPAND4(...)                                                                                    \
    RAVELWICK_JSON_EXPAND3(RAVELWICK_JSON_EXPAND3(RAVELWICK_JSON_EXPAND3(RAVELWICK_JSON_EXPAND3(__VA_ARGS__))))
#define RAVELWICK_JSON_EXPAND3(...)                                                                                    \
    RAVELWICK_JSON_EXPAND2(RAVELWICK_JSON_EXPAND2(RAVELWICK_JSON_EXPAND2(RAVELWICK_JSON_EXPAND2(__VA_ARGS__))))
#define RAVELWICK_JSON_EXPAND2(...)                                                                                    \
    RAVELWICK_JSON_EXPAND1(RAVELWICK_JSON_EXPAND1(RAVELWICK_JSON_EXPAND1(RAVELWICK_JSON_EXPAND1(__VA_ARGS__))))
#define RAVELWICK_JSON_EXPAND1(...) __VA_ARGS__
#define RAVELWICK_JSON_FOR_EACH(macro, ...)                                                                            \
    __VA_OPT__(RAVELWICK_JSON_EXPAND(RAVELWICK_JSON_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define RAVELWICK_JSON_FOR_EACH_HELPER(macro, first, ...)                                                              \
    macro(first) __VA_OPT__(RAVELWICK_JSON_FOR_EACH_AGAIN RAVELWICK_JSON_PARENS(macro, __VA_ARGS__))
#define RAVELWICK_JSON_FOR_EACH_AGAIN() RAVELWICK_JSON_FOR_EACH_HELPER

#define RAVELWICK_JSON_FIELD(name) , ::platform::makeJsonField(#name, &RavelwickRecordSelf::name)

#define RAVELWICK_RECORD(Type, ...)                                                                                    \
    using RavelwickRecordSelf = Type;                                                                                  \
    static constexpr auto ravelwickRecordFields()                                                                      \
    {                                                                                                                  \
        return ::platform::jsonFieldList(0 RAVELWICK_JSON_FOR_EACH(RAVELWICK_JSON_FIELD, __VA_ARGS__));                \
    }

#define RAVELWICK_RECORD_DERIVED(Type, Base, ...)                                                                      \
    using RavelwickRecordSelf = Type;                                                                                  \
    static constexpr auto ravelwickRecordFields()                                                                      \
    {                                                                                                                  \
        return std::tuple_cat(Base::ravelwickRecordFields(), ::platform::jsonFieldList(0 RAVELWICK_JSON_FOR_EACH(      \
                                                                 RAVELWICK_JSON_FIELD, __VA_ARGS__)));                 \
    }
