#pragma once

#include "data/net/TcpCrypter.h"
#include "data/net/ZipProvider.h"

#include <cstdint>
#include <span>
#include <vector>

namespace ServerData
{

/// Turns the bytes of a message into a frame body and back.
class ITcpDataPacker
{
public:
    virtual ~ITcpDataPacker() = default;
    virtual std::vector<std::uint8_t> PackData(std::span<const std::uint8_t> data) const = 0;
    virtual std::vector<std::uint8_t> UnpackData(std::vector<std::uint8_t> data) const = 0;
};

/// Packs by encrypting, then zipping; unpacks by unzipping, then decrypting. Unpacked text keeps the cipher's padding zeros.
class CEncryptedTcpDataPacker final : public ITcpDataPacker
{
public:
    CEncryptedTcpDataPacker(const ITcpCrypter& encryption, const IZipProvider& zipper) : _encryption(encryption), _zipper(zipper) {}

    std::vector<std::uint8_t> PackData(std::span<const std::uint8_t> data) const override { return _zipper.Zip(_encryption.Encrypt(data)); }
    std::vector<std::uint8_t> UnpackData(std::vector<std::uint8_t> data) const override
    {
        return _encryption.Decrypt(_zipper.UnZip(std::move(data)));
    }

private:
    const ITcpCrypter& _encryption;
    const IZipProvider& _zipper;
};

} // namespace ServerData
