#include "platform/crypto/SecureRandom.h"

#include "platform/crypto/Aes128Cbc.h"

#include <openssl/rand.h>

#include <climits>

namespace Platform
{

void FillSecureRandom(std::span<std::uint8_t> bytes)
{
    while (!bytes.empty())
    {
        auto chunk = std::min<std::size_t>(bytes.size(), INT_MAX);
        if (RAND_bytes(bytes.data(), static_cast<int>(chunk)) != 1)
        {
            throw CCipherError("the system has no secure random bytes to give");
        }
        bytes = bytes.subspan(chunk);
    }
}

} // namespace Platform
