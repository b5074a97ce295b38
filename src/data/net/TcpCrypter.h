#pragma once

#include "platform/crypto/Aes128Cbc.h"

#include <cstdint>
#include <span>
#include <vector>

namespace ServerData
{

/// The cipher of every frame body exchanged with the game server and of the local save files.
class ITcpCrypter
{
public:
    virtual ~ITcpCrypter() = default;
    virtual std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> data) const = 0;
    /// Throws Platform::CCipherError when the length is not whole 16-byte blocks.
    virtual std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> data) const = 0;
};

/// AES-128-CBC with zero padding under the one key and initialisation vector that the game, its server and the save
/// files share (read from the cipher setting). The same plain text always gives the same bytes. Calls keep no state,
/// so the transport's threads and the save writer may use one instance at once.
class CTcpCrypter final : public ITcpCrypter
{
public:
    explicit CTcpCrypter(const Platform::SAes128Key& key) : _cipher(key) {}

    std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> data) const override { return _cipher.Encrypt(data); }
    std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> data) const override { return _cipher.Decrypt(data); }

private:
    Platform::CAes128Cbc _cipher;
};

} // namespace ServerData
