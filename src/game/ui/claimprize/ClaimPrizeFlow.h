#pragma once

namespace Morvik
{

/// One event's way of giving the player a prize once the event has ended; the claim screen asks every flow in turn.
class IClaimPrizeFlow
{
public:
    virtual ~IClaimPrizeFlow() = default;
};

} // namespace Morvik
