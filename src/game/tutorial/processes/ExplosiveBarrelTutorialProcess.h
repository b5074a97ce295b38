#pragma once

#include "engine/events/SignalsDb.h"
#include "game/tutorial/BaseTutorialProcess.h"

namespace Morvik
{

class CExplosionBarrel;
class IGameModeManager;
class IRemoteConfig;
struct CLoadingScreenHiddenSignal;
struct CMissionRetrySignal;
struct CTargetHitSignal;

/// In a mission with a loose explosive barrel, an arrow points at the barrel until the player shoots one. Switched on
/// by a remote flag.
class CExplosiveBarrelTutorialProcess final : public CBaseTutorialProcess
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

    /// The first active barrel of the loaded scenes that is not fixed to a vehicle, or null.
    static CExplosionBarrel* FindFirstActiveBarrelOrDefault();

protected:
    void SetState(ETutorialStateId state) override { _state = state; }
    void Cancel() override;
    void FinishTutorial() override;

private:
    void OnLoadingScreenHidden(const CLoadingScreenHiddenSignal& signal);
    void OnMissionRetry(const CMissionRetrySignal& signal);
    void OnTargetHit(const CTargetHitSignal& signal);
    void ShowArrow();

    OrvaneEngine::SSubscriptionId _loadingScreenHiddenGuid;
    OrvaneEngine::SSubscriptionId _missionRetryGuid;
    IGameModeManager* _gameModeManager = nullptr;
    OrvaneEngine::SSubscriptionId _targetHitGuid;
    IRemoteConfig* _remoteConfig = nullptr;
    ETutorialStateId _state = ETutorialStateId::None;
};

} // namespace Morvik
