#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace ServerData
{

/// Collects the bytes that fingerprint value entities and reward generators: integers little-endian,
/// characters as UTF-8, and nothing else (no lengths, no separators).
class CChecksumWriter final
{
public:
    void WriteInt32(std::int32_t value);
    void WriteInt64(std::int64_t value);
    /// A character as its UTF-8 bytes.
    void WriteChar(char32_t character);

    std::span<const std::uint8_t> Bytes() const { return _bytes; }

private:
    std::vector<std::uint8_t> _bytes;
};

} // namespace ServerData
