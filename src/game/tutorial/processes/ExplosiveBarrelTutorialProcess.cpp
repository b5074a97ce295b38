/*
 * Looks for a loose explosive barrel in the loaded scenes and points an arrow at it once the
 * loading screen has gone. WatchTarget subscribes the handler that shows the arrow, and
 * IsTargetDealtWith tells which hits count as the player's answer to it. The barrel is searched
 * for afresh when the arrow is due, so no pointer from an earlier check is kept.
 */
#include "game/tutorial/processes/ExplosiveBarrelTutorialProcess.h"

#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/EngineHost.h"
#include "data/values/ETutorialType.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/hits/ExplosionBarrel.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/LoadingSignals.h"

namespace Morvik
{

CExplosiveBarrelTutorialProcess::CExplosiveBarrelTutorialProcess()
    : CMissionArrowTutorialProcess(ERemoteConfigKey::TutorialExplosiveBarrelToggle)
{
}

ServerData::ETutorialType CExplosiveBarrelTutorialProcess::Type() const
{
    return ServerData::ETutorialType::ExplosiveBarrel;
}

OrvaneEngine::SSubscriptionId CExplosiveBarrelTutorialProcess::WatchTarget()
{
    return EventBus().Subscribe(this, &CExplosiveBarrelTutorialProcess::OnLoadingScreenHidden);
}

CExplosionBarrel* CExplosiveBarrelTutorialProcess::FindFirstActiveBarrelOrDefault()
{
    // Without a running engine host there are no scenes to search; the answer is then the same
    // null as for no barrel, and HasTarget reports false.
    if (!OrvaneEngine::CEngineHost::HasCurrent())
    {
        return nullptr;
    }
    for (Platform::CScene* scene : OrvaneEngine::CEngineHost::Current().Scenes().Scenes())
    {
        for (Platform::CObject* root : scene->Roots())
        {
            // Inactive objects are left out by the false argument. The first match in scene, root
            // and child order wins, not the nearest barrel.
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

void CExplosiveBarrelTutorialProcess::OnLoadingScreenHidden(const CLoadingScreenHiddenSignal&)
{
    // The loading screen's signal can also arrive when no run is going on, and must not bring up
    // an arrow then.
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
        // With no barrel to shoot, the run would wait for a hit that has no target, so it ends
        // here.
        FinishTutorial();
        return;
    }
    ShowArrowAt(barrel->Object(), Platform::vec3(0, 0.8f, 0));
}

bool CExplosiveBarrelTutorialProcess::IsTargetDealtWith(const CTargetHitSignal& signal) const
{
    // Works by exclusion: a hit with all four flags false passes, while one with IsAgentHit set
    // does not.
    return !signal.IsAgentHit && !signal.IsDroneHit && !signal.IsTankHit && !signal.IsExplosionOnVehicle;
}

} // namespace Morvik
