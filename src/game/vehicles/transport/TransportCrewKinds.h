#pragma once

// The crews of each kind of transport: how their passengers leave it and what a crash does to them.

#include "game/vehicles/transport/TransportCrew.h"

namespace Morvik
{

/// Trucks, humvees and vans: the doors open and the passengers jump out and fight near the vehicle.
class CVanCrewHandler final : public CTransportCrewHandler
{
protected:
    bool KillOnHit() const override { return true; }
    bool ReparentRagdoll() const override { return true; }
    void OnStateChanged() override;
};

/// Boats: the passengers land where the boat stops, or fight from the boat when it turns to combat.
class CBoatCrewHandler final : public CTransportCrewHandler
{
protected:
    bool KillOnHit() const override { return true; }
    bool ReparentRagdoll() const override { return false; }
    void OnStateChanged() override;
};

/// Helicopters: the rope rolls down and the passengers slide down it one after another.
class CHelicopterCrewHandler final : public CTransportCrewHandler
{
public:
    static constexpr float RopeRayLength = 100.0f;
    static constexpr float RopeFallback = 10.0f;

protected:
    bool KillOnHit() const override { return true; }
    bool ReparentRagdoll() const override { return false; }
    void OnStateChanged() override;

private:
    void RopeDisembark();
};

/// Bikes: the rider is thrown off in a crash and fights on.
class CBikerCrewHandler final : public CTransportCrewHandler
{
protected:
    bool KillOnHit() const override { return false; }
    bool ReparentRagdoll() const override { return true; }
    void OnStateChanged() override;
};

} // namespace Morvik
