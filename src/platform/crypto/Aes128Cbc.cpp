/*
 * Encrypts and decrypts bytes with AES-128 in CBC mode through OpenSSL's EVP interface. Encrypt
 * and Decrypt check the size first and give Transform whole blocks, which it runs through a
 * context made for that call alone. A refused size and a failed library call both surface as
 * CCipherError.
 */
#include "platform/crypto/Aes128Cbc.h"

#include "platform/core/text/Format.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

namespace Platform
{

namespace AesDetail
{

// Frees the context on every way out of Transform, including a throw from ThrowLibraryError.
struct SContextDeleter
{
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using PContext = std::unique_ptr<EVP_CIPHER_CTX, SContextDeleter>;

[[noreturn]] void ThrowLibraryError(const char* step)
{
    char text[256] = "no detail";
    if (unsigned long code = ERR_get_error(); code != 0)
    {
        ERR_error_string_n(code, text, sizeof text);
    }
    // Empties the thread's error queue, so that a later failure is not reported with a leftover
    // detail.
    ERR_clear_error();
    throw CCipherError(Format("AES-128-CBC {0} failed: {1}", step, text));
}

// The limit keeps Transform's cast to int in range. As the limit is itself a multiple of the block
// size, padding cannot carry an accepted input past it.
void CheckSize(std::size_t size)
{
    if (size > CAes128Cbc::MaxInputSize)
    {
        throw CCipherError(Format("cipher input of {0} bytes is larger than the {1} bytes allowed", size, CAes128Cbc::MaxInputSize));
    }
}

/// Runs whole blocks through the cipher in one direction. Padding is off: the caller has made the input whole blocks.
std::vector<std::uint8_t> Transform(const SAes128Key& key, std::span<const std::uint8_t> blocks, bool encrypt)
{
    std::vector<std::uint8_t> out(blocks.size());
    if (blocks.empty())
    {
        return out;
    }
    PContext context(EVP_CIPHER_CTX_new());
    if (!context)
    {
        ThrowLibraryError("set-up");
    }
    // With OpenSSL's default padding left on, encryption would add a block that the output, sized
    // to the input, has no room for.
    if (EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.Key.data(), key.Iv.data(), encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1)
    {
        ThrowLibraryError("set-up");
    }
    int written = 0;
    if (EVP_CipherUpdate(context.get(), out.data(), &written, blocks.data(), static_cast<int>(blocks.size())) != 1)
    {
        ThrowLibraryError(encrypt ? "encryption" : "decryption");
    }
    int finished = 0;
    if (EVP_CipherFinal_ex(context.get(), out.data() + written, &finished) != 1)
    {
        ThrowLibraryError(encrypt ? "encryption" : "decryption");
    }
    out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(finished));
    return out;
}

} // namespace AesDetail

std::vector<std::uint8_t> CAes128Cbc::Encrypt(std::span<const std::uint8_t> plain) const
{
    AesDetail::CheckSize(plain.size());
    // Rounds up to whole blocks: 17 bytes give (17 + 15) / 16 * 16 = 32, while 16 stay 16.
    std::size_t padded = (plain.size() + BlockSize - 1) / BlockSize * BlockSize;
    std::vector<std::uint8_t> blocks(padded, 0);
    std::copy(plain.begin(), plain.end(), blocks.begin());
    return AesDetail::Transform(_key, blocks, true);
}

// The plain text's length is not recorded in the blocks, so a caller that must drop the padding
// zeros has to know it from elsewhere.
std::vector<std::uint8_t> CAes128Cbc::Decrypt(std::span<const std::uint8_t> cipherText) const
{
    AesDetail::CheckSize(cipherText.size());
    if (cipherText.size() % BlockSize != 0)
    {
        throw CCipherError(Format("cipher text of {0} bytes is not a whole number of {1}-byte blocks", cipherText.size(), BlockSize));
    }
    return AesDetail::Transform(_key, cipherText, false);
}

} // namespace Platform
