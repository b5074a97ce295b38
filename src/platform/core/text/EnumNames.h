#pragma once

#include "platform/core/text/MemberLists.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Platform
{

template <class E>
struct SEnumEntry
{
    E Value;
    std::string_view Name;
};

/// The name of an enumerator, as listed by ENUM_NAMES; the first listed name wins where two share a value.
/// A value with no name prints as its number.
template <class E>
std::string EnumName(E value)
{
    for (const auto& entry : EnumTable(E{}))
    {
        if (entry.Value == value)
        {
            return std::string(entry.Name);
        }
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

/// The enumerator of a name (exact, case-sensitive), or nothing.
template <class E>
std::optional<E> EnumParse(std::string_view name)
{
    for (const auto& entry : EnumTable(E{}))
    {
        if (entry.Name == name)
        {
            return entry.Value;
        }
    }
    return std::nullopt;
}

/// Every listed enumerator in listed order.
template <class E>
auto EnumEntries()
{
    return EnumTable(E{});
}

template <class E>
bool EnumIsDefined(E value)
{
    for (const auto& entry : EnumTable(E{}))
    {
        if (entry.Value == value)
        {
            return true;
        }
    }
    return false;
}

namespace EnumNamesDetail
{

/// The names of a stringized, comma-separated list of enumerators, trimmed.
template <std::size_t N>
consteval std::array<std::string_view, N> SplitNames(std::string_view text)
{
    std::array<std::string_view, N> names{};
    std::size_t index = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
    {
        if (i == text.size() || text[i] == ',')
        {
            std::size_t first = start;
            std::size_t last = i;
            while (first < last && text[first] == ' ')
            {
                ++first;
            }
            while (last > first && text[last - 1] == ' ')
            {
                --last;
            }
            names.at(index++) = text.substr(first, last - first);
            start = i + 1;
        }
    }
    return names;
}

template <class E, std::size_t N>
consteval std::array<SEnumEntry<E>, N> ZipEntries(const E (&values)[N], const std::array<std::string_view, N>& names)
{
    std::array<SEnumEntry<E>, N> entries{};
    for (std::size_t i = 0; i < N; ++i)
    {
        entries[i] = SEnumEntry<E>{values[i], names[i]};
    }
    return entries;
}

} // namespace EnumNamesDetail

} // namespace Platform

#define MORVIK_ENUM_ENTRY(r, Enum, name) ::Platform::SEnumEntry<Enum>{Enum::name, MORVIK_STRINGIZE(name)},

/// Gives an enumeration its name table, found by argument-dependent lookup. Write it right after the
/// enumeration, in the same namespace: ENUM_NAMES(EColor, Red, Green, Blue)
#define ENUM_NAMES(Enum, ...)                                                                                                              \
    [[maybe_unused]] inline std::span<const ::Platform::SEnumEntry<Enum>> EnumTable(Enum)                                                  \
    {                                                                                                                                      \
        static constexpr ::Platform::SEnumEntry<Enum> entries[] = {MORVIK_FOR_EACH(MORVIK_ENUM_ENTRY, Enum, __VA_ARGS__)};                 \
        return entries;                                                                                                                    \
    }

/// ENUM_NAMES for enumerations past the preprocessor library's reach (about 128 names): the same table, built by the
/// compiler from the stringized list instead of by the preprocessor.
#define ENUM_NAMES_LONG(Enum, ...)                                                                                                         \
    [[maybe_unused]] inline std::span<const ::Platform::SEnumEntry<Enum>> EnumTable(Enum)                                                  \
    {                                                                                                                                      \
        using enum Enum;                                                                                                                   \
        static constexpr Enum values[] = {__VA_ARGS__};                                                                                    \
        static constexpr auto entries =                                                                                                    \
            ::Platform::EnumNamesDetail::ZipEntries(values, ::Platform::EnumNamesDetail::SplitNames<std::size(values)>(#__VA_ARGS__));     \
        return entries;                                                                                                                    \
    }
