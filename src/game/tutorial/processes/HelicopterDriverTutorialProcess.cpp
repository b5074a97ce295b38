/*
 * Follows one helicopter at a time and keeps the mission arrow over its driver. A spawn signal
 * supplies the helicopter, and pointing begins either at once, if the tutorial is running, or
 * later through BeginPointing. The run ends when the passengers disembark or when a hit satisfies
 * IsTargetDealtWith. The helicopter is held weakly, so it may vanish at any time and each use
 * looks it up anew.
 */
#include "game/tutorial/processes/HelicopterDriverTutorialProcess.h"

#include "engine/events/EventBus.h"
#include "data/values/ETutorialType.h"
#include "game/actors/Agent.h"
#include "game/characters/CharacterModel.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/gameplay/EAgentState.h"
#include "game/messages/gameplay/EAgentType.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/vehicles/transport/TransportKinds.h"

namespace Morvik
{

CHelicopterDriverTutorialProcess::CHelicopterDriverTutorialProcess()
    : CMissionArrowTutorialProcess(ERemoteConfigKey::TutorialHelicopterDriverToggle)
{
}

ServerData::ETutorialType CHelicopterDriverTutorialProcess::Type() const
{
    return ServerData::ETutorialType::HelicopterDriver;
}

OrvaneEngine::SSubscriptionId CHelicopterDriverTutorialProcess::WatchTarget()
{
    return EventBus().Subscribe(this, &CHelicopterDriverTutorialProcess::OnVehicleSpawned);
}

CAgent* CHelicopterDriverTutorialProcess::GetDriverOrDefault(CHelicopter& helicopter)
{
    CTransportCrew* driver = helicopter.CrewHandler().Driver();
    return driver ? &driver->Agent() : nullptr;
}

// Returns false, with nothing shown or subscribed, when the helicopter has expired or has no
// driver. True means that a driver exists: ShowArrowAtDriver still skips one without a model.
bool CHelicopterDriverTutorialProcess::BeginPointing()
{
    CHelicopter* helicopter = TrackedHelicopter();
    CAgent* driver = helicopter ? GetDriverOrDefault(*helicopter) : nullptr;
    if (!driver)
    {
        return false;
    }
    ShowArrowAtDriver(*driver);
    SubscribeDisembark();
    return true;
}

void CHelicopterDriverTutorialProcess::OnVehicleSpawned(const CVehicleSpawnedSignal& signal)
{
    auto helicopter = std::dynamic_pointer_cast<CHelicopter>(signal.Vehicle);
    if (!helicopter)
    {
        return;
    }
    // Has to precede the assignment, because the unsubscribing goes through the tracked
    // helicopter. Done afterwards, it would address the new one and leave the old one still
    // reporting its passengers.
    UnsubscribeDisembark();
    _trackedHelicopter = helicopter;
    // Before the run starts the helicopter is only remembered, which makes HasTarget true and lets
    // BeginPointing find it later.
    if (State() != ETutorialStateId::Running)
    {
        return;
    }
    if (CAgent* driver = GetDriverOrDefault(*helicopter))
    {
        ShowArrowAtDriver(*driver);
        SubscribeDisembark();
    }
}

void CHelicopterDriverTutorialProcess::ShowArrowAtDriver(CAgent& agent)
{
    if (CCharacterModel* model = agent.Model())
    {
        ShowArrowAt(model->Object(), Platform::Up * 1.2f);
    }
}

// Reached from both BeginPointing and OnVehicleSpawned; the flag keeps a second call from
// subscribing twice to the same helicopter.
void CHelicopterDriverTutorialProcess::SubscribeDisembark()
{
    CHelicopter* helicopter = TrackedHelicopter();
    if (helicopter && !_isDisembarkSubscribed)
    {
        helicopter->CrewHandler().OnPassengersDisembarked().Subscribe(this, &CHelicopterDriverTutorialProcess::OnPassengersDisembarked);
        _isDisembarkSubscribed = true;
    }
}

void CHelicopterDriverTutorialProcess::UnsubscribeDisembark()
{
    CHelicopter* helicopter = TrackedHelicopter();
    if (helicopter && _isDisembarkSubscribed)
    {
        helicopter->CrewHandler().OnPassengersDisembarked().Unsubscribe(this, &CHelicopterDriverTutorialProcess::OnPassengersDisembarked);
    }
    // Cleared even when the helicopter is already gone, otherwise the next one would be taken as
    // subscribed and its disembarking never heard.
    _isDisembarkSubscribed = false;
}

void CHelicopterDriverTutorialProcess::ForgetTarget()
{
    UnsubscribeDisembark();
    _trackedHelicopter.reset();
}

void CHelicopterDriverTutorialProcess::OnPassengersDisembarked()
{
    FinishTutorial();
}

// Only a hit that leaves the driver dead counts; one that leaves him in another state keeps the
// arrow up. The vehicle is matched by its id in the signal, not against the tracked helicopter.
bool CHelicopterDriverTutorialProcess::IsTargetDealtWith(const CTargetHitSignal& signal) const
{
    return signal.IsAgentHit && signal.AgentType == EAgentType::Driver && signal.VehicleId == ServerData::EVehicleId::MilitaryHelicopter &&
           signal.CurrentState == EAgentState::Dead;
}

} // namespace Morvik
