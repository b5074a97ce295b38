#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

namespace Morvik
{

/// An identity compared by value; every call of New gives one never given before. All colliders of one character
/// share the character's id, so a shot or a blast that meets several of them hits the character once.
struct SUniqueId
{
    std::uint64_t Value = 0;

    static SUniqueId New()
    {
        static std::atomic<std::uint64_t> next{1};
        return SUniqueId{next.fetch_add(1)};
    }

    bool IsSet() const { return Value != 0; }
    friend bool operator==(SUniqueId a, SUniqueId b) = default;
    friend auto operator<=>(SUniqueId a, SUniqueId b) = default;
};

} // namespace Morvik

template <>
struct std::hash<Morvik::SUniqueId>
{
    std::size_t operator()(Morvik::SUniqueId id) const noexcept { return std::hash<std::uint64_t>()(id.Value); }
};
