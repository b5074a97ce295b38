#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Platform
{

/// A keyed SHA-256 digest (HMAC), for signing what one side writes and the other must trust, such as store receipts.
using THmacSha256Digest = std::array<std::uint8_t, 32>;

/// The digest of a message under a key of any length. Throws std::runtime_error when the system's library fails.
THmacSha256Digest HmacSha256(std::span<const std::uint8_t> key, std::string_view message);
/// The same digest as 64 lower-case hexadecimal digits.
std::string HmacSha256Hex(std::span<const std::uint8_t> key, std::string_view message);

/// Whether two texts are equal, taking the same time whatever their contents, so that a forged signature cannot be
/// found out one digit at a time. Texts of different lengths differ at once: the length of a signature is no secret.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

} // namespace Platform
