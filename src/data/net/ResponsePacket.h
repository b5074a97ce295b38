#pragma once

#include "data/net/PacketData.h"

namespace ServerData
{

/// The game server's reply: one hit for each hit of the request, in the same order.
class CResponsePacket final : public IPacketData
{
public:
    explicit CResponsePacket(CNullableArray<std::shared_ptr<IHit>> hits) : _hits(std::move(hits)) {}

    const CNullableArray<std::shared_ptr<IHit>>& Hits() const override { return _hits; }

private:
    CResponsePacket() = default;

    CNullableArray<std::shared_ptr<IHit>> _hits;

    WIRE_FIELDS(CResponsePacket, _hits)
};

} // namespace ServerData
