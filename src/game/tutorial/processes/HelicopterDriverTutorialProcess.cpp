#include "game/tutorial/processes/HelicopterDriverTutorialProcess.h"

#include "data/values/ETutorialType.h"
#include "engine/events/EventBus.h"
#include "game/actors/Agent.h"
#include "game/characters/CharacterModel.h"
#include "game/messages/EAgentState.h"
#include "game/messages/EAgentType.h"
#include "game/messages/GameplaySignals.h"
#include "game/modes/GameModeData.h"
#include "game/modes/GameModeManager.h"
#include "game/shell/remoteconfig/RemoteConfig.h"
#include "game/tutorial/processes/MissionTutorialArrow.h"
#include "game/vehicles/transport/TransportKinds.h"

namespace Morvik
{

void CHelicopterDriverTutorialProcess::Inject(ITutorialRectsProvider& rectsProvider, IPresentationGate* presentationGate,
                                              ITutorialManager& tutorialManager, OrvaneEngine::CEventSystem& eventSystem,
                                              OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus, CUser& user,
                                              IGameModeManager& gameModeManager, IRemoteConfig& remoteConfig)
{
    CBaseTutorialProcess::Inject(rectsProvider, presentationGate, tutorialManager, eventSystem, ctsProvider, eventBus, user);
    _gameModeManager = &gameModeManager;
    _remoteConfig = &remoteConfig;
}

ServerData::ETutorialType CHelicopterDriverTutorialProcess::Type() const
{
    return ServerData::ETutorialType::HelicopterDriver;
}

void CHelicopterDriverTutorialProcess::Initialize()
{
    CBaseTutorialProcess::Initialize();
    _vehicleSpawnedGuid = EventBus().Subscribe(this, &CHelicopterDriverTutorialProcess::OnVehicleSpawned);
    _missionRetryGuid = EventBus().Subscribe(this, &CHelicopterDriverTutorialProcess::OnMissionRetry);
}

CAgent* CHelicopterDriverTutorialProcess::GetDriverOrDefault(CHelicopter& helicopter)
{
    CTransportCrew* driver = helicopter.CrewHandler().Driver();
    return driver ? &driver->Agent() : nullptr;
}

bool CHelicopterDriverTutorialProcess::CanBeStarted(const OrvaneEngine::IEventBusSignal* signal)
{
    return CBaseTutorialProcess::CanBeStarted(signal) &&
           _remoteConfig->GetValue(ERemoteConfigKey::TutorialHelicopterDriverToggle).BoolValue &&
           dynamic_cast<const CGamePlayMode*>(_gameModeManager->CurrentGameModeData().get()) != nullptr && TrackedHelicopter() != nullptr;
}

void CHelicopterDriverTutorialProcess::Start()
{
    CBaseTutorialProcess::Start();
    CHelicopter* helicopter = TrackedHelicopter();
    CAgent* driver = helicopter ? GetDriverOrDefault(*helicopter) : nullptr;
    if (!driver)
    {
        FinishTutorial();
        return;
    }
    ShowArrowAtDriver(*driver);
    SubscribeDisembark();
    _targetHitGuid = EventBus().Subscribe(this, &CHelicopterDriverTutorialProcess::OnTargetHit);
}

void CHelicopterDriverTutorialProcess::OnVehicleSpawned(const CVehicleSpawnedSignal& signal)
{
    auto helicopter = std::dynamic_pointer_cast<CHelicopter>(signal.Vehicle);
    if (!helicopter)
    {
        return;
    }
    UnsubscribeDisembark();
    _trackedHelicopter = helicopter;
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
        MissionTutorialArrow::ShowAt(EventBus(), model->Object(), Platform::Up * 1.2f);
    }
}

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
    _isDisembarkSubscribed = false;
}

void CHelicopterDriverTutorialProcess::OnPassengersDisembarked()
{
    FinishTutorial();
}

void CHelicopterDriverTutorialProcess::OnTargetHit(const CTargetHitSignal& signal)
{
    if (signal.IsAgentHit && signal.AgentType == EAgentType::Driver && signal.VehicleId == ServerData::EVehicleId::MilitaryHelicopter &&
        signal.CurrentState == EAgentState::Dead)
    {
        FinishTutorial();
    }
}

void CHelicopterDriverTutorialProcess::OnMissionRetry(const CMissionRetrySignal&)
{
    if (State() != ETutorialStateId::Running)
    {
        return;
    }
    UnsubscribeDisembark();
    MissionTutorialArrow::Hide(EventBus());
    _trackedHelicopter.reset();
}

void CHelicopterDriverTutorialProcess::Cancel()
{
    MissionTutorialArrow::Unsubscribe(EventBus(), _targetHitGuid);
    UnsubscribeDisembark();
    MissionTutorialArrow::Hide(EventBus());
    _trackedHelicopter.reset();
    CBaseTutorialProcess::Cancel();
}

void CHelicopterDriverTutorialProcess::FinishTutorial()
{
    MissionTutorialArrow::Unsubscribe(EventBus(), _targetHitGuid);
    MissionTutorialArrow::Unsubscribe(EventBus(), _vehicleSpawnedGuid);
    MissionTutorialArrow::Unsubscribe(EventBus(), _missionRetryGuid);
    UnsubscribeDisembark();
    MissionTutorialArrow::Hide(EventBus());
    _trackedHelicopter.reset();
    CBaseTutorialProcess::FinishTutorial();
}

} // namespace Morvik
