#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/events/SignalsDb.h"
#include "game/tutorial/BaseTutorialProcess.h"

namespace Morvik
{

class IGameModeManager;
class IRemoteConfig;
struct CAgentCountChangedSignal;

/// The first mission's tutorial: the commentator's first line, a hand that shows how to aim and shoot, a flash
/// whenever the crosshair rests on an enemy, an arrow over the first enemy on screen, a frozen moment after the
/// first kill that teaches letting go to zoom out, the commentator's second line once the wave is down, and
/// completion when the mission ends, whichever step it has reached.
class CFirstMissionTutorialProcess final : public CBaseTutorialProcess, public OrvaneEngine::OrvaneFramework::ITickable
{
public:
    /// The aim check looks at every fifth engine frame.
    static constexpr int AimCheckFrames = 5;
    /// Real seconds between the first kill and the freeze that teaches zooming out.
    static constexpr float UnzoomDelaySeconds = 0.7f;

    void Inject(ITutorialRectsProvider& rectsProvider, IPresentationGate* presentationGate, ITutorialManager& tutorialManager,
                OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus,
                CUser& user, IGameModeManager& gameModeManager, IRemoteConfig& remoteConfig);

    ETutorialStateId State() const override { return _state; }
    ServerData::ETutorialType Type() const override;
    bool IsMainMenuTutorial() const override { return false; }
    bool CanBeStarted(const OrvaneEngine::IEventBusSignal* signal) override;
    void Tick() override;

    bool IsCheckingRaycasts() const { return _isCheckingRaycasts; }
    bool IsFollowingKills() const { return static_cast<bool>(_agentCountGuid); }
    bool IsWaitingForUnzoomClose() const { return static_cast<bool>(_unzoomGuid); }

protected:
    void SetState(ETutorialStateId state) override { _state = state; }
    void QueueScript() override;
    void Cancel() override;
    void OnTaskStarted() override;
    void OnTaskCompleted() override;
    void OnSequenceStarted() override;

private:
    void ShowFirstCommentator();
    void ShowInfoHowToShoot();
    void HideInfoAndWaitForPlayerToKillFirstWave();
    void ScheduleSecondCommentator();
    void RefreshArrow();
    void OnAgentCountChanged(const CAgentCountChangedSignal& signal);
    void OnAgentHit();
    void OnMenuClose();
    Platform::CTask<> ShowMenuAsync();
    /// Completes the run when the mission ends at whichever step the script then waits: a mission won before the
    /// first drag would otherwise leave the tutorial's touch lock over the result screen, with nothing to press.
    Platform::CTask<> FinishWithTheMission(Platform::CCancellationToken token);
    void Unsubscribe(OrvaneEngine::SSubscriptionId& id);

    ETutorialStateId _state = ETutorialStateId::None;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    bool _isCheckingRaycasts = false;
    bool _shouldBlockDragInputOnNextTask = true;
    OrvaneEngine::SSubscriptionId _agentCountGuid;
    OrvaneEngine::SSubscriptionId _targetHitGuid;
    OrvaneEngine::SSubscriptionId _unzoomGuid;
};

} // namespace Morvik
