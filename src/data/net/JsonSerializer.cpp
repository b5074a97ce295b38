#include "data/net/JsonSerializer.h"

#include "data/net/ServerExceptions.h"

namespace ServerData
{

namespace JsonSerializerDetail
{

/// Whether every byte is one JSON text may hold: well-formed UTF-8 with no control character but tab, line feed and
/// carriage return, which JSON allows only as white space.
bool IsJsonText(std::string_view text)
{
    const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    for (std::size_t at = 0; at < text.size();)
    {
        const unsigned char lead = byte(at);
        if (lead < 0x80)
        {
            if (lead < 0x20 && lead != '\t' && lead != '\n' && lead != '\r')
            {
                return false;
            }
            ++at;
            continue;
        }
        // The sequence's length and the range of its second byte, which rules out overlong forms, surrogates and
        // code points past U+10FFFF.
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF)
        {
            length = 2;
        }
        else if (lead >= 0xE0 && lead <= 0xEF)
        {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        }
        else if (lead >= 0xF0 && lead <= 0xF4)
        {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        else
        {
            return false;
        }
        if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high)
        {
            return false;
        }
        for (std::size_t next = at + 2; next < at + length; ++next)
        {
            if (byte(next) < 0x80 || byte(next) > 0xBF)
            {
                return false;
            }
        }
        at += length;
    }
    return true;
}

/// A packet's text opens with a brace or a bracket and is UTF-8 throughout. The same bytes deciphered under another
/// key open so in 2 cases of 256, but then hold a control byte or broken UTF-8 almost surely within their first few
/// dozen bytes: the one sign a reader has that the peer's cipher setting is not its own.
std::string_view Deciphered(std::string_view text)
{
    if (!text.empty() && ((text.front() != '{' && text.front() != '[') || !IsJsonText(text)))
    {
        throw CCipherMismatchException("the frame does not decipher to a packet under this side's cipher setting");
    }
    return text;
}

} // namespace JsonSerializerDetail

std::string_view CJsonSerializer::TextOf(std::span<const std::uint8_t> unpacked)
{
    std::size_t length = unpacked.size();
    // The cipher pads with zero bytes, which JSON text never ends in.
    while (length > 0 && unpacked[length - 1] == 0)
    {
        --length;
    }
    return std::string_view(reinterpret_cast<const char*>(unpacked.data()), length);
}

std::vector<std::uint8_t> CJsonSerializer::Pack(const std::string& text) const
{
    return _dataPacker.PackData(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

CRequestPacket CJsonSerializer::DeserializeRequest(std::vector<std::uint8_t> body) const
{
    auto unpacked = _dataPacker.UnpackData(std::move(body));
    return ReadWireText<CRequestPacket>(JsonSerializerDetail::Deciphered(TextOf(unpacked)));
}

CResponsePacket CJsonSerializer::DeserializeResponse(std::vector<std::uint8_t> body) const
{
    auto unpacked = _dataPacker.UnpackData(std::move(body));
    return ReadWireText<CResponsePacket>(JsonSerializerDetail::Deciphered(TextOf(unpacked)));
}

std::vector<std::uint8_t> CJsonSerializer::SerializeRequest(const CRequestPacket& packet) const
{
    return Pack(WriteWireText(packet));
}

std::vector<std::uint8_t> CJsonSerializer::SerializeResponse(const CResponsePacket& packet) const
{
    return Pack(WriteWireText(packet));
}

} // namespace ServerData
