#pragma once

#include <cstdint>
#include <functional>

namespace Platform
{

/// An identifier that tells one thing from every other for as long as the process runs: compared by value, a new
/// one from each call of New. The empty id names nothing.
struct SUniqueId
{
    std::uint64_t Value = 0;

    static SUniqueId New();
    explicit operator bool() const { return Value != 0; }
    friend bool operator==(SUniqueId, SUniqueId) = default;
    friend auto operator<=>(SUniqueId, SUniqueId) = default;
};

} // namespace Platform

template <>
struct std::hash<Platform::SUniqueId>
{
    std::size_t operator()(Platform::SUniqueId id) const noexcept { return std::hash<std::uint64_t>{}(id.Value); }
};
