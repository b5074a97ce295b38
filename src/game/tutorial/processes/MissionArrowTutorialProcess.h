#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/math/Math.h"
#include "engine/events/SignalsDb.h"
#include "game/tutorial/BaseTutorialProcess.h"

#include <cstdint>

namespace Platform
{
class CObject;
}

namespace Morvik
{

class IGameModeManager;
class IRemoteConfig;
enum class ERemoteConfigKey : std::int32_t;
struct CMissionRetrySignal;
struct CTargetHitSignal;

/// The base of the in-mission tutorials whose arrow points down at something of the mission's world until the
/// player deals with it. Each kind is switched on by a remote flag of its own and starts only in a gameplay mission
/// that has something for it to point at; a retried mission hides the arrow and lets go of the target, and the
/// tutorial ends on the hit that its kind waits for.
class CMissionArrowTutorialProcess : public CBaseTutorialProcess
{
public:
    void Inject(ITutorialRectsProvider& rectsProvider, IPresentationGate* presentationGate, ITutorialManager& tutorialManager,
                OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus,
                CUser& user, IGameModeManager& gameModeManager, IRemoteConfig& remoteConfig);

    ETutorialStateId State() const override { return _state; }
    bool IsMainMenuTutorial() const override { return false; }
    void Initialize() override;
    bool CanBeStarted(const OrvaneEngine::IEventBusSignal* signal) override;
    void Start() override;

protected:
    explicit CMissionArrowTutorialProcess(ERemoteConfigKey toggleKey) : _toggleKey(toggleKey) {}

    void SetState(ETutorialStateId state) override { _state = state; }
    bool CanCancel(const OrvaneEngine::IEventBusSignal* signal) override;
    void Cancel() override;
    void FinishTutorial() override;

    /// Subscribes to what tells the kind about its target; the subscription is held until the tutorial finishes.
    virtual OrvaneEngine::SSubscriptionId WatchTarget() = 0;
    virtual bool HasTarget() const = 0;
    /// Runs as the tutorial starts; false when there is nothing to point at, which finishes the tutorial at once.
    virtual bool BeginPointing() = 0;
    virtual bool IsTargetDealtWith(const CTargetHitSignal& signal) const = 0;
    /// Lets go of the target, once the arrow is hidden, when the mission is retried or the tutorial ends.
    virtual void ForgetTarget() {}

    /// Points the arrow at the object, lifted by the world offset, as the gameplay camera sees it; nothing when the
    /// mission has no gameplay camera.
    void ShowArrowAt(Platform::CObject& target, Platform::vec3 worldOffset);
    void HideArrow();

private:
    void OnMissionRetry(const CMissionRetrySignal& signal);
    void OnTargetHit(const CTargetHitSignal& signal);
    /// Removes a subscription that is held and forgets its id.
    void Unsubscribe(OrvaneEngine::SSubscriptionId& id);

    ERemoteConfigKey _toggleKey;
    OrvaneEngine::SSubscriptionId _watchGuid;
    OrvaneEngine::SSubscriptionId _missionRetryGuid;
    OrvaneEngine::SSubscriptionId _targetHitGuid;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    ETutorialStateId _state = ETutorialStateId::None;
};

} // namespace Morvik
