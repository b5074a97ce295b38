/*
 * Steps one frame as a fixed sequence, interleaving work registered per phase with the scheduler's
 * waiting tasks and the scene manager's passes. Each phase has its own signal, found by the
 * phase's enum value; the order comes from the calls in RunFrame. Pause, focus and quit go
 * straight to the scenes, outside that sequence.
 */
#include "platform/app/FrameLoop.h"

#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/SceneManager.h"

namespace Platform
{

CFrameLoop::CFrameLoop(CScheduler& scheduler, CSceneManager& scenes) : _scheduler(scheduler), _scenes(scenes) {}

void CFrameLoop::AddPhaseWork(EFramePhase phase, const CLifetimeOwner& owner, std::function<void()> work)
{
    _work[static_cast<std::size_t>(phase)].Connect(owner, std::move(work));
}

void CFrameLoop::RunWork(EFramePhase phase)
{
    _work[static_cast<std::size_t>(phase)]();
}

void CFrameLoop::RunFrame(float unscaledDelta)
{
    _scheduler.BeginFrame(unscaledDelta);
    RunWork(EFramePhase::Input);
    RunWork(EFramePhase::Physics);
    // Tasks waiting on physics resume here, before this frame's starts and updates, so those see
    // what the tasks changed.
    _scheduler.RunPhase(EWaitPhase::AfterPhysics);
    _scenes.RunStarts();
    _scenes.RunUpdates();
    RunWork(EFramePhase::Update);
    _scheduler.RunPhase(EWaitPhase::Update);
    _scenes.RunLateUpdates();
    RunWork(EFramePhase::LateUpdate);
    RunWork(EFramePhase::BeforeCanvas);
    if (_drawing)
    {
        RunWork(EFramePhase::Draw);
    }
    _scheduler.RunPhase(EWaitPhase::EndOfFrame);
    RunWork(EFramePhase::EndOfFrame);
    RunWork(EFramePhase::Destroys);
    _scenes.FlushDestroyed();
}

void CFrameLoop::Pause(bool paused)
{
    _scenes.BroadcastPause(paused);
}

void CFrameLoop::Focus(bool focused)
{
    _scenes.BroadcastFocus(focused);
}

void CFrameLoop::Quit()
{
    _scenes.BroadcastQuit();
}

} // namespace Platform
