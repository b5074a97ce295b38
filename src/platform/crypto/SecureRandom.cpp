/*
 * Draws random bytes from OpenSSL and formats 16 of them as a GUID; a failed draw throws, so no
 * GUID is made from unfilled bytes.
 */
#include "platform/crypto/SecureRandom.h"

#include "platform/crypto/Aes128Cbc.h"

#include <openssl/rand.h>

#include <array>
#include <climits>

namespace Platform
{

void FillSecureRandom(std::span<std::uint8_t> bytes)
{
    while (!bytes.empty())
    {
        // RAND_bytes takes its count as an int, so a larger buffer needs several calls.
        auto chunk = std::min<std::size_t>(bytes.size(), INT_MAX);
        if (RAND_bytes(bytes.data(), static_cast<int>(chunk)) != 1)
        {
            throw CCipherError("the system has no secure random bytes to give");
        }
        bytes = bytes.subspan(chunk);
    }
}

std::string NewRandomGuid()
{
    std::array<std::uint8_t, 16> bytes{};
    FillSecureRandom(bytes);
    // Byte 6 gets version 4 in its high half, so 0xAB becomes 0x4B; byte 8 gets the variant bits
    // 10 on top, so 0xFF becomes 0xBF.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        if (i == 4 || i == 6 || i == 8 || i == 10)
        {
            text += '-';
        }
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    return text;
}

} // namespace Platform
