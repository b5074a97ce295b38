/*
 * Plays the current strategy's sequence while two conditions hold: someone asked for it through
 * Enable, and the object is active. The request is kept in _shouldBeEnabled, so it outlasts
 * deactivation and OnEnable can start a new sequence from it. SetStrategy must run before a start,
 * as it also finds the target. Pausing by callers and waiting in a pool are tracked apart.
 */
#include "engine/widgets/Tweener.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"

namespace OrvaneEngine
{

void CTweener::Construct()
{
    SetStrategy(_strategy.Get());
}

std::vector<OrvaneFramework::IOrvaneFrameworkComponent*> CTweener::GetChildFrameworkComponents()
{
    if (CTweenStrategy* strategy = _strategy.Get())
    {
        return OrvaneFramework::FrameworkChildren(*strategy);
    }
    return {};
}

void CTweener::SetStrategy(CTweenStrategy* strategy)
{
    _currentStrategy = strategy;
    // Found once here and reused by each start, so a target component added later is not noticed
    // until the strategy is set again.
    _targetComponent = strategy ? strategy->FindTarget(Object()) : STweenTarget{};
}

void CTweener::StartSequence()
{
    CTweenStrategy* strategy = _currentStrategy.Get();
    if (!strategy)
    {
        Platform::LogWarning("tweener on {} has no tween strategy", Object().Name());
        return;
    }
    auto sequence = strategy->GetTween(_targetComponent);
    if (!sequence)
    {
        Platform::LogWarning("the tween strategy of the tweener on {} does not fit its target", Object().Name());
        return;
    }
    _currentSequence = *sequence;
    // Strategies hand over their sequences paused.
    _currentSequence.Play();
}

void CTweener::StopSequence()
{
    // Back to the start look, delay included, before it goes; killed without completing.
    _currentSequence.Rewind(true);
    _currentSequence.Kill(false);
    _currentSequence = {};
}

void CTweener::Enable()
{
    _shouldBeEnabled = true;
    // On an inactive object only the request is recorded; the active check also keeps a second
    // Enable from starting another sequence.
    if (Object().ActiveInHierarchy() && !_currentSequence.IsActive())
    {
        StartSequence();
    }
}

void CTweener::Disable()
{
    if (!_shouldBeEnabled)
    {
        return;
    }
    _shouldBeEnabled = false;
    _paused = false;
    // On an inactive object OnDisable has stopped the sequence already.
    if (Object().ActiveInHierarchy())
    {
        StopSequence();
    }
}

void CTweener::Restart()
{
    Disable();
    Enable();
}

void CTweener::Pause()
{
    // In the pool the sequence is paused already, and _paused must keep the caller's own choice.
    if (_shouldBeEnabled && !_paused && !_waitingInPool)
    {
        _currentSequence.Pause();
        _paused = true;
    }
}

void CTweener::Unpause()
{
    if (_shouldBeEnabled && _paused && !_waitingInPool)
    {
        _currentSequence.Play();
        _paused = false;
    }
}

void CTweener::InitPooling()
{
    _waitingInPool = true;
}

void CTweener::OnPoolUse()
{
    _waitingInPool = false;
    if (IsEnabled() && !_paused)
    {
        _currentSequence.Play();
    }
}

void CTweener::OnPoolRecycle(std::function<void()> onComplete)
{
    _waitingInPool = true;
    // Leaves _paused alone, so OnPoolUse resumes only what the caller had not paused.
    if (_shouldBeEnabled && !_paused)
    {
        _currentSequence.Pause();
    }
    if (onComplete)
    {
        onComplete();
    }
}

void CTweener::OnEnable()
{
    if (_shouldBeEnabled && !_currentSequence.IsActive())
    {
        StartSequence();
    }
}

void CTweener::OnDisable()
{
    // The wish stays, so the animation starts afresh at the next enabling.
    StopSequence();
}

void CTweener::OnDestroy()
{
    if (_shouldBeEnabled)
    {
        // Killed without the rewind that StopSequence does.
        _currentSequence.Kill(false);
        _currentSequence = {};
    }
}

REGISTER_COMPONENT(CTweener);

} // namespace OrvaneEngine
