#pragma once

#include "engine/events/SignalsDb.h"
#include "game/tutorial/BaseTutorialProcess.h"

#include <memory>

namespace Morvik
{

class CAgent;
class CHelicopter;
class IGameModeManager;
class IRemoteConfig;
struct CMissionRetrySignal;
struct CTargetHitSignal;
struct CVehicleSpawnedSignal;

/// When a helicopter comes into a mission, an arrow points at its pilot until the pilot is killed or the passengers
/// have got out. Switched on by a remote flag.
class CHelicopterDriverTutorialProcess final : public CBaseTutorialProcess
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

    CHelicopter* TrackedHelicopter() const { return _trackedHelicopter.lock().get(); }
    /// The pilot's agent of the helicopter, or null.
    static CAgent* GetDriverOrDefault(CHelicopter& helicopter);

protected:
    void SetState(ETutorialStateId state) override { _state = state; }
    void Cancel() override;
    void FinishTutorial() override;

private:
    void OnVehicleSpawned(const CVehicleSpawnedSignal& signal);
    void OnMissionRetry(const CMissionRetrySignal& signal);
    void OnTargetHit(const CTargetHitSignal& signal);
    void OnPassengersDisembarked();
    void ShowArrowAtDriver(CAgent& agent);
    void SubscribeDisembark();
    void UnsubscribeDisembark();

    OrvaneEngine::SSubscriptionId _vehicleSpawnedGuid;
    IGameModeManager* _gameModeManager = nullptr;
    OrvaneEngine::SSubscriptionId _missionRetryGuid;
    OrvaneEngine::SSubscriptionId _targetHitGuid;
    std::weak_ptr<CHelicopter> _trackedHelicopter;
    IRemoteConfig* _remoteConfig = nullptr;
    bool _isDisembarkSubscribed = false;
    ETutorialStateId _state = ETutorialStateId::None;
};

} // namespace Morvik
