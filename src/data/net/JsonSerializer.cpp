#include "data/net/JsonSerializer.h"

#include "platform/core/text/Utf8.h"
#include "data/net/ServerExceptions.h"

#include <algorithm>

namespace ServerData
{

namespace JsonSerializerDetail
{

/// Whether every byte is one JSON text may hold: well-formed UTF-8 with no control character but tab, line feed and
/// carriage return, which JSON allows only as white space.
bool IsJsonText(std::string_view text)
{
    const bool noControl = std::ranges::none_of(text,
                                                [](char c)
                                                {
                                                    const auto byte = static_cast<unsigned char>(c);
                                                    return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
                                                });
    return noControl && Platform::IsValidUtf8(text);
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
