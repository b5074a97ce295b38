#pragma once

#include "platform/json/Json.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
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

/// One member of a saved record, and the key the file keeps it under. TOwner is the class that declares the member: the
/// record itself, or a base whose values it shares with a server record. Fallback is what a number, a flag or an
/// enumeration reads as when it is absent or unreadable. A member without a field is one that the file keeps at
/// Fallback for the readers of earlier builds and that is never read (see Fixed).
template <class TOwner, class T>
struct SMember
{
    std::string_view Key;
    T TOwner::* Field;
    T Fallback{};
};

/// A member that the file keeps at one value and that nothing reads.
template <class TOwner, class T>
SMember<TOwner, T> Fixed(std::string_view key, T value)
{
    return SMember<TOwner, T>{key, nullptr, std::move(value)};
}

/// A saved record that lists its members with SavedMembers(), a tuple of SMember.
template <class T>
concept CSavedRecord = requires { T::SavedMembers(); };

/// A record with a ToJson and a FromJson of its own, which a member of its kind goes through: around its member list
/// they build the record's views or check what was read.
template <class T>
concept CConvertedRecord = requires(const T& record, const Platform::CJson& json) {
    { record.ToJson() } -> std::same_as<Platform::CJson>;
    { T::FromJson(json) } -> std::same_as<T>;
};

/// A record that the save reads and writes whole, one way or the other.
template <class T>
concept CRecord = CConvertedRecord<T> || CSavedRecord<T>;

template <class TRecord, class... TOwner, class... T>
Platform::CJson WriteMembers(const TRecord& record, const std::tuple<SMember<TOwner, T>...>& members);
template <class TRecord, class... TOwner, class... T>
TRecord ReadMembers(const Platform::CJson& json, const std::tuple<SMember<TOwner, T>...>& members);

namespace Detail
{
template <class T>
struct SList : std::false_type
{
};
template <class T>
struct SList<std::vector<T>> : std::true_type
{
};
template <class T>
struct SOptional : std::false_type
{
};
template <class T>
struct SOptional<std::optional<T>> : std::true_type
{
};
} // namespace Detail

template <class T>
T ReadRecord(const Platform::CJson& json)
{
    if constexpr (CConvertedRecord<T>)
    {
        return T::FromJson(json);
    }
    else
    {
        return ReadMembers<T>(json, T::SavedMembers());
    }
}

template <class T>
Platform::CJson WriteRecord(const T& record)
{
    if constexpr (CConvertedRecord<T>)
    {
        return record.ToJson();
    }
    else
    {
        return WriteMembers(record, T::SavedMembers());
    }
}

/// One element of a list: a number of another kind is left out, a flag of another kind reads false (so that the flags
/// after it keep their places), and a record reads from whatever is there.
template <class T>
std::optional<T> ReadItem(const Platform::CJson& item)
{
    if constexpr (std::is_same_v<T, bool>)
    {
        return item.IsBool() && item.AsBool();
    }
    else if constexpr (std::is_enum_v<T>)
    {
        const auto number = IntValue(item);
        return number ? std::optional<T>(static_cast<T>(*number)) : std::nullopt;
    }
    else if constexpr (std::is_same_v<T, int>)
    {
        return IntValue(item);
    }
    else
    {
        static_assert(CRecord<T>, "a saved list of a kind the save has no reader for");
        return ReadRecord<T>(item);
    }
}

template <class T>
Platform::CJson WriteItem(const T& item)
{
    if constexpr (std::is_enum_v<T>)
    {
        return Platform::CJson(static_cast<int>(item));
    }
    else if constexpr (std::is_class_v<T>)
    {
        return WriteRecord(item);
    }
    else
    {
        return Platform::CJson(item);
    }
}

/// The elements of an array member, each read as ReadItem reads it; an empty list when absent or of another kind.
template <class T>
std::vector<T> ReadList(const Platform::CJson& json, std::string_view key)
{
    std::vector<T> result;
    for (const Platform::CJson& item : Array(json, key))
    {
        if (auto value = ReadItem<T>(item))
        {
            result.push_back(std::move(*value));
        }
    }
    return result;
}

/// Reads one member by the kind of its place, with the readers above. A nullable list, which a record keeps only to
/// share the shape of a server record, is always a list; any other optional member has a value only when the file
/// holds one of its kind. A record reads from its object, or from an empty one.
template <class T>
void Read(const Platform::CJson& json, std::string_view key, T& into, const T& fallback = T{})
{
    if constexpr (std::is_enum_v<T>)
    {
        into = Enum<T>(json, key, fallback);
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        into = Bool(json, key, fallback);
    }
    else if constexpr (std::is_same_v<T, int>)
    {
        into = Int(json, key, fallback);
    }
    else if constexpr (std::is_same_v<T, std::int64_t>)
    {
        into = Long(json, key, fallback);
    }
    else if constexpr (std::is_same_v<T, float>)
    {
        into = Float(json, key, fallback);
    }
    else if constexpr (std::is_same_v<T, double>)
    {
        into = Double(json, key, fallback);
    }
    else if constexpr (std::is_same_v<T, std::string>)
    {
        into = String(json, key);
    }
    else if constexpr (Detail::SList<T>::value)
    {
        into = ReadList<typename T::value_type>(json, key);
    }
    else if constexpr (Detail::SOptional<T>::value)
    {
        using TValue = typename T::value_type;
        if constexpr (Detail::SList<TValue>::value)
        {
            into = ReadList<typename TValue::value_type>(json, key);
        }
        else if constexpr (std::is_same_v<TValue, std::int64_t>)
        {
            into = OptionalLong(json, key);
        }
        else
        {
            static_assert(CRecord<TValue>, "a saved member of a kind the save has no reader for");
            const Platform::CJson* value = Member(json, key);
            into = value && value->IsObject() ? std::optional<TValue>(ReadRecord<TValue>(*value)) : std::nullopt;
        }
    }
    else
    {
        static_assert(CRecord<T>, "a saved member of a kind the save has no reader for");
        into = ReadRecord<T>(Object(json, key));
    }
}

/// Writes one member: an enumeration as its number, a list as an array of its elements (a nullable one as an empty
/// array when null), any other optional member only when it has a value, a record as its object.
template <class T>
void Write(Platform::CJson& json, std::string_view key, const T& value)
{
    if constexpr (std::is_enum_v<T>)
    {
        json.Set(key, static_cast<int>(value));
    }
    else if constexpr (Detail::SList<T>::value)
    {
        json.Set(key, ArrayOf(value, [](const auto& item) { return WriteItem(item); }));
    }
    else if constexpr (Detail::SOptional<T>::value)
    {
        using TValue = typename T::value_type;
        if constexpr (Detail::SList<TValue>::value)
        {
            Write(json, key, value.value_or(TValue{}));
        }
        else if (value)
        {
            Write(json, key, *value);
        }
    }
    else if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string>)
    {
        json.Set(key, WriteRecord(value));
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
    const auto writeOne = [&](const auto& member) { Write(json, member.Key, member.Field ? record.*member.Field : member.Fallback); };
    std::apply([&](const auto&... member) { (writeOne(member), ...); }, members);
    return json;
}

/// A record as the save reads it, named by the caller (its members may be declared by a base): a member that is
/// absent or unreadable reads as its fallback.
template <class TRecord, class... TOwner, class... T>
TRecord ReadMembers(const Platform::CJson& json, const std::tuple<SMember<TOwner, T>...>& members)
{
    static_assert((std::is_base_of_v<TOwner, TRecord> && ...), "a saved member of another record");
    TRecord record;
    const auto readOne = [&](const auto& member)
    {
        if (member.Field)
        {
            Read(json, member.Key, record.*member.Field, member.Fallback);
        }
    };
    std::apply([&](const auto&... member) { (readOne(member), ...); }, members);
    return record;
}

} // namespace Morvik::SaveJson
