#include "data/net/JsonSerializer.h"

#include "data/net/ServerExceptions.h"

namespace ServerData
{

namespace JsonSerializerDetail
{

/// JSON text that holds a packet opens with a brace or a bracket under the right key, and under another key almost
/// never (2 in 256): the one sign a reader has that the peer's cipher setting is not its own.
std::string_view Deciphered(std::string_view text)
{
    if (!text.empty() && text.front() != '{' && text.front() != '[')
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
