#pragma once

namespace Morvik
{

class CGamePlayMode;
struct SMissionEntities;

/// The pools of the actors that a mission warms before it starts and empties when the player leaves gameplay: the
/// character models, ragdolls, parachutes and vehicles. The actors implement it.
class IActorPools
{
public:
    virtual ~IActorPools() = default;

    /// Fills the pools with what the mission's entities need and takes a few of each out and back.
    virtual void WarmUp(const CGamePlayMode& gamePlayMode, const SMissionEntities& entities) = 0;
    /// Hands back the mission's vehicles, whose crews sit in them, then empties the parachute, character model,
    /// ragdoll and vehicle pools, in that order.
    virtual void Dispose() = 0;
};

} // namespace Morvik
