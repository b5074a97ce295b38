#pragma once

#include "platform/animation/AnimationCurve.h"
#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "engine/events/Event.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CAnimationCurve;
}

namespace Morvik
{

class IGameClock;
struct CSetFreezeStateSignal;

/// The kill camera's clocks: its own bullet-time scale (which drives the rig, the slow-motion bullet and their
/// animations), the mission's game clock scale while it runs, and the engine's global time scale while the bullet flies.
class CBulletTimeScaleHandler final : public Platform::CLifetimeOwner
{
public:
    CBulletTimeScaleHandler(OrvaneEngine::IEventBus& eventBus, IGameClock& gameTime, float physicalTimeScale,
                            float timeToResetPhysicalTime);

    float BulletTimeScale() const { return _bulletTimeScale; }
    /// The bullet-time frame step: the bullet-time scale times the engine's unscaled frame time.
    float BulletDeltaTimeScale() const;
    bool IsPaused() const { return _isPaused; }
    /// How long the engine's time takes to come back after the bullet starts its flight, in bullet-time seconds.
    float TimeToResetPhysicalTime() const { return _timeToResetPhysicalTime; }

    void SetTimeScale(float timeScale);
    void SetGlobalAnimationTimeScale(float timeScale);
    void SlowPhysicalTime();
    Platform::CTask<> SmoothResetPhysicalTime(Platform::CCancellationToken token);
    /// Drives the bullet-time scale with the curve over the duration, counted in bullet-time seconds.
    Platform::CTask<> ChangeTimeScaleByAnimationCurve(const Platform::CAnimationCurve& curve, float duration,
                                                      Platform::CCancellationToken token);
    void Reset();

    OrvaneEngine::CEvent<> OnBulletTimeScaleChanged{"bullet_time_scale_changed"};

private:
    Platform::CTask<> RunCurve(Platform::CAnimationCurve curve, float duration);
    Platform::CTask<> RunPhysicalReset();
    void OnSetFreezeState(const CSetFreezeStateSignal& signal);

    OrvaneEngine::IEventBus& _eventBus;
    IGameClock& _gameTime;
    float _physicalTimeScale;
    float _timeToResetPhysicalTime;
    float _bulletTimeScale = 1;
    float _previousBulletTimeScale = 1;
    float _defaultTimeScale = 1;
    bool _isPaused = false;
};

} // namespace Morvik
