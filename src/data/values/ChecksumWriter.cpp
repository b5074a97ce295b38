/*
 * Appends numbers and characters to a growing byte buffer in a fixed layout that does not depend
 * on the machine's byte order. The order of the calls is the order of the bytes, so equal
 * fingerprints need equal call sequences.
 */
#include "data/values/ChecksumWriter.h"

#include <stdexcept>

namespace ServerData
{

void CChecksumWriter::WriteInt32(std::int32_t value)
{
    // Unsigned bits make the shifts plain: 258 gives 02 01 00 00, and -1 gives four FF bytes.
    auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
    {
        _bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
}

void CChecksumWriter::WriteInt64(std::int64_t value)
{
    // Takes eight bytes even for a small value, so 1 written here differs from 1 written by
    // WriteInt32.
    auto bits = static_cast<std::uint64_t>(value);
    for (int shift = 0; shift < 64; shift += 8)
    {
        _bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
}

void CChecksumWriter::WriteChar(char32_t character)
{
    auto code = static_cast<std::uint32_t>(character);
    // Surrogates and codes above 0x10FFFF have no UTF-8 form. The test precedes the first
    // push_back, so a refused character leaves the buffer unchanged.
    if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
    {
        throw std::invalid_argument("not a Unicode scalar value");
    }
    if (code < 0x80)
    {
        _bytes.push_back(static_cast<std::uint8_t>(code));
    }
    else if (code < 0x800)
    {
        // Five high bits, then six: 0xE9 becomes C3 A9.
        _bytes.push_back(static_cast<std::uint8_t>(0xC0 | (code >> 6)));
        _bytes.push_back(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
    }
    else if (code < 0x10000)
    {
        // Four, six and six bits: 0x20AC becomes E2 82 AC.
        _bytes.push_back(static_cast<std::uint8_t>(0xE0 | (code >> 12)));
        _bytes.push_back(static_cast<std::uint8_t>(0x80 | ((code >> 6) & 0x3F)));
        _bytes.push_back(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
    }
    else
    {
        // Three bits, then three times six: 0x1F600 becomes F0 9F 98 80.
        _bytes.push_back(static_cast<std::uint8_t>(0xF0 | (code >> 18)));
        _bytes.push_back(static_cast<std::uint8_t>(0x80 | ((code >> 12) & 0x3F)));
        _bytes.push_back(static_cast<std::uint8_t>(0x80 | ((code >> 6) & 0x3F)));
        _bytes.push_back(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
    }
}

} // namespace ServerData
