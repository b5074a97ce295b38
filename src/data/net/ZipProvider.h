#pragma once

#include <cstdint>
#include <vector>

namespace ServerData
{

/// The compression step of packed data.
class IZipProvider
{
public:
    virtual ~IZipProvider() = default;
    virtual std::vector<std::uint8_t> Zip(std::vector<std::uint8_t> data) const = 0;
    virtual std::vector<std::uint8_t> UnZip(std::vector<std::uint8_t> data) const = 0;
};

/// The protocol's compression, which compresses nothing: the bytes pass through unchanged and uncopied.
class CZipProvider final : public IZipProvider
{
public:
    std::vector<std::uint8_t> Zip(std::vector<std::uint8_t> data) const override { return data; }
    std::vector<std::uint8_t> UnZip(std::vector<std::uint8_t> data) const override { return data; }
};

} // namespace ServerData
