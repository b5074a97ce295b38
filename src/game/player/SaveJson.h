#pragma once

#include "platform/json/Json.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Morvik::SaveJson
{

// Readers of one member of a saved record: a member that is absent, null or of another kind reads as the default,
// so a file from an older or newer build still sets the player up.

inline const Platform::CJson* Member(const Platform::CJson& json, std::string_view key)
{
    return json.IsObject() ? json.Find(key) : nullptr;
}

inline std::int64_t Long(const Platform::CJson& json, std::string_view key, std::int64_t fallback = 0)
{
    const auto* value = Member(json, key);
    return value && value->IsInteger() ? value->AsInt() : fallback;
}

/// A number too large for an int counts as one of another kind: the one value reads as its default, rather than the
/// whole file becoming unreadable.
inline std::optional<int> IntValue(const Platform::CJson& value)
{
    if (!value.IsInteger())
    {
        return std::nullopt;
    }
    const std::int64_t number = value.AsInt();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()
               ? std::optional<int>(static_cast<int>(number))
               : std::nullopt;
}

inline int Int(const Platform::CJson& json, std::string_view key, int fallback = 0)
{
    const auto* value = Member(json, key);
    return value ? IntValue(*value).value_or(fallback) : fallback;
}

template <class E>
E Enum(const Platform::CJson& json, std::string_view key, E fallback = E{})
{
    return static_cast<E>(Int(json, key, static_cast<int>(fallback)));
}

inline bool Bool(const Platform::CJson& json, std::string_view key, bool fallback = false)
{
    const auto* value = Member(json, key);
    return value && value->IsBool() ? value->AsBool() : fallback;
}

/// A number beyond a float's range would become infinity, which the next save could not even write.
inline float Float(const Platform::CJson& json, std::string_view key, float fallback = 0.0f)
{
    const auto* value = Member(json, key);
    return value && value->IsNumber() && std::fabs(value->AsNumber()) <= std::numeric_limits<float>::max() ? value->AsFloat() : fallback;
}

/// A number, or no value when the member is absent or of another kind.
inline std::optional<std::int64_t> OptionalLong(const Platform::CJson& json, std::string_view key)
{
    const auto* value = Member(json, key);
    return value && value->IsInteger() ? std::optional<std::int64_t>(value->AsInt()) : std::nullopt;
}

inline double Double(const Platform::CJson& json, std::string_view key, double fallback = 0.0)
{
    const auto* value = Member(json, key);
    return value && value->IsNumber() ? value->AsNumber() : fallback;
}

inline std::string String(const Platform::CJson& json, std::string_view key)
{
    const auto* value = Member(json, key);
    return value && value->IsString() ? value->AsString() : std::string();
}

/// The elements of an array member; an empty list when absent.
inline const Platform::CJson::Array& Array(const Platform::CJson& json, std::string_view key)
{
    static const Platform::CJson::Array empty;
    const auto* value = Member(json, key);
    return value && value->IsArray() ? value->AsArray() : empty;
}

/// An object member, or an empty object when absent.
inline const Platform::CJson& Object(const Platform::CJson& json, std::string_view key)
{
    static const Platform::CJson empty = Platform::CJson::MakeObject();
    const auto* value = Member(json, key);
    return value && value->IsObject() ? *value : empty;
}

inline bool Has(const Platform::CJson& json, std::string_view key)
{
    const auto* value = Member(json, key);
    return value && !value->IsNull();
}

template <class T, class F>
Platform::CJson ArrayOf(const std::vector<T>& items, F&& write)
{
    Platform::CJson array = Platform::CJson::MakeArray();
    for (const T& item : items)
    {
        array.PushBack(write(item));
    }
    return array;
}

template <class E>
Platform::CJson EnumArray(const std::vector<E>& items)
{
    return ArrayOf(items, [](E value) { return Platform::CJson(static_cast<int>(value)); });
}

template <class E>
std::vector<E> ReadEnumArray(const Platform::CJson& json, std::string_view key)
{
    std::vector<E> result;
    for (const auto& item : Array(json, key))
    {
        if (const auto number = IntValue(item))
        {
            result.push_back(static_cast<E>(*number));
        }
    }
    return result;
}

/// One member of a saved record, and the key the file keeps it under. TOwner is the class that declares the member: the
/// record itself, or a base whose values it shares with a server record.
template <class TOwner, class T>
struct SMember
{
    std::string_view Key;
    T TOwner::* Field;
};

/// A saved record that lists its members with SavedMembers(), a tuple of SMember.
template <class T>
concept CSavedRecord = requires { T::SavedMembers(); };

template <class TRecord, class... TOwner, class... T>
Platform::CJson WriteMembers(const TRecord& record, const std::tuple<SMember<TOwner, T>...>& members);
template <class TRecord, class... TOwner, class... T>
TRecord ReadMembers(const Platform::CJson& json, const std::tuple<SMember<TOwner, T>...>& members);

namespace Detail
{
template <class T>
struct SRecordList : std::false_type
{
};
template <CSavedRecord T>
struct SRecordList<std::vector<T>> : std::true_type
{
};
} // namespace Detail

/// Reads one member by the kind of its place, with the reader of that kind above; a list of records reads each
/// element as its record.
template <class T>
void Read(const Platform::CJson& json, std::string_view key, T& into)
{
    if constexpr (std::is_enum_v<T>)
    {
        into = Enum<T>(json, key);
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        into = Bool(json, key);
    }
    else if constexpr (std::is_same_v<T, int>)
    {
        into = Int(json, key);
    }
    else if constexpr (std::is_same_v<T, std::int64_t>)
    {
        into = Long(json, key);
    }
    else if constexpr (std::is_same_v<T, float>)
    {
        into = Float(json, key);
    }
    else if constexpr (std::is_same_v<T, double>)
    {
        into = Double(json, key);
    }
    else if constexpr (std::is_same_v<T, std::string>)
    {
        into = String(json, key);
    }
    else
    {
        static_assert(Detail::SRecordList<T>::value, "a saved member of a kind the save has no reader for");
        into.clear();
        for (const Platform::CJson& item : Array(json, key))
        {
            into.push_back(ReadMembers<typename T::value_type>(item, T::value_type::SavedMembers()));
        }
    }
}

/// Writes one member: an enumeration as its number, a list of records as an array of their objects.
template <class T>
void Write(Platform::CJson& json, std::string_view key, const T& value)
{
    if constexpr (std::is_enum_v<T>)
    {
        json.Set(key, static_cast<int>(value));
    }
    else if constexpr (Detail::SRecordList<T>::value)
    {
        using TItem = typename T::value_type;
        json.Set(key, ArrayOf(value, [](const TItem& item) { return WriteMembers(item, TItem::SavedMembers()); }));
    }
    else
    {
        json.Set(key, value);
    }
}

/// A record as the save writes it: every listed member under its key, in the order listed.
template <class TRecord, class... TOwner, class... T>
Platform::CJson WriteMembers(const TRecord& record, const std::tuple<SMember<TOwner, T>...>& members)
{
    static_assert((std::is_base_of_v<TOwner, TRecord> && ...), "a saved member of another record");
    Platform::CJson json = Platform::CJson::MakeObject();
    std::apply([&](const auto&... member) { (Write(json, member.Key, record.*member.Field), ...); }, members);
    return json;
}

/// A record as the save reads it, named by the caller (its members may be declared by a base): a member that is
/// absent or unreadable reads as its kind's default.
template <class TRecord, class... TOwner, class... T>
TRecord ReadMembers(const Platform::CJson& json, const std::tuple<SMember<TOwner, T>...>& members)
{
    static_assert((std::is_base_of_v<TOwner, TRecord> && ...), "a saved member of another record");
    TRecord record;
    std::apply([&](const auto&... member) { (Read(json, member.Key, record.*member.Field), ...); }, members);
    return record;
}

} // namespace Morvik::SaveJson
