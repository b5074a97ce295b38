/*
 * Runs the shared life of a tutorial whose arrow hangs over a target in a gameplay mission, and
 * leaves to the derived kind how to watch for a target, whether there is one, how to begin
 * pointing and which hit ends the run. Initialize subscribes the watch and the retry handler, so a
 * target can be learnt before the tutorial starts; Start adds the hit handler for the length of
 * one run. Cancel drops the hit handler alone, so a later mission can start the tutorial again,
 * while FinishTutorial drops all three subscriptions.
 */
#include "game/tutorial/processes/MissionArrowTutorialProcess.h"

#include "engine/events/EventBus.h"
#include "game/camera/GameCameraController.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/tutorial/TutorialTargets.h"
#include "game/modes/GameModeManager.h"
#include "game/ui/tutorial/TutorialViewTypes.h"

namespace Morvik
{

void CMissionArrowTutorialProcess::Inject(ITutorialRectsProvider& rectsProvider, IPresentationGate* presentationGate,
                                          ITutorialManager& tutorialManager, OrvaneEngine::CEventSystem& eventSystem,
                                          OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus, CUser& user,
                                          IGameModeManager& gameModeManager, IRemoteConfig& remoteConfig)
{
    CBaseTutorialProcess::Inject(rectsProvider, presentationGate, tutorialManager, eventSystem, ctsProvider, eventBus, user);
    _gameModeManager = &gameModeManager;
    _remoteConfig = &remoteConfig;
}

void CMissionArrowTutorialProcess::Initialize()
{
    CBaseTutorialProcess::Initialize();
    _watchGuid = WatchTarget();
    _missionRetryGuid = EventBus().Subscribe(this, &CMissionArrowTutorialProcess::OnMissionRetry);
}

bool CMissionArrowTutorialProcess::CanBeStarted(const OrvaneEngine::IEventBusSignal* signal)
{
    // A mission being left still is the current mode, but its targets go with it: started then, the tutorial would
    // end unseen and hold the manager while the main menu comes up.
    if (dynamic_cast<const CMissionLeaveSignal*>(signal))
    {
        return false;
    }
    // The mode data is cast, not just fetched: null data or the data of another mode gives null,
    // and the start is refused.
    return CBaseTutorialProcess::CanBeStarted(signal) && _remoteConfig->GetValue(_toggleKey).BoolValue &&
           dynamic_cast<const CGamePlayMode*>(_gameModeManager->CurrentGameModeData().get()) != nullptr && HasTarget();
}

void CMissionArrowTutorialProcess::Start()
{
    CBaseTutorialProcess::Start();
    if (!BeginPointing())
    {
        // Returning here matters: FinishTutorial has just released the subscriptions, and a hit
        // handler added after it would outlive the run.
        FinishTutorial();
        return;
    }
    _targetHitGuid = EventBus().Subscribe(this, &CMissionArrowTutorialProcess::OnTargetHit);
}

void CMissionArrowTutorialProcess::ShowArrowAt(Platform::CObject& target, Platform::vec3 worldOffset)
{
    auto camera = EventBus().ProcessTask<CGetGameplayCameraTask, CGetGameplayCameraResult>();
    if (!camera || !camera->CameraController)
    {
        // Without a camera no arrow is sent, but the run goes on and can still end on a hit.
        return;
    }
    EventBus().Send(CShowTutorialArrowSignal(
        std::make_shared<CWorldTransformTutorialTarget>(target, worldOffset, camera->CameraController->BaseCamera()),
        ETutorialArrowDirection::PointDown));
}

void CMissionArrowTutorialProcess::HideArrow()
{
    EventBus().Send(CHideTutorialArrowSignal());
}

void CMissionArrowTutorialProcess::OnMissionRetry(const CMissionRetrySignal&)
{
    if (State() == ETutorialStateId::Running)
    {
        // The state stays Running and the subscriptions stay held, so the kind can point again
        // once its watch reports a new target.
        HideArrow();
        ForgetTarget();
    }
}

void CMissionArrowTutorialProcess::OnTargetHit(const CTargetHitSignal& signal)
{
    if (IsTargetDealtWith(signal))
    {
        FinishTutorial();
    }
}

bool CMissionArrowTutorialProcess::CanCancel(const OrvaneEngine::IEventBusSignal* signal)
{
    // Left unfinished when the mission goes: its target and camera go with it, and the next mission with one starts
    // it again.
    if (State() == ETutorialStateId::Running && dynamic_cast<const CGameModeLoadStartedSignal*>(signal))
    {
        return true;
    }
    return CBaseTutorialProcess::CanCancel(signal);
}

void CMissionArrowTutorialProcess::Cancel()
{
    // Start makes this subscription anew, but the other two are made in Initialize alone; dropping
    // them here would leave a restarted tutorial deaf to new targets.
    Unsubscribe(_targetHitGuid);
    HideArrow();
    ForgetTarget();
    CBaseTutorialProcess::Cancel();
}

void CMissionArrowTutorialProcess::FinishTutorial()
{
    Unsubscribe(_targetHitGuid);
    Unsubscribe(_watchGuid);
    Unsubscribe(_missionRetryGuid);
    HideArrow();
    ForgetTarget();
    CBaseTutorialProcess::FinishTutorial();
}

void CMissionArrowTutorialProcess::Unsubscribe(OrvaneEngine::SSubscriptionId& id)
{
    if (id)
    {
        // Clearing the id afterwards lets FinishTutorial run after a Cancel, or from a Start that
        // never subscribed to hits, without removing anything twice.
        EventBus().Unsubscribe(id);
        id = {};
    }
}

} // namespace Morvik
