/*
 * Computes keyed SHA-256 digests with OpenSSL, as raw bytes or as hexadecimal text made from those
 * bytes, and compares texts without stopping at the first difference.
 */
#include "platform/crypto/HmacSha256.h"

#include "platform/core/text/Format.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace Platform
{

THmacSha256Digest HmacSha256(std::span<const std::uint8_t> key, std::string_view message)
{
    THmacSha256Digest digest{};
    unsigned int length = 0;
    // An empty key is a valid HMAC key, but the library wants a pointer that is not null for it.
    static constexpr std::uint8_t noKey = 0;
    const std::uint8_t* keyData = key.empty() ? &noKey : key.data();
    const auto* data = reinterpret_cast<const unsigned char*>(message.data());
    // OpenSSL returns null on failure; the length check also makes sure that all 32 bytes of the
    // array were filled.
    if (!HMAC(EVP_sha256(), keyData, static_cast<int>(key.size()), message.empty() ? &noKey : data, message.size(), digest.data(),
              &length) ||
        length != digest.size())
    {
        throw std::runtime_error("HMAC-SHA256 failed");
    }
    return digest;
}

std::string HmacSha256Hex(std::span<const std::uint8_t> key, std::string_view message)
{
    const THmacSha256Digest digest = HmacSha256(key, message);
    return ToLowerHex(digest);
}

bool ConstantTimeEquals(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
    {
        return false;
    }
    // CRYPTO_memcmp goes through every byte even after a mismatch, where == could stop early.
    return a.empty() || CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace Platform
