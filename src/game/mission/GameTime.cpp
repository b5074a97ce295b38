/*
 * Turns scene time into two streams of events. Each frame and each physics step first offers the
 * current time to the unscaled tick; the frame then runs fixed game steps until the grid mark
 * reaches that time. Both callers share one mark for the unscaled tick, so neither reports a span
 * the other has sent.
 */
#include "game/mission/GameTime.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/physics/PhysicsWorld.h"
#include "engine/events/EventBus.h"
#include "game/messages/gameplay/GameplaySignals.h"

namespace Morvik
{

void CGameTime::Setup()
{
    const float now = Now();
    _gameTimeScale = 1.0f;
    _gameTime = 0.0f;
    _time = now;
    _lastUpdateTime = now;
}

void CGameTime::SetTimeScale(float timeScale)
{
    _gameTimeScale = timeScale;
    _eventBus->Send(CGameTimeScaleChangedSignal(timeScale));
}

void CGameTime::UpdateAt(float now)
{
    RealTimeTick(now);
    if (_gameTimeScale <= 0.0f)
    {
        // A stopped span is never replayed: the grid moves along with scene time.
        _time = now;
        return;
    }
    // The mark may end up to one step ahead of now: from 0, a frame at 0.04 runs three steps and
    // leaves it near 0.05, so a frame at 0.045 runs none.
    while (_time < now)
    {
        GameTimeStep();
        _time += TickTime;
    }
}

void CGameTime::PhysicsStepAt(float now)
{
    RealTimeTick(now);
}

void CGameTime::Awake()
{
    _sceneStart = Platform::CScheduler::HasCurrent() ? Platform::CScheduler::Current().Time() : 0.0;
    if (Platform::CPhysicsWorld::HasCurrent())
    {
        Platform::CPhysicsWorld::Current().Stepped().Connect(*this, [this] { PhysicsStepAt(Now()); });
    }
}

void CGameTime::Update()
{
    UpdateAt(Now());
}

float CGameTime::Now() const
{
    return static_cast<float>(Platform::CScheduler::Current().Time() - _sceneStart);
}

void CGameTime::RealTimeTick(float now)
{
    // The mark stays put on a skipped call, so the short span is added to the next delta.
    if (now - _lastUpdateTime < UpdateTreshold)
    {
        return;
    }
    const float delta = now - _lastUpdateTime;
    _lastUpdateTime = now;
    _eventBus->Send(CTimeTickSignal(delta));
}

void CGameTime::GameTimeStep()
{
    const float delta = _gameTimeScale * TickTime;
    _gameTime = _gameTime + delta;
    _eventBus->Send(CGameTimeTickSignal(delta, _gameTime));
}

REGISTER_COMPONENT(CGameTime);

} // namespace Morvik
