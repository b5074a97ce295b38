#pragma once

#include "engine/events/SignalsDb.h"
#include "game/tutorial/BaseTutorialProcess.h"
#include "platform/core/Ref.h"

namespace Morvik
{

class CExplosionBarrel;
class CTank;
class IGameModeManager;
class IRemoteConfig;
struct CMissionRetrySignal;
struct CTargetHitSignal;
struct CVehicleSpawnedSignal;

/// When a tank carrying an explosive barrel comes into a mission, an arrow points at the barrel until a barrel on a
/// vehicle explodes. Switched on by a remote flag.
class CTankExplosiveTutorialProcess final : public CBaseTutorialProcess
{
public:
    void Inject(ITutorialRectsProvider& rectsProvider, IPresentationGate* presentationGate, ITutorialManager& tutorialManager,
                OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus,
                CUser& user, IGameModeManager& gameModeManager, IRemoteConfig& remoteConfig);

    ServerData::ETutorialType Type() const override;
    ETutorialStateId State() const override { return _state; }
    bool IsMainMenuTutorial() const override { return false; }
    void Initialize() override;
    bool CanBeStarted(const OrvaneEngine::IEventBusSignal* signal) override;
    void Start() override;

    CExplosionBarrel* TrackedBarrel() const { return _trackedBarrel.Get(); }
    /// The first barrel on the tank or below it, switched off ones included; null when it carries none.
    static CExplosionBarrel* FindAttachedBarrelOrDefault(const CTank& tank);

protected:
    void SetState(ETutorialStateId state) override { _state = state; }
    void Cancel() override;
    void FinishTutorial() override;

private:
    void OnVehicleSpawned(const CVehicleSpawnedSignal& signal);
    void OnMissionRetry(const CMissionRetrySignal& signal);
    void OnTargetHit(const CTargetHitSignal& signal);
    void ShowArrow();

    OrvaneEngine::SSubscriptionId _vehicleSpawnedGuid;
    OrvaneEngine::SSubscriptionId _missionRetryGuid;
    IGameModeManager* _gameModeManager = nullptr;
    OrvaneEngine::SSubscriptionId _targetHitGuid;
    Platform::CRef<CExplosionBarrel> _trackedBarrel;
    IRemoteConfig* _remoteConfig = nullptr;
    ETutorialStateId _state = ETutorialStateId::None;
};

} // namespace Morvik
