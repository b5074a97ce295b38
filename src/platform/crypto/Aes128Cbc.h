#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace Platform
{

/// Input that the cipher cannot take: a cipher text that is not whole blocks, or more bytes than one call handles.
class CCipherError final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// A 128-bit AES key and the initialisation vector used with it.
struct SAes128Key
{
    static constexpr std::size_t Size = 16;

    std::array<std::uint8_t, Size> Key{};
    std::array<std::uint8_t, Size> Iv{};

    bool operator==(const SAes128Key&) const = default;
};

/// AES-128 in CBC mode with zero padding. Encrypting fills a last partial block with zero bytes, so n bytes become n
/// rounded up to whole blocks (none are added to whole blocks, and nothing stays nothing); decrypting hands back every
/// byte, padding zeros included. Every call has its own cipher state, so one instance serves several threads at once.
class CAes128Cbc final
{
public:
    static constexpr std::size_t BlockSize = 16;
    /// Inputs past this size are refused rather than handed to the library, whose lengths are plain ints.
    static constexpr std::size_t MaxInputSize = std::size_t{1} << 30;

    explicit CAes128Cbc(const SAes128Key& key) : _key(key) {}

    /// Throws CCipherError for an input past MaxInputSize.
    std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> plain) const;
    /// Throws CCipherError when the length is not a multiple of BlockSize or passes MaxInputSize.
    std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> cipherText) const;

private:
    SAes128Key _key;
};

} // namespace Platform
