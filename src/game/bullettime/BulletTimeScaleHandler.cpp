#include "game/bullettime/BulletTimeScaleHandler.h"

#include "platform/animation/AnimationCurve.h"
#include "platform/core/tasks/Scheduler.h"
#include "engine/events/EventBus.h"
#include "game/bullettime/IGameClock.h"
#include "game/messages/gameplay/GameplaySignals.h"

#include <algorithm>

namespace Morvik
{

CBulletTimeScaleHandler::CBulletTimeScaleHandler(OrvaneEngine::IEventBus& eventBus, IGameClock& gameTime, float physicalTimeScale,
                                                 float timeToResetPhysicalTime)
    : _eventBus(eventBus),
      _gameTime(gameTime),
      _physicalTimeScale(physicalTimeScale),
      _timeToResetPhysicalTime(timeToResetPhysicalTime),
      _defaultTimeScale(Platform::CScheduler::Current().TimeScale())
{
    _eventBus.Subscribe(this, &CBulletTimeScaleHandler::OnSetFreezeState);
}

float CBulletTimeScaleHandler::BulletDeltaTimeScale() const
{
    return _bulletTimeScale * Platform::CScheduler::Current().UnscaledDeltaTime();
}

void CBulletTimeScaleHandler::SetTimeScale(float timeScale)
{
    _bulletTimeScale = timeScale;
    _eventBus.Send(CBulletTimeScaleChangeSignal(timeScale));
    OnBulletTimeScaleChanged.Invoke();
}

void CBulletTimeScaleHandler::SetGlobalAnimationTimeScale(float timeScale)
{
    _gameTime.SetTimeScale(timeScale);
}

void CBulletTimeScaleHandler::SlowPhysicalTime()
{
    // The physics world steps on scaled time, so slowing the engine's clock slows ragdolls and bodies with it.
    auto& scheduler = Platform::CScheduler::Current();
    _defaultTimeScale = scheduler.TimeScale();
    scheduler.SetTimeScale(_physicalTimeScale);
}

Platform::CTask<> CBulletTimeScaleHandler::SmoothResetPhysicalTime(Platform::CCancellationToken token)
{
    auto task = RunPhysicalReset();
    task.CancelledBy(token);
    return task;
}

Platform::CTask<> CBulletTimeScaleHandler::RunPhysicalReset()
{
    auto& scheduler = Platform::CScheduler::Current();
    float elapsed = 0;
    const float start = scheduler.TimeScale();
    while (elapsed < _timeToResetPhysicalTime)
    {
        elapsed += _bulletTimeScale * scheduler.UnscaledDeltaTime();
        const float t = std::clamp(elapsed / _timeToResetPhysicalTime, 0.0f, 1.0f);
        scheduler.SetTimeScale(start + (_defaultTimeScale - start) * t);
        co_await Platform::NextFrame();
    }
}

Platform::CTask<> CBulletTimeScaleHandler::ChangeTimeScaleByAnimationCurve(const Platform::CAnimationCurve& curve, float duration,
                                                                           Platform::CCancellationToken token)
{
    auto task = RunCurve(curve, duration);
    task.CancelledBy(token);
    return task;
}

Platform::CTask<> CBulletTimeScaleHandler::RunCurve(Platform::CAnimationCurve curve, float duration)
{
    auto& scheduler = Platform::CScheduler::Current();
    float elapsed = 0;
    while (elapsed < duration)
    {
        // The curve's own value slows its progress; a frozen game holds it where it is.
        if (!_isPaused)
        {
            elapsed += _bulletTimeScale * scheduler.UnscaledDeltaTime();
            SetTimeScale(curve.Evaluate(std::clamp(elapsed / duration, 0.0f, 1.0f)));
        }
        co_await Platform::NextFrame();
    }
    SetTimeScale(1);
}

void CBulletTimeScaleHandler::Reset()
{
    Platform::CScheduler::Current().SetTimeScale(_defaultTimeScale);
    _gameTime.SetTimeScale(1);
    SetTimeScale(1);
}

void CBulletTimeScaleHandler::OnSetFreezeState(const CSetFreezeStateSignal& signal)
{
    // A second freeze while frozen (the pause menu over a tutorial step) must not remember the frozen 0, or the
    // resume would leave the kill camera and the rifle's shot animation standing still; a resume while running is
    // likewise nothing to undo.
    if (signal.Freeze)
    {
        if (_isPaused)
        {
            return;
        }
        _previousBulletTimeScale = _bulletTimeScale;
        _isPaused = true;
        SetTimeScale(0);
    }
    else
    {
        if (!_isPaused)
        {
            return;
        }
        _isPaused = false;
        SetTimeScale(_previousBulletTimeScale);
    }
}

} // namespace Morvik
