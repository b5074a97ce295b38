/*
 * Seats agents in a transport and walks the passengers out one by one or all together. The handler
 * keeps passengers in seating order, and _disembarkIndex marks the next one to leave; those before
 * it each have an entry in _disembarks that moves the body and knows when it is out. A state
 * change only arms the delay or fails the mission, while Tick starts and moves the passengers and
 * finally tells the transport state that unloading is over. Setup has to come before SetDriver and
 * AddPassenger, which read the model.
 */
#include "game/vehicles/transport/TransportCrew.h"

#include "platform/core/Log.h"
#include "platform/scene/Transform.h"
#include "engine/events/EventBus.h"
#include "game/actors/Agent.h"
#include "game/actors/abilities/AgentSkillHandler.h"
#include "game/actors/brain/AgentBrainState.h"
#include "game/actors/brain/CharacterBrain.h"
#include "game/actors/health/AgentHealth.h"
#include "game/actors/health/AgentRagdollHandler.h"
#include "game/actors/movement/AgentMovement.h"
#include "game/actors/states/CharacterState.h"
#include "game/characters/CharacterModel.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/mission/GameplayConfig.h"
#include "game/mission/flow/EMissionFailedType.h"
#include "game/vehicles/VehicleRotation.h"
#include "game/vehicles/VehicleState.h"
#include "game/vehicles/transport/TransportModel.h"
#include "game/world/points/PointHandler.h"
#include "game/world/points/Waypoint.h"

namespace Morvik
{

// The agent and the way out are shared, but the seat is a plain reference, so the seat object must
// outlive the crew member.
CTransportCrew::CTransportCrew(std::shared_ptr<CAgent> agent, Platform::CObject& seat,
                               std::shared_ptr<CTransportCrewDisembarkPath> disembarkPath, bool killOnHit, bool reparentRagdoll)
    : _agent(std::move(agent)),
      _seat(seat),
      _disembarkPath(std::move(disembarkPath)),
      _killOnHit(killOnHit),
      _reparentRagdoll(reparentRagdoll)
{
}

void CTransportCrew::Setup()
{
    if (CCharacterModel* model = _agent->Model())
    {
        Platform::CObject& body = model->Object();
        body.SetParent(&_seat, false);
        // With the local pose reset the body sits exactly on the seat and rides along with it.
        body.Transform().SetLocalPosition(Platform::vec3(0));
        body.Transform().SetLocalRotation(Platform::quat(1, 0, 0, 0));
    }
    _agent->AgentHealth().OnHit().Subscribe(this, &CTransportCrew::Kill);
    _listening = true;
    _agent->AgentHealth().HitToKill = true;
}

void CTransportCrew::StopListening()
{
    // Kill and Disembark both come here, and Disembark may run more than once, so the flag keeps
    // it to one unsubscribe for each Setup.
    if (_listening)
    {
        _listening = false;
        _agent->AgentHealth().OnHit().Unsubscribe(this, &CTransportCrew::Kill);
    }
}

void CTransportCrew::LeaveSeat()
{
    // Detaches the body only while it still hangs on this seat; one that has since been given
    // another parent is left alone.
    if (CCharacterModel* model = _agent->Model(); model && model->Object().Parent() == &_seat)
    {
        model->Object().SetParent(nullptr, true);
    }
}

void CTransportCrew::Kill()
{
    // For kinds that keep their dead aboard, a hit changes nothing here: the body stays on the
    // seat and the subscription stays in place.
    if (!_killOnHit)
    {
        return;
    }
    StopListening();
    LeaveSeat();
    if (_reparentRagdoll)
    {
        _agent->RagdollHandler().SetParentTransform(&_seat.Transform());
    }
}

void CTransportCrew::Disembark()
{
    StopListening();
    LeaveSeat();
    _agent->AgentHealth().HitToKill = false;
}

void CTransportCrew::AlertDriveWait()
{
    _agent->CharacterState().SetState(EAgentState::AlertDriveWait);
}

/// One passenger on its way out: it runs along its group's way out and, from a helicopter, slides down the rope.
/// A hit on the way kills it, and counts as out.
class CTransportCrewHandler::CCrewDisembark final : public Platform::CLifetimeOwner
{
public:
    // The share of the remaining turn made per second: a tick of 0.05 s closes 0.2 of the angle,
    // and one of 0.25 s or longer turns the body fully.
    static constexpr float TurnRate = 4.0f;

    CCrewDisembark(CTransportCrew& crew, float climbSpeed) : _crew(crew), _climbSpeed(climbSpeed) {}

    void Start()
    {
        CAgent& agent = _crew.Agent();
        if (agent.AgentHealth().IsDead() || !agent.Model())
        {
            // A dead or bodiless passenger counts as out from the start, so it cannot hold up the
            // end of the unloading.
            _agentHurt = true;
            return;
        }
        // Has to come before the lines below: it ends the seat's own reaction to hits and clears
        // HitToKill, which is then set again for the way out.
        _crew.Disembark();
        agent.CharacterState().SetState(EAgentState::Disembarking);
        agent.AgentHealth().OnHit().Subscribe(this, &CCrewDisembark::OnHit);
        _listening = true;
        agent.AgentHealth().HitToKill = true;
    }

    void Tick(float deltaTime)
    {
        CAgent& agent = _crew.Agent();
        if (!agent.Model())
        {
            _agentHurt = true;
            return;
        }
        Platform::CTransform& body = *agent.Transform();
        const auto& path = _crew.DisembarkPath()->Crew.DisembarkPath();
        if (_currentPathIndex < path.size())
        {
            // The distance to cover this tick, spent across several points if they lie close
            // together. At speed 5 and 0.1 s it is 0.5: a point 0.2 away is reached and the other
            // 0.3 goes toward the next one.
            float step = agent.Movement().RunSpeed() * deltaTime;
            while (step > 0 && _currentPathIndex < path.size())
            {
                const Platform::vec3 target = path[_currentPathIndex]->Transform().Position();
                const float distance = glm::distance(body.Position(), target);
                // Also takes the case of standing on the point already, so the division below
                // never sees a zero distance.
                if (distance <= step)
                {
                    body.SetPosition(target);
                    step -= distance;
                    ++_currentPathIndex;
                }
                else
                {
                    body.SetPosition(body.Position() + (target - body.Position()) / distance * step);
                    step = 0;
                }
            }
            // The loop may just have passed the last point, leaving the index equal to the size;
            // the last point's facing is used then.
            const std::size_t facing = std::min(_currentPathIndex, path.size() - 1);
            // The body turns to the way the point itself faces, not to the direction it is running
            // in.
            const Platform::vec3 forward = path[facing]->Transform().Forward();
            const Platform::vec3 flat(forward.x, 0, forward.z);
            // A point that faces straight up or down has no flat direction, and normalizing a zero
            // vector would give NaN.
            if (glm::dot(flat, flat) > 0)
            {
                body.SetRotation(glm::slerp(body.Rotation(), VehicleRotation::LookRotation(glm::normalize(flat)),
                                            std::clamp(TurnRate * deltaTime, 0.0f, 1.0f)));
            }
        }
        // Stands before the check that starts the climb, so the first movement on the rope comes
        // one tick after the state change.
        if (_isRopeClimbing)
        {
            const Platform::vec3 toRope = _crew.RopeClimbPoint - body.Position();
            const float distance = glm::length(toRope);
            const float step = _climbSpeed * deltaTime;
            if (distance <= step)
            {
                body.SetPosition(_crew.RopeClimbPoint);
                _isRopeClimbing = false;
                _doneRopeClimbing = true;
            }
            else
            {
                body.SetPosition(body.Position() + toRope / distance * step);
            }
        }
        const bool walkedOut = _currentPathIndex >= path.size();
        const bool hasRope = _crew.RopeClimbPoint != Platform::vec3(0);
        // The two rope flags make this happen once: one is set during the climb, the other after
        // it.
        if (hasRope && walkedOut && !_isRopeClimbing && !_doneRopeClimbing)
        {
            _isRopeClimbing = true;
            agent.CharacterState().SetState(EAgentState::RopeClimb);
        }
        else if (IsDone() && !_finished)
        {
            // Runs in the very tick that completes the way out, because the handler no longer
            // ticks a passenger once IsDone is true.
            Finish();
        }
    }

    bool IsDone() const
    {
        // A hit ends the way out wherever the agent is, even halfway down the rope.
        if (_agentHurt)
        {
            return true;
        }
        const bool walkedOut = _currentPathIndex >= _crew.DisembarkPath()->Crew.DisembarkPath().size();
        const bool hasRope = _crew.RopeClimbPoint != Platform::vec3(0);
        return walkedOut && (!hasRope || _doneRopeClimbing);
    }

    void Clear()
    {
        StopListening();
        _crew.Agent().AgentHealth().HitToKill = false;
    }

    CTransportCrew& Crew() const { return _crew; }

private:
    void OnHit()
    {
        _agentHurt = true;
        StopListening();
        _crew.Agent().AgentHealth().HitToKill = false;
    }

    void Finish()
    {
        _finished = true;
        // An agent that was hit is not told that its disembarking ended; it only loses the
        // listener and the flag.
        if (!_agentHurt)
        {
            _crew.Agent().CharacterState().EndOfDisembark();
        }
        Clear();
    }

    void StopListening()
    {
        if (_listening)
        {
            _listening = false;
            _crew.Agent().AgentHealth().OnHit().Unsubscribe(this, &CCrewDisembark::OnHit);
        }
    }

    CTransportCrew& _crew;
    float _climbSpeed;
    std::size_t _currentPathIndex = 0;
    bool _agentHurt = false;
    bool _isRopeClimbing = false;
    bool _doneRopeClimbing = false;
    bool _listening = false;
    bool _finished = false;
};

ServerData::EWaypointId CTransportCrewHandler::LandingSpawnPoint(Platform::vec3 landing) const
{
    // Where no path leads from the landing point, the crew fights from the nearest spawn group rather than from the
    // vehicle's spawn point, which belongs to none.
    return _pointHandler->GetLinkedOrNearestSpawnPoint(landing);
}

CTransportCrewHandler::CTransportCrewHandler() = default;

// Defined here, where CCrewDisembark is a complete type; destroying the vector of unique_ptr to it
// needs that.
CTransportCrewHandler::~CTransportCrewHandler() = default;

CTransportModel& CTransportCrewHandler::Model() const
{
    return *_model;
}

void CTransportCrewHandler::Setup(OrvaneEngine::IEventBus& eventBus, CPointHandler& pointHandler, CTransportModel& model,
                                  CTransportState& state, bool simultaneousDisembark, const CGameplayConfig& gameplayConfig)
{
    _eventBus = &eventBus;
    _pointHandler = &pointHandler;
    _model = &model;
    _state = &state;
    _simultaneousDisembark = simultaneousDisembark;
    // The delay flag and the climb speed are copied once, so later changes in the model or config
    // are not picked up.
    _useDisembarkDelay = model.UseDisembarkDelay();
    _climbSpeed = gameplayConfig.HelicopterClimbSpeed();
    state.OnStateChanged().Subscribe(*this, [this] { OnStateChanged(); });
}

void CTransportCrewHandler::SetDriver(std::shared_ptr<CAgent> agent)
{
    // The driver gets no way out, so code that reads DisembarkPath may do so for passengers only.
    _driver = std::make_unique<CTransportCrew>(agent, _model->DriverTransform(), nullptr, KillOnHit(), ReparentRagdoll());
    _driver->Setup();
    // Separate from the crew member's own subscription: it stays after the driver has left the
    // seat and is removed in Clear.
    agent->AgentHealth().OnHit().Subscribe(this, &CTransportCrewHandler::DriverHit);
}

void CTransportCrewHandler::DriverHit()
{
    _state->DriverHit();
}

void CTransportCrewHandler::AddPassenger(std::shared_ptr<CAgent> agent)
{
    if (agent->AgentType() == EAgentType::TargetKill)
    {
        // One such passenger is enough, and those added later do not undo it, so the order of
        // adding does not matter.
        _isMissionOnPathEnd = true;
    }
    _isDisembarkOnStop = !_isMissionOnPathEnd;

    const auto& groups = _model->CrewDisembarkPath();
    std::size_t seatCount = 0;
    for (const CTransportModelCrew& group : groups)
    {
        seatCount += group.PassengerPositions().size();
    }
    if (seatCount == 0)
    {
        Platform::LogError("Passenger is adding without selectedPath!");
        return;
    }
    // Seats are numbered through all groups in order, and the passenger takes the next number.
    // With groups of 2 and 3 seats, the fourth passenger has number 3: it skips the first group, 3
    // - 2 = 1, and gets seat 1 of the second, counting from 0.
    std::size_t seat = _passengers.size();
    if (seat >= seatCount)
    {
        Platform::LogError("No more passenger seats available");
        // Wraps round to a taken seat rather than failing: with 5 seats, number 5 becomes 0. It
        // also ensures that the search below finds a group.
        seat %= seatCount;
    }
    const CTransportModelCrew* group = nullptr;
    for (const CTransportModelCrew& candidate : groups)
    {
        if (seat < candidate.PassengerPositions().size())
        {
            group = &candidate;
            break;
        }
        seat -= candidate.PassengerPositions().size();
    }
    std::shared_ptr<CTransportCrewDisembarkPath> path;
    // Groups are told apart by address, and each path keeps a reference into the model's list, so
    // that list must stay in place while passengers are aboard.
    if (auto shared = std::ranges::find_if(_paths, [group](const auto& known) { return &known->Crew == group; }); shared != _paths.end())
    {
        path = *shared;
    }
    else
    {
        path = std::make_shared<CTransportCrewDisembarkPath>(*group);
        _paths.push_back(path);
    }
    auto crew =
        std::make_unique<CTransportCrew>(std::move(agent), *group->PassengerPositions()[seat], path, KillOnHit(), ReparentRagdoll());
    crew->Setup();
    _passengers.push_back(std::move(crew));
}

CTransportCrew* CTransportCrewHandler::CurrentDisembarkCrew() const
{
    // Null once the last passenger has started to leave.
    return _disembarkIndex < static_cast<int>(_passengers.size()) ? _passengers[static_cast<std::size_t>(_disembarkIndex)].get() : nullptr;
}

bool CTransportCrewHandler::AllPassengersDisembarked() const
{
    // True for an empty list as well, so on its own it does not mean that anyone has left;
    // DisembarkDone also asks that everyone has started.
    return std::ranges::all_of(_disembarks, [](const auto& disembark) { return disembark->IsDone(); });
}

bool CTransportCrewHandler::IsDisembarking() const
{
    const ETransportState state = _state->State();
    return state == ETransportState::Disembarking || state == ETransportState::ForceDisembarking;
}

void CTransportCrewHandler::OnStateChanged()
{
    if (!IsDisembarking())
    {
        return;
    }
    if (_useDisembarkDelay)
    {
        // Makes the first passenger wait too; without it the timer is normally zero and the first
        // one leaves on the next tick.
        _disembarkTimer = DisembarkDelay;
    }
    // A forced unloading does not fail the mission, even with the target aboard.
    if (_state->State() == ETransportState::Disembarking && _isMissionOnPathEnd)
    {
        _eventBus->Send(CMissionEndSignal(EMissionResultType::Failed, EMissionFailedType::TargetEscaped));
    }
}

void CTransportCrewHandler::Tick(float deltaTime)
{
    if (!IsDisembarking())
    {
        return;
    }
    // Checked before anyone moves, so the end is reported on the tick after the last passenger is
    // out, and a transport without passengers finishes on its first tick.
    if (DisembarkDone())
    {
        // Listeners run before the state moves on and still find the transport unloading.
        _onPassengersDisembarked.Invoke();
        if (_state->State() == ETransportState::ForceDisembarking)
        {
            _state->End();
        }
        else
        {
            _state->EndOfDisembark();
        }
        return;
    }
    // With a target aboard, the first tick only alerts the living passengers; unloading goes on
    // from the next one.
    if (_isMissionOnPathEnd && !_isPassengersAlerted)
    {
        for (const auto& passenger : _passengers)
        {
            if (!passenger->Agent().AgentHealth().IsDead())
            {
                passenger->AlertDriveWait();
            }
        }
        _isPassengersAlerted = true;
        return;
    }
    for (const auto& disembark : _disembarks)
    {
        if (!disembark->IsDone())
        {
            disembark->Tick(deltaTime);
        }
    }
    if (_disembarkTimer > 0)
    {
        _disembarkTimer -= deltaTime;
    }
    // Comes after the loop above, so a passenger started now takes its first step on the next
    // tick.
    if (!AllPassengersDisembarking() && _disembarkTimer <= 0)
    {
        StartNextDisembarks();
    }
}

void CTransportCrewHandler::StartNextDisembarks()
{
    while (!AllPassengersDisembarking())
    {
        CTransportCrew& crew = *_passengers[static_cast<std::size_t>(_disembarkIndex)];
        auto disembark = std::make_unique<CCrewDisembark>(crew, _climbSpeed);
        disembark->Start();
        _disembarks.push_back(std::move(disembark));
        ++_disembarkIndex;
        // Ends the loop before the look at the next passenger, which would otherwise read past the
        // end of the list.
        if (AllPassengersDisembarking())
        {
            return;
        }
        // A dead passenger costs no delay. With A alive, B dead and C alive, A and B are handled
        // in the same tick and C follows a second later.
        const bool nextDead = _passengers[static_cast<std::size_t>(_disembarkIndex)]->Agent().AgentHealth().IsDead();
        if (!nextDead && !_simultaneousDisembark)
        {
            _disembarkTimer = DisembarkDelay;
            return;
        }
    }
}

void CTransportCrewHandler::KillDisembarkingCrew()
{
    for (const auto& disembark : _disembarks)
    {
        if (!disembark->IsDone())
        {
            disembark->Crew().Agent().AgentHealth().Kill();
        }
    }
}

void CTransportCrewHandler::KillCrewAboard()
{
    KillDisembarkingCrew();
    // Those whose turn to leave never came are still in their seats.
    for (std::size_t i = static_cast<std::size_t>(_disembarkIndex); i < _passengers.size(); ++i)
    {
        _passengers[i]->Agent().AgentHealth().Kill();
    }
}

void CTransportCrewHandler::EndDriverDrive()
{
    // A transport may have no driver. Only the drive ends here; a new spawn point for the driver
    // is up to the caller.
    if (_driver)
    {
        _driver->Agent().SkillHandler().EndOfDrive();
    }
}

void CTransportCrewHandler::AssignLandingPoints()
{
    for (const auto& passenger : _passengers)
    {
        CTransportCrewDisembarkPath& path = *passenger->DisembarkPath();
        // The landing point is worked out once for each group, by its first passenger; the others
        // find it set. A group with no way out keeps None.
        if (!path.DisembarkPointSet && !path.Crew.DisembarkPath().empty())
        {
            path.DisembarkPointSet = true;
            path.DisembarkPoint = path.Crew.DisembarkPath().back()->Transform().Position();
            path.NewPoint = LandingSpawnPoint(path.DisembarkPoint);
        }
    }
    for (const auto& passenger : _passengers)
    {
        // Without a spawn group in reach the passenger keeps the one it came with.
        if (passenger->DisembarkPath()->NewPoint != ServerData::EWaypointId::None)
        {
            passenger->Agent().AgentBrainState().SetSpawnPoint(passenger->DisembarkPath()->NewPoint);
        }
    }
}

void CTransportCrewHandler::UnseatPassengers()
{
    for (const auto& passenger : _passengers)
    {
        passenger->Disembark();
    }
}

void CTransportCrewHandler::Clear()
{
    if (_driver)
    {
        // The handler's own subscription goes first, then the seat, and the agent is cleared while
        // the crew member still holds it.
        _driver->Agent().AgentHealth().OnHit().Unsubscribe(this, &CTransportCrewHandler::DriverHit);
        _driver->Disembark();
        _driver->Agent().Clear();
        _driver.reset();
    }
    for (const auto& disembark : _disembarks)
    {
        // Ends the hit listeners of passengers still on their way, which the calls to Disembark
        // below do not touch.
        disembark->Clear();
    }
    for (const auto& passenger : _passengers)
    {
        passenger->Disembark();
    }
    // These refer to the crew members by plain reference, so they go before the passengers do.
    _disembarks.clear();
    _passengers.clear();
    _paths.clear();
    // Indexes _passengers, so it must return to zero with the list, or new passengers would be
    // skipped.
    _disembarkIndex = 0;
}

} // namespace Morvik
