#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/math/Math.h"
#include "engine/events/Event.h"
#include "data/missions/WaypointId.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CObject;
}

namespace Morvik
{

class CAgent;
class CGameplayConfig;
class CPointHandler;
class CTransportModel;
class CTransportModelCrew;
class CTransportState;

/// Where one seat group lands when it leaves, and the spawn group its passengers fight from afterwards; shared by
/// the passengers of that group.
struct CTransportCrewDisembarkPath
{
    explicit CTransportCrewDisembarkPath(const CTransportModelCrew& crew) : Crew(crew) {}

    const CTransportModelCrew& Crew;
    Platform::vec3 DisembarkPoint{0};
    ServerData::EWaypointId NewPoint = ServerData::EWaypointId::None;
    bool DisembarkPointSet = false;
};

/// One agent seated in a transport. Seated, one hit kills it; a kind that keeps its dead lets the body lie in the seat.
class CTransportCrew final : public Platform::CLifetimeOwner
{
public:
    CTransportCrew(std::shared_ptr<CAgent> agent, Platform::CObject& seat, std::shared_ptr<CTransportCrewDisembarkPath> disembarkPath,
                   bool killOnHit, bool reparentRagdoll);

    /// Sits the agent down on its seat.
    void Setup();
    /// Leaves the seat for good.
    void Disembark();
    void AlertDriveWait();

    CAgent& Agent() const { return *_agent; }
    Platform::CObject& SeatTransform() const { return _seat; }
    /// None for the driver.
    CTransportCrewDisembarkPath* DisembarkPath() const { return _disembarkPath.get(); }
    /// The zero vector when the way out has no rope.
    Platform::vec3 RopeClimbPoint{0};

private:
    void Kill();
    void StopListening();
    void LeaveSeat();

    std::shared_ptr<CAgent> _agent;
    Platform::CObject& _seat;
    std::shared_ptr<CTransportCrewDisembarkPath> _disembarkPath;
    bool _killOnHit;
    bool _reparentRagdoll;
    bool _listening = false;
};

/// Seats a transport's driver and passengers and lets the passengers out when the transport stops to unload or is
/// forced to: one a second (all at once for some kinds), along the ways out of their seat groups, down a rope from a
/// helicopter; then they fight from the spawn group nearest where they landed. A hit on the driver stops the
/// transport or crashes it; a target who reaches the unloading stop aboard escapes and the mission fails.
class CTransportCrewHandler : public Platform::CLifetimeOwner
{
public:
    static constexpr float DisembarkDelay = 1.0f;

    CTransportCrewHandler();
    virtual ~CTransportCrewHandler();

    void Setup(OrvaneEngine::IEventBus& eventBus, CPointHandler& pointHandler, CTransportModel& model, CTransportState& state,
               bool simultaneousDisembark, const CGameplayConfig& gameplayConfig);
    void SetDriver(std::shared_ptr<CAgent> agent);
    void AddPassenger(std::shared_ptr<CAgent> agent);
    void Tick(float deltaTime);
    void Clear();
    /// Kills every passenger who has started to leave and is not out yet.
    void KillDisembarkingCrew();
    /// Kills every passenger still seated or on the way out, as the transport leaves the mission with them.
    void KillCrewAboard();

    const std::vector<std::unique_ptr<CTransportCrew>>& Passengers() const { return _passengers; }
    CTransportCrew* Driver() const { return _driver.get(); }
    CTransportCrew* CurrentDisembarkCrew() const;
    bool AllPassengersDisembarking() const { return _disembarkIndex >= static_cast<int>(_passengers.size()); }
    bool AllPassengersDisembarked() const;
    bool DisembarkDone() const { return AllPassengersDisembarking() && AllPassengersDisembarked(); }
    bool IsDisembarkOnStop() const { return _isDisembarkOnStop; }
    float ClimbSpeed() const { return _climbSpeed; }
    OrvaneEngine::CEvent<>& OnPassengersDisembarked() { return _onPassengersDisembarked; }

protected:
    virtual bool KillOnHit() const = 0;
    virtual bool ReparentRagdoll() const = 0;
    /// The common reaction first; kinds add their own.
    virtual void OnStateChanged();

    CTransportState& State() const { return *_state; }
    CTransportModel& Model() const;
    CPointHandler& PointHandler() const { return *_pointHandler; }
    /// The driver's drive is over and, when asked, it fights from the spawn group near where the vehicle stands.
    void EndDriverDrive();
    /// Every passenger of a group without a landing point gets its group's last way-out point and the spawn
    /// group there; then each passenger's brain takes its group's.
    void AssignLandingPoints();
    /// The spawn group a crew landing there fights from: the first one a path leads to, else the nearest.
    ServerData::EWaypointId LandingSpawnPoint(Platform::vec3 landing) const;
    /// Every passenger still seated leaves its seat where it sits.
    void UnseatPassengers();
    /// Passengers on the way out or on the rope die with their falling helicopter.
    bool IsDisembarking() const;

private:
    class CCrewDisembark;

    void DriverHit();
    void StartNextDisembarks();

    std::vector<std::unique_ptr<CTransportCrew>> _passengers;
    std::unique_ptr<CTransportCrew> _driver;
    Platform::CServiceRef<CPointHandler> _pointHandler;
    CTransportState* _state = nullptr;
    Platform::CRef<CTransportModel> _model;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    int _disembarkIndex = 0;
    float _disembarkTimer = 0.0f;
    std::vector<std::unique_ptr<CCrewDisembark>> _disembarks;
    /// One a seat group, shared by its passengers.
    std::vector<std::shared_ptr<CTransportCrewDisembarkPath>> _paths;
    bool _isMissionOnPathEnd = false;
    bool _isDisembarkOnStop = true;
    bool _isPassengersAlerted = false;
    bool _useDisembarkDelay = false;
    bool _simultaneousDisembark = false;
    float _climbSpeed = 1.0f;
    OrvaneEngine::CEvent<> _onPassengersDisembarked{"CTransportCrewHandler-OnPassengersDisembarked"};
};

} // namespace Morvik
