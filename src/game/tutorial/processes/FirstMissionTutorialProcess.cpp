/*
 * Takes the player through a first mission: a spotter's line after loading, a shooting hint, then
 * an arrow on an enemy marker while kills are followed until the wave is down. The queued script
 * moves the early steps; from the first drag on, the kill and hit subscriptions, the aim check in
 * Tick and the delayed unzoom hint run beside it. These share _isCheckingRaycasts and the
 * subscription ids, and a set _unzoomGuid also records that the hint has frozen the game. Cancel
 * has to undo whatever of this is in force.
 */
#include "game/tutorial/processes/FirstMissionTutorialProcess.h"

#include "platform/core/tasks/Scheduler.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "engine/events/WaitForSignal.h"
#include "engine/menus/MenuSignals.h"
#include "data/values/ETutorialType.h"
#include "game/bullets/SortedRaycastHits.h"
#include "game/characters/CharacterBodyPart.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/hits/IImpactable.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/modes/GameModeManager.h"
#include "game/ui/markers/agents/UiAgent.h"
#include "game/ui/tutorial/TutorialViewTypes.h"

namespace Morvik
{

void CFirstMissionTutorialProcess::Inject(ITutorialRectsProvider& rectsProvider, IPresentationGate* presentationGate,
                                          ITutorialManager& tutorialManager, OrvaneEngine::CEventSystem& eventSystem,
                                          OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus, CUser& user,
                                          IGameModeManager& gameModeManager, IRemoteConfig& remoteConfig)
{
    CBaseTutorialProcess::Inject(rectsProvider, presentationGate, tutorialManager, eventSystem, ctsProvider, eventBus, user);
    // OnAgentCountChanged uses the remote config without a null check, so Inject has to come
    // before any run.
    _gameModeManager = &gameModeManager;
    _remoteConfig = &remoteConfig;
}

ServerData::ETutorialType CFirstMissionTutorialProcess::Type() const
{
    return ServerData::ETutorialType::TutorialMission;
}

bool CFirstMissionTutorialProcess::CanBeStarted(const OrvaneEngine::IEventBusSignal* signal)
{
    // The base class's consent is not enough: with no gameplay mode current, the run is refused.
    return CBaseTutorialProcess::CanBeStarted(signal) && GameModeQueries::CurrentGamePlayMode(_gameModeManager.Get()) != nullptr;
}

void CFirstMissionTutorialProcess::QueueScript()
{
    // Each step waits for its own signal in turn, so the mission-end step is only listening once
    // the first drag has been seen.
    AddSequence()
        .AddTask<CLoadingScreenHiddenSignal>([this] { ShowFirstCommentator(); })
        .AddTask<CTutorialCommentatorHiddenSignal>([this] { ShowInfoHowToShoot(); })
        .AddTask<CDragUpdateSignal>([this] { HideInfoAndWaitForPlayerToKillFirstWave(); })
        .AddTask<CMissionEndSignal>([this] { FinishTutorial(); });
}

void CFirstMissionTutorialProcess::OnTaskStarted()
{
    // Only the first step's lock blocks the back key; every lock lasts only while its step's action runs.
    LockInput(_shouldBlockDragInputOnNextTask, {});
}

void CFirstMissionTutorialProcess::OnTaskCompleted()
{
    UnlockInput();
}

void CFirstMissionTutorialProcess::OnSequenceStarted()
{
    // Covers a mission that ends while the script still waits on an earlier step, which would
    // otherwise leave the run going after its mission.
    FinishWithTheMission(CT()).OwnedBy(*this).Forget();
}

Platform::CTask<> CFirstMissionTutorialProcess::FinishWithTheMission(Platform::CCancellationToken token)
{
    // Heard in the frame after the end, as the script's own last step hears it, so that the mission's own handlers
    // see the tutorial still running.
    co_await OrvaneEngine::CWaitForSignal::WaitForSignalAsync<CMissionEndSignal>(EventBus(), token);
    // A run that the script's last step has already finished, or that was cancelled, is no longer
    // Running and must not be finished again.
    if (State() == ETutorialStateId::Running)
    {
        FinishTutorial();
    }
}

void CFirstMissionTutorialProcess::ShowFirstCommentator()
{
    EventBus().Send(CSetTutorialCommentatorSignal(ETutorialCommentatorType::Small, "Tutorial.Mission.Part1", false, 0.0f, false));
    // OnTaskStarted has already read the flag for this first step, so clearing it here takes
    // effect from the second step on.
    _shouldBlockDragInputOnNextTask = false;
}

void CFirstMissionTutorialProcess::ShowInfoHowToShoot()
{
    EventBus().Send(CSetTutorialShootHelperSignal(ETutorialShootHelperState::AimAndShoot));
}

void CFirstMissionTutorialProcess::HideInfoAndWaitForPlayerToKillFirstWave()
{
    EventBus().Send(CCloseMenuSignal(EMenuId::TutorialShootHelper));
    ScheduleSecondCommentator();
    // Drawn at once, because the subscriptions above refresh the arrow only when something is hit.
    RefreshArrow();
    _isCheckingRaycasts = true;
}

void CFirstMissionTutorialProcess::ScheduleSecondCommentator()
{
    // Both ids are kept so that the end of the wave, or Cancel before it, can drop the
    // subscriptions.
    _agentCountGuid = EventBus().Subscribe<CAgentCountChangedSignal>(*this, [this](const CAgentCountChangedSignal& signal)
                                                                     { OnAgentCountChanged(signal); });
    _targetHitGuid = EventBus().Subscribe<CTargetHitSignal>(*this, [this](const CTargetHitSignal&) { OnAgentHit(); });
}

void CFirstMissionTutorialProcess::Tick()
{
    // The raycasts are asked for on one frame in AimCheckFrames: were it 5, frames 10 and 15 would
    // go on and 11 to 14 return here. It must not be zero.
    if (!_isCheckingRaycasts || Platform::CScheduler::Current().Frame() % AimCheckFrames != 0)
    {
        return;
    }
    auto response = EventBus().ProcessTask<CGetShootRaycastsRequest, CGetShootRaycastsResponse>(CGetShootRaycastsRequest{});
    // No answer, or an answer without hits, just skips this check; the next due frame asks again.
    if (!response || !response->RaycastHits)
    {
        return;
    }
    for (const Platform::SRaycastHit& hit : *response->RaycastHits)
    {
        // A hit whose collider is null yields a null impactable and is passed over below.
        auto* collider = hit.Collider.Get();
        auto* impactable = collider ? collider->Object().GetComponent<IImpactable>() : nullptr;
        // Only a person counts: vehicles, drones and scenery on the line of fire do not.
        if (impactable && dynamic_cast<CCharacterBodyPart*>(impactable))
        {
            // One person on the line of fire is enough, so the search stops. The signal is sent
            // again on each checked frame for as long as that holds.
            EventBus().Send(CSetTutorialShootHelperSignal(ETutorialShootHelperState::ShootNow));
            return;
        }
    }
}

void CFirstMissionTutorialProcess::RefreshArrow()
{
    auto response = EventBus().ProcessTask<CGetActiveUiEnemyCollectionRequest, CGetActiveUiEnemyCollectionResponse>(
        CGetActiveUiEnemyCollectionRequest{});
    if (response && response->ActiveEnemies)
    {
        for (const auto& marker : *response->ActiveEnemies)
        {
            // The first marker not hidden is taken, in the collection's own order rather than by
            // distance.
            if (marker && !marker->Hidden)
            {
                EventBus().Send(CShowTutorialArrowSignal(std::make_shared<CTutorialRectTarget>(marker->CenterTransform()),
                                                         ETutorialArrowDirection::PointDown));
                return;
            }
        }
    }
    // Reached when there is no answer, no enemy or only hidden markers; without it the arrow would
    // stay where the last enemy was.
    EventBus().Send(CHideTutorialArrowSignal{});
}

void CFirstMissionTutorialProcess::OnAgentHit()
{
    RefreshArrow();
}

void CFirstMissionTutorialProcess::OnAgentCountChanged(const CAgentCountChangedSignal& signal)
{
    // In a wave of three, one dead may bring the unzoom hint, two does nothing here, and three
    // ends the wave below.
    if (signal.AgentsDeadCount == 1)
    {
        if (_remoteConfig->GetValue(ERemoteConfigKey::GameplayTutorialUnZoomToggle).BoolValue)
        {
            // Stops Tick from sending the shoot-now hint while the unzoom hint is pending or open;
            // OnMenuClose turns the check back on if kills are still followed.
            _isCheckingRaycasts = false;
            ShowMenuAsync().Forget();
        }
        return;
    }
    if (signal.AgentsDeadCount == signal.AgentsTotalCount)
    {
        EventBus().Send(CHideTutorialArrowSignal{});
        // With the hit subscription gone, a later hit cannot bring back the arrow just hidden.
        Unsubscribe(_agentCountGuid);
        Unsubscribe(_targetHitGuid);
        _isCheckingRaycasts = false;
        EventBus().Send(CSetTutorialCommentatorSignal(ETutorialCommentatorType::Small, "Tutorial.Mission.Part2", false, 0.0f, false));
    }
}

Platform::CTask<> CFirstMissionTutorialProcess::ShowMenuAsync()
{
    // The delay counts unscaled time, so a change of game speed does not stretch it. The task
    // takes no cancellation token, which is why the state is looked at again afterwards.
    co_await Platform::DelayUnscaled(UnzoomDelaySeconds);
    // A run cancelled meanwhile must not freeze the game with nobody left to lift it; and a wave already down has
    // the spotter's second line on screen, which the hint would freeze the game over.
    if (State() != ETutorialStateId::Running || !IsFollowingKills())
    {
        co_return;
    }
    // The arrow would stand over the hint's card wherever the next enemy's marker lies; it comes back on the marker
    // once the hint closes.
    EventBus().Send(CHideTutorialArrowSignal{});
    EventBus().Send(CSetTutorialShootHelperSignal(ETutorialShootHelperState::ReleaseToUnZoom));
    // Subscribed before the freeze below, so that the closing which lifts it is already being
    // listened for. The id also tells Cancel that there is a freeze to lift.
    _unzoomGuid = EventBus().Subscribe<OrvaneEngine::CMenuCloseStartSignal>(*this, [this](const OrvaneEngine::CMenuCloseStartSignal&)
                                                                            { OnMenuClose(); });
    EventBus().Send(CSetFreezeStateSignal(true));
}

void CFirstMissionTutorialProcess::OnMenuClose()
{
    // Once the wave is down nothing is left to aim at: checking again would ask a mission that may be gone.
    _isCheckingRaycasts = IsFollowingKills();
    EventBus().Send(CSetFreezeStateSignal(false));
    // Emptying the id means that a later Cancel finds no freeze left to lift.
    Unsubscribe(_unzoomGuid);
    // Brings back the arrow that ShowMenuAsync hid, but only while there are enemies left to
    // follow; after the wave it stays hidden.
    if (_isCheckingRaycasts)
    {
        RefreshArrow();
    }
}

void CFirstMissionTutorialProcess::Cancel()
{
    // Has to be read before the Unsubscribe calls below, which empty the id and with it the only
    // sign here that the game is frozen.
    const bool frozen = static_cast<bool>(_unzoomGuid);
    CBaseTutorialProcess::Cancel();
    _isCheckingRaycasts = false;
    Unsubscribe(_agentCountGuid);
    Unsubscribe(_targetHitGuid);
    Unsubscribe(_unzoomGuid);
    if (frozen)
    {
        // The subscription that would have lifted the freeze is gone: lift it here.
        EventBus().Send(CSetFreezeStateSignal(false));
    }
    // These go out whatever step the run had reached, since nothing here records which of the
    // arrow, hint and spotter is showing.
    EventBus().Send(CHideTutorialArrowSignal{});
    EventBus().Send(CCloseMenuSignal(EMenuId::TutorialShootHelper));
    EventBus().Send(CCloseMenuSignal(EMenuId::TutorialCommentator));
    UnlockInput();
}

// Takes the id by reference and empties it, so a repeated call does nothing. Cancel can therefore
// pass ids that were never set or that the end of the wave has already dropped.
void CFirstMissionTutorialProcess::Unsubscribe(OrvaneEngine::SSubscriptionId& id)
{
    if (id)
    {
        EventBus().Unsubscribe(id);
        id = {};
    }
}

} // namespace Morvik
