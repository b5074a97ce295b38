#pragma once

#include "data/net/IHit.h"
#include "data/net/WireFormat.h"

#include <memory>

namespace ServerData
{

/// What every packet holds: its hits, in order. A reply's hit i answers the request's hit i.
class IPacketData
{
public:
    virtual ~IPacketData() = default;
    /// Null when a received packet had no hits at all.
    virtual const CNullableArray<std::shared_ptr<IHit>>& Hits() const = 0;
};

} // namespace ServerData
