#pragma once

#include "data/net/EncryptedTcpDataPacker.h"
#include "data/net/RequestPacket.h"
#include "data/net/ResponsePacket.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ServerData
{

/// Turns packets into frame bodies and back. Reading throws Platform::CJsonParseError for malformed or too deeply
/// nested text, CWireError for JSON that does not fit the packet (an unknown or misplaced "$type" included),
/// Platform::CCipherError for a body that is not whole cipher blocks and CCipherMismatchException for one that does
/// not decipher to a JSON object's text, as when the two sides' cipher settings differ.
class ITcpDataConvertor
{
public:
    virtual ~ITcpDataConvertor() = default;
    virtual CRequestPacket DeserializeRequest(std::vector<std::uint8_t> body) const = 0;
    virtual CResponsePacket DeserializeResponse(std::vector<std::uint8_t> body) const = 0;
    virtual std::vector<std::uint8_t> SerializeRequest(const CRequestPacket& packet) const = 0;
    virtual std::vector<std::uint8_t> SerializeResponse(const CResponsePacket& packet) const = 0;
};

/// The game's converter: a packet as compact UTF-8 JSON in the wire form, packed by the data packer. The game sends
/// requests and reads replies; the server does the other two. It keeps no state, so any thread may call it.
class CJsonSerializer final : public ITcpDataConvertor
{
public:
    explicit CJsonSerializer(const ITcpDataPacker& dataPacker) : _dataPacker(dataPacker) {}

    CRequestPacket DeserializeRequest(std::vector<std::uint8_t> body) const override;
    CResponsePacket DeserializeResponse(std::vector<std::uint8_t> body) const override;
    std::vector<std::uint8_t> SerializeRequest(const CRequestPacket& packet) const override;
    std::vector<std::uint8_t> SerializeResponse(const CResponsePacket& packet) const override;

    /// The text of an unpacked body without the cipher's trailing padding zeros.
    static std::string_view TextOf(std::span<const std::uint8_t> unpacked);

private:
    std::vector<std::uint8_t> Pack(const std::string& text) const;

    const ITcpDataPacker& _dataPacker;
};

} // namespace ServerData
