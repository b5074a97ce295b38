#include "game/tutorial/processes/ExplosiveBarrelTutorialProcess.h"

#include "data/values/ETutorialType.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/EngineHost.h"
#include "game/hits/ExplosionBarrel.h"
#include "game/messages/GameplaySignals.h"
#include "game/messages/LoadingSignals.h"
#include "game/modes/GameModeData.h"
#include "game/modes/GameModeManager.h"
#include "game/shell/remoteconfig/RemoteConfig.h"
#include "game/tutorial/processes/MissionTutorialArrow.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace Morvik
{

void CExplosiveBarrelTutorialProcess::Inject(ITutorialRectsProvider& rectsProvider, IPresentationGate* presentationGate,
                                             ITutorialManager& tutorialManager, OrvaneEngine::CEventSystem& eventSystem,
                                             OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus, CUser& user,
                                             IGameModeManager& gameModeManager, IRemoteConfig& remoteConfig)
{
    CBaseTutorialProcess::Inject(rectsProvider, presentationGate, tutorialManager, eventSystem, ctsProvider, eventBus, user);
    _gameModeManager = &gameModeManager;
    _remoteConfig = &remoteConfig;
}

ServerData::ETutorialType CExplosiveBarrelTutorialProcess::Type() const
{
    return ServerData::ETutorialType::ExplosiveBarrel;
}

void CExplosiveBarrelTutorialProcess::Initialize()
{
    CBaseTutorialProcess::Initialize();
    _loadingScreenHiddenGuid = EventBus().Subscribe(this, &CExplosiveBarrelTutorialProcess::OnLoadingScreenHidden);
    _missionRetryGuid = EventBus().Subscribe(this, &CExplosiveBarrelTutorialProcess::OnMissionRetry);
}

CExplosionBarrel* CExplosiveBarrelTutorialProcess::FindFirstActiveBarrelOrDefault()
{
    if (!OrvaneEngine::CEngineHost::HasCurrent())
    {
        return nullptr;
    }
    for (Platform::CScene* scene : OrvaneEngine::CEngineHost::Current().Scenes().Scenes())
    {
        for (Platform::CObject* root : scene->Roots())
        {
            for (CExplosionBarrel* barrel : root->GetComponentsInChildren<CExplosionBarrel>(false))
            {
                if (!barrel->IsAttachedToVehicle())
                {
                    return barrel;
                }
            }
        }
    }
    return nullptr;
}

bool CExplosiveBarrelTutorialProcess::CanBeStarted(const OrvaneEngine::IEventBusSignal* signal)
{
    return CBaseTutorialProcess::CanBeStarted(signal) &&
           _remoteConfig->GetValue(ERemoteConfigKey::TutorialExplosiveBarrelToggle).BoolValue &&
           dynamic_cast<const CGamePlayMode*>(_gameModeManager->CurrentGameModeData().get()) != nullptr &&
           FindFirstActiveBarrelOrDefault() != nullptr;
}

void CExplosiveBarrelTutorialProcess::Start()
{
    CBaseTutorialProcess::Start();
    _targetHitGuid = EventBus().Subscribe(this, &CExplosiveBarrelTutorialProcess::OnTargetHit);
}

void CExplosiveBarrelTutorialProcess::OnLoadingScreenHidden(const CLoadingScreenHiddenSignal&)
{
    if (State() == ETutorialStateId::Running)
    {
        ShowArrow();
    }
}

void CExplosiveBarrelTutorialProcess::ShowArrow()
{
    CExplosionBarrel* barrel = FindFirstActiveBarrelOrDefault();
    if (!barrel)
    {
        FinishTutorial();
        return;
    }
    MissionTutorialArrow::ShowAt(EventBus(), barrel->Object(), Platform::vec3(0, 0.8f, 0));
}

void CExplosiveBarrelTutorialProcess::OnMissionRetry(const CMissionRetrySignal&)
{
    if (State() == ETutorialStateId::Running)
    {
        MissionTutorialArrow::Hide(EventBus());
    }
}

void CExplosiveBarrelTutorialProcess::OnTargetHit(const CTargetHitSignal& signal)
{
    if (!signal.IsAgentHit && !signal.IsDroneHit && !signal.IsTankHit && !signal.IsExplosionOnVehicle)
    {
        FinishTutorial();
    }
}

void CExplosiveBarrelTutorialProcess::Cancel()
{
    MissionTutorialArrow::Unsubscribe(EventBus(), _targetHitGuid);
    MissionTutorialArrow::Hide(EventBus());
    CBaseTutorialProcess::Cancel();
}

void CExplosiveBarrelTutorialProcess::FinishTutorial()
{
    MissionTutorialArrow::Unsubscribe(EventBus(), _targetHitGuid);
    MissionTutorialArrow::Unsubscribe(EventBus(), _loadingScreenHiddenGuid);
    MissionTutorialArrow::Unsubscribe(EventBus(), _missionRetryGuid);
    MissionTutorialArrow::Hide(EventBus());
    CBaseTutorialProcess::FinishTutorial();
}

} // namespace Morvik
