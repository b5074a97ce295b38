#pragma once

#include "engine/build/Platform.h"
#include "data/net/PacketData.h"

#include <optional>
#include <string>

namespace ServerData
{

/// Who sends a request: the application version and the platform it runs on.
class CHitInfoHeader final
{
public:
    CHitInfoHeader() = default;
    CHitInfoHeader(std::string gameVersion, OrvaneEngine::EPlatform platform) : GameVersion(std::move(gameVersion)), Platform(platform) {}

    std::string GameVersion;
    OrvaneEngine::EPlatform Platform = OrvaneEngine::EPlatform::None;

    WIRE_FIELDS(CHitInfoHeader, GameVersion, Platform)
};

/// A request to the game server: an optional header and the hits to answer.
class CRequestPacket final : public IPacketData
{
public:
    CRequestPacket(std::optional<CHitInfoHeader> info, CNullableArray<std::shared_ptr<IHit>> hits)
        : _info(std::move(info)), _hits(std::move(hits))
    {
    }

    const std::optional<CHitInfoHeader>& Info() const { return _info; }
    const CNullableArray<std::shared_ptr<IHit>>& Hits() const override { return _hits; }

private:
    CRequestPacket() = default;

    std::optional<CHitInfoHeader> _info;
    CNullableArray<std::shared_ptr<IHit>> _hits;

    WIRE_FIELDS(CRequestPacket, _info, _hits)
};

} // namespace ServerData
