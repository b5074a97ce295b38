#pragma once

#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleRotation.h"
#include "game/vehicles/transport/TransportCrewKinds.h"

#include <memory>

namespace Morvik
{

class CBikeModel;
class CHelicopterModel;
class CHumveeModel;
class CVanModel;

/// Lets a crashing helicopter fall until it touches the ground, then breaks it apart there; the pieces come to rest
/// before the wreck counts as destroyed.
class CHelicopterFallHandler final : public Platform::CLifetimeOwner
{
public:
    void Setup(CVehicleState& state, CHelicopterModel& model);
    void Tick();

private:
    void OnStateChanged();
    void OnCollision();

    CVehicleState* _state = nullptr;
    CHelicopterModel* _model = nullptr;
};

/// Plays a crashing helicopter's fall clip; a clip that runs out in the air blows the helicopter up where it left it.
class CTransportAnimatorHandler final : public Platform::CLifetimeOwner
{
public:
    void Setup(CVehicleState& state, CHelicopterModel& model);

private:
    void OnStateChanged();
    void OnFallEnd();

    CVehicleState* _state = nullptr;
    CHelicopterModel* _model = nullptr;
};

/// Throws a crashing bike by physics and lets it come to rest.
class CBikeCrashingHandler final : public Platform::CLifetimeOwner
{
public:
    static constexpr float MaxStableTime = 5.0f;
    static constexpr float CrushForce = 2.0f;

    void Setup(CVehicleState& state, CBikeModel& model, CVehicleMovement& movement);
    void Tick();
    /// Ends the throw: the bike's root follows the thrown body; nothing when it already rests.
    void DisableRigidBody();

private:
    void OnStateChanged();

    CVehicleState* _state = nullptr;
    CBikeModel* _model = nullptr;
    CVehicleMovement* _movement = nullptr;
    float _stableTime = 0.0f;
    bool _isCrushing = false;
};

/// A transport helicopter: it flies its route, ropes its troops down at the disembark point and leaves; hit, or with
/// its pilot shot, it falls out of the sky.
class CHelicopter final : public CTransport
{
public:
    static constexpr float TiltAmount = 2.0f;
    static constexpr float TiltSpeed = 10.0f;

    CHelicopter(const SVehicleServices& services, SVehicleSpawn spawn);

    ETransportState AfterForceStopState() const override { return ETransportState::Crashing; }
    bool InstantDestruction() const override { return false; }
    bool SlowOnEnd() const override { return false; }
    IVehicleRotationStrategy& RotationStrategy() override { return *_rotation; }
    EVehicleEnd VehicleEnd() const override { return EVehicleEnd::Despawn; }
    CTransportCrewHandler& CrewHandler() override { return _crew; }
    bool CrashOnDriverHit() const override { return true; }
    bool SimultaneousDisembark() const override { return false; }

    void Construct() override;
    void Initialize() override;
    void Tick(const CGameTimeTickSignal& signal) override;

private:
    CHelicopterModel& HelicopterModel() const;

    CHelicopterCrewHandler _crew;
    CHelicopterFallHandler _fallHandler;
    CTransportAnimatorHandler _animatorHandler;
    std::unique_ptr<CFlyingVehicleRotationStrategy> _rotation;
};

/// A patrol boat: it unloads at a disembark point that ends its route, or its crew fights from it.
class CBoat final : public CTransport
{
public:
    CBoat(const SVehicleServices& services, SVehicleSpawn spawn);

    ETransportState AfterForceStopState() const override { return ETransportState::Combat; }
    bool InstantDestruction() const override { return true; }
    bool SlowOnEnd() const override { return true; }
    IVehicleRotationStrategy& RotationStrategy() override { return *_rotation; }
    EVehicleEnd VehicleEnd() const override;
    CTransportCrewHandler& CrewHandler() override { return _crew; }
    bool CrashOnDriverHit() const override { return false; }
    bool SimultaneousDisembark() const override { return false; }

    void Construct() override;

private:
    CBoatCrewHandler _crew;
    std::unique_ptr<CGroundVehicleRotationStrategy> _rotation;
};

/// A wheeled transport that drives to its stop and lets its passengers out a second apart; with its driver shot it
/// brakes and they get out where it stands.
class CVan : public CTransport
{
public:
    CVan(const SVehicleServices& services, SVehicleSpawn spawn);

    ETransportState AfterForceStopState() const override { return ETransportState::ForceDisembarking; }
    bool InstantDestruction() const override { return true; }
    bool SlowOnEnd() const override { return true; }
    IVehicleRotationStrategy& RotationStrategy() override { return *_rotation; }
    EVehicleEnd VehicleEnd() const override { return EVehicleEnd::Disembark; }
    CTransportCrewHandler& CrewHandler() override { return _crew; }
    bool CrashOnDriverHit() const override { return false; }
    bool SimultaneousDisembark() const override { return false; }

    void Construct() override;
    void Initialize() override;
    void Tick(const CGameTimeTickSignal& signal) override;

protected:
    CVanModel& VanModel() const;

private:
    CVanCrewHandler _crew;
    std::unique_ptr<CGroundVehicleRotationStrategy> _rotation;
};

/// The army truck, also the one loaded with explosives.
class CMilitaryTruck final : public CVan
{
public:
    using CVan::CVan;
};

/// The humvee: its passengers jump out together, and its gunner mans the roof gun.
class CHumvee final : public CVan, public ITransportHaveSpecial
{
public:
    using CVan::CVan;

    bool SimultaneousDisembark() const override { return true; }
    void SetSpecial(std::shared_ptr<CAgent> special) override;

protected:
    /// A gunner still at the gun goes with the humvee as well.
    void Despawn() override;

private:
    std::shared_ptr<CAgent> _special;
};

/// A motorbike: its rider shot, it crashes and throws the rider off.
class CBike final : public CTransport
{
public:
    CBike(const SVehicleServices& services, SVehicleSpawn spawn);

    ETransportState AfterForceStopState() const override { return ETransportState::Crashing; }
    bool InstantDestruction() const override { return false; }
    bool SlowOnEnd() const override { return true; }
    IVehicleRotationStrategy& RotationStrategy() override { return *_rotation; }
    EVehicleEnd VehicleEnd() const override { return EVehicleEnd::Disembark; }
    CTransportCrewHandler& CrewHandler() override { return _crew; }
    bool CrashOnDriverHit() const override { return true; }
    bool SimultaneousDisembark() const override { return false; }

    void Construct() override;
    void Initialize() override;
    void Tick(const CGameTimeTickSignal& signal) override;
    void Clear() override;

private:
    CBikeModel& BikeModel() const;

    CBikerCrewHandler _crew;
    CBikeCrashingHandler _crashingHandler;
    std::unique_ptr<CBikeRotationStrategy> _rotation;
};

} // namespace Morvik
