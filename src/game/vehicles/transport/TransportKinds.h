#pragma once

#include "platform/core/lifetime/Ref.h"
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
    Platform::CRef<CHelicopterModel> _model;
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
    Platform::CRef<CHelicopterModel> _model;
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
    Platform::CRef<CBikeModel> _model;
    CVehicleMovement* _movement = nullptr;
    float _stableTime = 0.0f;
    bool _isCrushing = false;
};

/// How one kind of transport answers the scripted vehicle and the transport: what a forced stop leads to, whether it
/// blows up at once, whether it slows into its last point, how its route ends and how its crew reacts.
struct STransportAnswers
{
    ETransportState AfterForceStopState{};
    bool InstantDestruction = false;
    bool SlowOnEnd = false;
    EVehicleEnd VehicleEnd{};
    bool CrashOnDriverHit = false;
    bool SimultaneousDisembark = false;
};

/// A transport of one kind: its answers, its crew handler, and the rotation strategy its Construct makes.
template <class TCrewHandler>
class CTransportKind : public CTransport
{
public:
    CTransportKind(const SVehicleServices& services, SVehicleSpawn spawn, const STransportAnswers& answers)
        : CTransport(services, std::move(spawn)), _answers(answers)
    {
    }

    ETransportState AfterForceStopState() const override { return _answers.AfterForceStopState; }
    bool InstantDestruction() const override { return _answers.InstantDestruction; }
    bool SlowOnEnd() const override { return _answers.SlowOnEnd; }
    IVehicleRotationStrategy& RotationStrategy() override { return *_rotation; }
    EVehicleEnd VehicleEnd() const override { return _answers.VehicleEnd; }
    CTransportCrewHandler& CrewHandler() override { return _crew; }
    bool CrashOnDriverHit() const override { return _answers.CrashOnDriverHit; }
    bool SimultaneousDisembark() const override { return _answers.SimultaneousDisembark; }

protected:
    std::unique_ptr<IVehicleRotationStrategy> _rotation;

private:
    STransportAnswers _answers;
    TCrewHandler _crew;
};

/// A transport helicopter: it flies its route, ropes its troops down at the disembark point and leaves; hit, or with
/// its pilot shot, it falls out of the sky.
class CHelicopter final : public CTransportKind<CHelicopterCrewHandler>
{
public:
    static constexpr float TiltAmount = 2.0f;
    static constexpr float TiltSpeed = 10.0f;

    CHelicopter(const SVehicleServices& services, SVehicleSpawn spawn);

    void Construct() override;
    void Initialize() override;
    void Tick(const CGameTimeTickSignal& signal) override;

private:
    CHelicopterModel& HelicopterModel() const;

    CHelicopterFallHandler _fallHandler;
    CTransportAnimatorHandler _animatorHandler;
};

/// A patrol boat: it unloads at a disembark point that ends its route, or its crew fights from it.
class CBoat final : public CTransportKind<CBoatCrewHandler>
{
public:
    CBoat(const SVehicleServices& services, SVehicleSpawn spawn);

    /// Its route decides: it unloads at a last disembark point, else its crew fights from it.
    EVehicleEnd VehicleEnd() const override;

    void Construct() override;
};

/// A wheeled transport that drives to its stop and lets its passengers out a second apart; with its driver shot it
/// brakes and they get out where it stands.
class CVan : public CTransportKind<CVanCrewHandler>
{
public:
    CVan(const SVehicleServices& services, SVehicleSpawn spawn);

    void Construct() override;
    void Initialize() override;
    void Tick(const CGameTimeTickSignal& signal) override;

protected:
    CVanModel& VanModel() const;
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
class CBike final : public CTransportKind<CBikerCrewHandler>
{
public:
    CBike(const SVehicleServices& services, SVehicleSpawn spawn);

    void Construct() override;
    void Initialize() override;
    void Tick(const CGameTimeTickSignal& signal) override;
    void Clear() override;

private:
    CBikeModel& BikeModel() const;

    CBikeCrashingHandler _crashingHandler;
};

} // namespace Morvik
