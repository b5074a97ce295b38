#include "game/tutorial/processes/TankExplosiveTutorialProcess.h"

#include "data/values/ETutorialType.h"
#include "engine/events/EventBus.h"
#include "game/hits/ExplosionBarrel.h"
#include "game/messages/GameplaySignals.h"
#include "game/modes/GameModeData.h"
#include "game/modes/GameModeManager.h"
#include "game/shell/remoteconfig/RemoteConfig.h"
#include "game/tutorial/processes/MissionTutorialArrow.h"
#include "game/vehicles/tank/Tank.h"
#include "platform/scene/Object.h"

namespace Morvik
{

void CTankExplosiveTutorialProcess::Inject(ITutorialRectsProvider& rectsProvider, IPresentationGate* presentationGate,
                                           ITutorialManager& tutorialManager, OrvaneEngine::CEventSystem& eventSystem,
                                           OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus, CUser& user,
                                           IGameModeManager& gameModeManager, IRemoteConfig& remoteConfig)
{
    CBaseTutorialProcess::Inject(rectsProvider, presentationGate, tutorialManager, eventSystem, ctsProvider, eventBus, user);
    _gameModeManager = &gameModeManager;
    _remoteConfig = &remoteConfig;
}

ServerData::ETutorialType CTankExplosiveTutorialProcess::Type() const
{
    return ServerData::ETutorialType::TankExplosive;
}

void CTankExplosiveTutorialProcess::Initialize()
{
    CBaseTutorialProcess::Initialize();
    _vehicleSpawnedGuid = EventBus().Subscribe(this, &CTankExplosiveTutorialProcess::OnVehicleSpawned);
    _missionRetryGuid = EventBus().Subscribe(this, &CTankExplosiveTutorialProcess::OnMissionRetry);
}

CExplosionBarrel* CTankExplosiveTutorialProcess::FindAttachedBarrelOrDefault(const CTank& tank)
{
    return tank.Object().GetComponentInChildren<CExplosionBarrel>(true);
}

bool CTankExplosiveTutorialProcess::CanBeStarted(const OrvaneEngine::IEventBusSignal* signal)
{
    return CBaseTutorialProcess::CanBeStarted(signal) && _remoteConfig->GetValue(ERemoteConfigKey::TutorialTankExplosiveToggle).BoolValue &&
           dynamic_cast<const CGamePlayMode*>(_gameModeManager->CurrentGameModeData().get()) != nullptr && TrackedBarrel() != nullptr;
}

void CTankExplosiveTutorialProcess::Start()
{
    CBaseTutorialProcess::Start();
    ShowArrow();
    _targetHitGuid = EventBus().Subscribe(this, &CTankExplosiveTutorialProcess::OnTargetHit);
}

void CTankExplosiveTutorialProcess::OnVehicleSpawned(const CVehicleSpawnedSignal& signal)
{
    const auto* tank = dynamic_cast<const CTank*>(signal.Vehicle.get());
    CExplosionBarrel* barrel = tank ? FindAttachedBarrelOrDefault(*tank) : nullptr;
    if (!barrel)
    {
        return;
    }
    _trackedBarrel = Platform::CRef<CExplosionBarrel>(barrel);
    if (State() == ETutorialStateId::Running)
    {
        ShowArrow();
    }
}

void CTankExplosiveTutorialProcess::ShowArrow()
{
    if (CExplosionBarrel* barrel = TrackedBarrel())
    {
        MissionTutorialArrow::ShowAt(EventBus(), barrel->Object(), Platform::vec3(0, 0.2f, 0));
    }
}

void CTankExplosiveTutorialProcess::OnTargetHit(const CTargetHitSignal& signal)
{
    if (!signal.IsAgentHit && !signal.IsDroneHit && !signal.IsTankHit && signal.IsExplosionOnVehicle)
    {
        FinishTutorial();
    }
}

void CTankExplosiveTutorialProcess::OnMissionRetry(const CMissionRetrySignal&)
{
    if (State() == ETutorialStateId::Running)
    {
        MissionTutorialArrow::Hide(EventBus());
        _trackedBarrel = {};
    }
}

void CTankExplosiveTutorialProcess::Cancel()
{
    MissionTutorialArrow::Unsubscribe(EventBus(), _targetHitGuid);
    MissionTutorialArrow::Hide(EventBus());
    _trackedBarrel = {};
    CBaseTutorialProcess::Cancel();
}

void CTankExplosiveTutorialProcess::FinishTutorial()
{
    MissionTutorialArrow::Unsubscribe(EventBus(), _targetHitGuid);
    MissionTutorialArrow::Unsubscribe(EventBus(), _vehicleSpawnedGuid);
    MissionTutorialArrow::Unsubscribe(EventBus(), _missionRetryGuid);
    MissionTutorialArrow::Hide(EventBus());
    _trackedBarrel = {};
    CBaseTutorialProcess::FinishTutorial();
}

} // namespace Morvik
