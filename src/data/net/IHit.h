#pragma once

#include <cstdint>

namespace ServerData
{

/// Every message between the game and its server. Its code says what it is; a code below 100 is an error.
/// Hit classes travel in packets under their "$type" and are registered with REGISTER_WIRE_TYPE(IHit, CClass).
class IHit
{
public:
    virtual ~IHit() = default;
    virtual std::int32_t HitId() const = 0;
};

} // namespace ServerData
