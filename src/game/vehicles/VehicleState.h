#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/text/EnumNames.h"
#include "engine/events/Event.h"

namespace Morvik
{

/// The one state set of every scripted vehicle; the movement, the crew, the damage and the kinds' handlers listen to it.
enum class ETransportState : int
{
    None = 0,
    Moving = 1,
    Disembarking = 2,
    ForceStop = 3,
    ForceDisembarking = 4,
    Crashing = 5,
    CrashingDestroyed = 6,
    Destroyed = 7,
    End = 8,
    Dissolving = 9,
    Waiting = 10,
    Combat = 11,
};
ENUM_NAMES(ETransportState, None, Moving, Disembarking, ForceStop, ForceDisembarking, Crashing, CrashingDestroyed, Destroyed, End,
           Dissolving, Waiting, Combat)

/// What a vehicle does when its route is over.
enum class EVehicleEnd : int
{
    Disembark = 0,
    Despawn = 1,
    Combat = 2,
};
ENUM_NAMES(EVehicleEnd, Disembark, Despawn, Combat)

/// A vehicle's state and its change event. A listener may change the state again; that nested notification runs
/// before the outer one goes on, so listeners later in the outer one read the newest state.
class CVehicleState : public Platform::CLifetimeOwner
{
public:
    CVehicleState() = default;
    CVehicleState(const CVehicleState&) = delete;
    CVehicleState& operator=(const CVehicleState&) = delete;
    virtual ~CVehicleState() = default;

    OrvaneEngine::CEvent<>& OnStateChanged() { return _onStateChanged; }
    ETransportState State() const { return _state; }
    ETransportState AfterForceStopState() const { return _afterForceStopState; }
    EVehicleEnd VehicleEnd() const { return _vehicleEnd; }

    /// Starts Moving without telling anyone.
    void Setup(ETransportState afterForceStopState, EVehicleEnd vehicleEnd);
    /// Tells the listeners when the state changes; nothing when it is the same.
    void SetState(ETransportState newState);

    // Guarded transitions: each applies only from its one state.
    void TryDisembark() { Guarded(ETransportState::Moving, ETransportState::Disembarking); }
    void EndOfDisembark() { Guarded(ETransportState::Disembarking, ETransportState::Moving); }
    void Combat() { Guarded(ETransportState::Moving, ETransportState::Combat); }
    void EndOfCombat() { Guarded(ETransportState::Combat, ETransportState::Moving); }
    void EndOfWait() { Guarded(ETransportState::Waiting, ETransportState::Moving); }
    void EndOfForceStop() { Guarded(ETransportState::ForceStop, _afterForceStopState); }
    void CrashDestroyed() { Guarded(ETransportState::Crashing, ETransportState::CrashingDestroyed); }

    // Unguarded ones.
    void Wait() { SetState(ETransportState::Waiting); }
    void Crash() { SetState(ETransportState::Crashing); }
    void Destroy() { SetState(ETransportState::Destroyed); }
    void Dissolve() { SetState(ETransportState::Dissolving); }
    void End() { SetState(ETransportState::End); }
    /// Disembarking, End or Combat, as the vehicle's end says.
    void ReachedEndOfPath();

    /// The vehicle is wrecked or on its way to be: hits, drives and stops no longer apply.
    bool IsWrecked() const;

private:
    void Guarded(ETransportState from, ETransportState to);

    OrvaneEngine::CEvent<> _onStateChanged{"CVehicleState-OnStateChanged"};
    ETransportState _state = ETransportState::None;
    ETransportState _afterForceStopState = ETransportState::None;
    EVehicleEnd _vehicleEnd = EVehicleEnd::Disembark;
};

/// The transports' state: a hit on the driver crashes the kinds that crash, and stops the others.
class CTransportState final : public CVehicleState
{
public:
    explicit CTransportState(bool crashOnDriverHit) : _crashOnDriverHit(crashOnDriverHit) {}

    bool CrashOnDriverHit() const { return _crashOnDriverHit; }
    /// Crashing for a kind that crashes; else ForceStop from Moving or Waiting. A wreck ignores it: the blast of
    /// its own explosion can strike the pilot, and the crash must not start over.
    void DriverHit();

private:
    bool _crashOnDriverHit;
};

} // namespace Morvik
