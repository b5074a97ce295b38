// The state machine: playing and cross-fading states, transitions and their conditions, behaviours, and advancing
// each layer.

#include "platform/animation/Animator.h"

#include "platform/core/Log.h"
#include "platform/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace Platform
{

// The name is hashed with the same StringToHash that gives graph states their ids, so this
// overload and the id one reach the same state.
void CAnimator::Play(std::string_view state, int layer, float normalizedTime)
{
    Play(StringToHash(state), layer, normalizedTime);
}

void CAnimator::Play(int stateId, int layer, float normalizedTime)
{
    // Played before its first frame (an object switched on this frame): the graph is loaded now.
    Start();
    // LayerWithState picks the layer to play in. A negative answer means that no state was found,
    // and the call then changes nothing but the log.
    int l = LayerWithState(stateId, layer);
    if (l < 0)
    {
        LogWarning("animator on {} has no state with id {}", Object().Name(), stateId);
        return;
    }
    // A duration of 0 makes SwitchTo cut over at once. It does not check what is playing, so
    // playing the current state again exits it, enters it anew and restarts it at normalizedTime.
    SwitchTo(l, _graph->FindState(l, stateId), normalizedTime, 0);
}

void CAnimator::CrossFade(std::string_view state, float duration, int layer, float normalizedTime)
{
    CrossFade(StringToHash(state), duration, layer, normalizedTime);
}

void CAnimator::CrossFade(int stateId, float duration, int layer, float normalizedTime)
{
    Start();
    int l = LayerWithState(stateId, layer);
    if (l < 0)
    {
        LogWarning("animator on {} has no state with id {}", Object().Name(), stateId);
        return;
    }
    SwitchTo(l, _graph->FindState(l, stateId), normalizedTime, duration);
}

// The behaviours hear of the entry first, in order, and StateEntered follows once they are done.
// Each call has its own try block, so one behaviour that throws is logged and the rest still run.
void CAnimator::EnterState(int layer, const SPlayback& playback)
{
    SAnimatorStateInfo info = InfoOf(layer, playback);
    auto& behaviours = _states[static_cast<std::size_t>(layer)][static_cast<std::size_t>(playback.State)].Behaviours;
    for (std::size_t i = 0; i < behaviours.size(); ++i)
    {
        try
        {
            behaviours[i]->OnStateEnter(*this, info, layer);
        }
        catch (...)
        {
            LogCurrentException("state behaviour on enter");
        }
    }
    StateEntered(info, layer);
}

void CAnimator::ExitState(int layer, const SPlayback& playback)
{
    // All that is needed from playback is read before the first callback. The reference can point
    // into _layers, which a behaviour that calls Play overwrites while this loop is still running.
    SAnimatorStateInfo info = InfoOf(layer, playback);
    auto& behaviours = _states[static_cast<std::size_t>(layer)][static_cast<std::size_t>(playback.State)].Behaviours;
    for (std::size_t i = 0; i < behaviours.size(); ++i)
    {
        try
        {
            behaviours[i]->OnStateExit(*this, info, layer);
        }
        catch (...)
        {
            LogCurrentException("state behaviour on exit");
        }
    }
    StateExited(info, layer);
}

void CAnimator::UpdateBehaviours(int layer, const SPlayback& playback)
{
    auto& behaviours = _states[static_cast<std::size_t>(layer)][static_cast<std::size_t>(playback.State)].Behaviours;
    // Leaving here spares a state without behaviours the building of its info on every step.
    if (behaviours.empty())
    {
        return;
    }
    SAnimatorStateInfo info = InfoOf(layer, playback);
    for (std::size_t i = 0; i < behaviours.size(); ++i)
    {
        try
        {
            behaviours[i]->OnStateUpdate(*this, info, layer);
        }
        catch (...)
        {
            LogCurrentException("state behaviour on update");
        }
    }
}

void CAnimator::SwitchTo(int layer, int state, float normalizedTime, float duration)
{
    auto& runtime = _layers[static_cast<std::size_t>(layer)];
    // Counted before any callback runs. AdvanceLayer compares this number around FireEvents to
    // learn that a handler switched the layer under it.
    ++_switches[static_cast<std::size_t>(layer)];
    if (duration <= 0)
    {
        // A cut in the middle of a fade ends both states, the incoming one first, so each state
        // that was entered also gets its exit.
        if (runtime.InTransition)
        {
            runtime.InTransition = false;
            ExitState(layer, runtime.Next);
        }
        ExitState(layer, runtime.Current);
        runtime.Current = SPlayback{state, normalizedTime, true};
        EnterState(layer, runtime.Current);
        return;
    }
    if (runtime.InTransition)
    {
        // Interrupted: the state that was fading in becomes the one faded out.
        ExitState(layer, runtime.Current);
        runtime.Current = runtime.Next;
    }
    runtime.Next = SPlayback{state, normalizedTime, true};
    runtime.InTransition = true;
    runtime.TransitionElapsed = 0;
    runtime.TransitionDuration = duration;
    EnterState(layer, runtime.Next);
}

// Tells whether a transition may be taken in a step that moved the state from previous to current.
// The exit time and the conditions must all agree, so a transition with neither holds at once.
bool CAnimator::Holds(int layer, const SAnimatorTransition& transition, const SPlayback& from, float previous, float current) const
{
    if (transition.HasExitTime)
    {
        const SAnimatorState& state = StateOf(layer, from.State);
        const CAnimationClip* clip = state.IsBlend() ? state.Blend.front().Clip.get() : state.Clip.get();
        const bool loop = clip && clip->IsLooping();
        // A state that does not loop stops at 1, so a later exit time means its end.
        float exit = loop ? transition.ExitTime : std::min(transition.ExitTime, 1.0f);
        bool passed = false;
        if (exit <= 0)
        {
            passed = true;
        }
        else if (exit >= 1)
        {
            // A looping state's time keeps growing past 1, so an exit time of 2.5 means two and a
            // half loops. Once reached it stays passed, and the transition then waits only for its
            // conditions.
            passed = current >= exit;
        }
        else
        {
            // Below 1 the exit time comes round in every loop: did this step pass one of them?
            float next = std::floor(previous - exit) + 1.0f + exit;
            passed = next <= current;
        }
        if (!passed)
        {
            return false;
        }
    }
    for (const auto& condition : transition.Conditions)
    {
        auto p = static_cast<std::size_t>(condition.Parameter);
        auto type = _graph->Parameters()[p].Type;
        bool holds = false;
        switch (condition.Mode)
        {
        case EConditionMode::If:
            // Bools and triggers share _bools, so a set trigger reads as true until something
            // clears it.
            holds = _bools[p];
            break;
        case EConditionMode::IfNot:
            holds = !_bools[p];
            break;
        case EConditionMode::Greater:
            holds =
                type == EAnimatorParameterType::Int ? static_cast<float>(_ints[p]) > condition.Threshold : _floats[p] > condition.Threshold;
            break;
        case EConditionMode::Less:
            holds =
                type == EAnimatorParameterType::Int ? static_cast<float>(_ints[p]) < condition.Threshold : _floats[p] < condition.Threshold;
            break;
        case EConditionMode::Equals:
            holds = type == EAnimatorParameterType::Int ? static_cast<float>(_ints[p]) == condition.Threshold
                                                        : _floats[p] == condition.Threshold;
            break;
        case EConditionMode::NotEqual:
            holds = type == EAnimatorParameterType::Int ? static_cast<float>(_ints[p]) != condition.Threshold
                                                        : _floats[p] != condition.Threshold;
            break;
        }
        if (!holds)
        {
            return false;
        }
    }
    return true;
}

// Uses up the triggers named in the conditions, then switches. They are cleared before SwitchTo
// runs its callbacks, so a trigger that a behaviour sets on entering is kept for a later
// transition.
void CAnimator::BeginTransition(int layer, const SAnimatorTransition& transition)
{
    for (const auto& condition : transition.Conditions)
    {
        auto p = static_cast<std::size_t>(condition.Parameter);
        if (_graph->Parameters()[p].Type == EAnimatorParameterType::Trigger)
        {
            _bools[p] = false;
        }
    }
    SwitchTo(layer, transition.Destination, transition.Offset, transition.Duration);
}

// Takes at most one transition, the first that holds in authored order. Any-state transitions come
// before the state's own and can also interrupt a fade.
bool CAnimator::TryTransitions(int layer, float previous, float current)
{
    auto& runtime = _layers[static_cast<std::size_t>(layer)];
    const SAnimatorLayer& info = _graph->Layers()[static_cast<std::size_t>(layer)];
    for (const auto& transition : info.AnyState)
    {
        // During a fade both states count as self. Without this, an any-state transition on a bool
        // that stays true would start its destination over on each step.
        bool self =
            transition.Destination == runtime.Current.State || (runtime.InTransition && transition.Destination == runtime.Next.State);
        if (self && !transition.CanTransitionToSelf)
        {
            continue;
        }
        if (Holds(layer, transition, runtime.Current, previous, current))
        {
            BeginTransition(layer, transition);
            return true;
        }
    }
    // A state's own transitions wait until the fade is over.
    if (runtime.InTransition)
    {
        return false;
    }
    const SAnimatorState& state = StateOf(layer, runtime.Current.State);
    for (const auto& transition : state.Transitions)
    {
        if (Holds(layer, transition, runtime.Current, previous, current))
        {
            BeginTransition(layer, transition);
            return true;
        }
    }
    return false;
}

void CAnimator::AdvanceLayer(int layer, float seconds)
{
    auto& runtime = _layers[static_cast<std::size_t>(layer)];
    auto advance = [&](SPlayback& playback)
    {
        const SAnimatorState& state = StateOf(layer, playback.State);
        // A blend takes its looping from its first motion, the one with the lowest threshold.
        const CAnimationClip* clip = state.IsBlend() ? state.Blend.front().Clip.get() : state.Clip.get();
        // Seconds become a share of the state's length: 0.5 seconds at speed 1 in a state 2
        // seconds long is a step of 0.25.
        float step = seconds * StateSpeed(layer, playback.State) / StateLength(layer, playback.State);
        float next = playback.Normalized + step;
        // Without a looping clip, time stops at either end, 0 when played backwards. A looping
        // time is left unwrapped, because Holds counts loops by it.
        if (!(clip && clip->IsLooping()))
        {
            next = std::clamp(next, 0.0f, 1.0f);
        }
        return next;
    };

    float previous = runtime.Current.Normalized;
    float current = advance(runtime.Current);
    runtime.Current.Normalized = current;
    const float fade = TransitionWeight(layer);
    const unsigned switches = _switches[static_cast<std::size_t>(layer)];
    FireEvents(layer, runtime.Current, previous, current, runtime.InTransition ? 1.0f - fade : 1.0f);
    // An event handler may have played another state. The times worked out above then belong to a
    // playback that was replaced, so the rest of the step is dropped.
    if (_switches[static_cast<std::size_t>(layer)] != switches)
    {
        return;
    }
    if (runtime.InTransition)
    {
        float nextPrevious = runtime.Next.Normalized;
        float nextCurrent = advance(runtime.Next);
        runtime.Next.Normalized = nextCurrent;
        FireEvents(layer, runtime.Next, nextPrevious, nextCurrent, fade);
        if (_switches[static_cast<std::size_t>(layer)] != switches)
        {
            return;
        }
        // The absolute value lets a fade go forward when the animator runs backwards. At a _speed
        // of 0 the fade stands still.
        runtime.TransitionElapsed += std::abs(seconds * _speed);
        if (runtime.TransitionElapsed >= runtime.TransitionDuration)
        {
            runtime.InTransition = false;
            // The layer is already settled in its new state when the exit callbacks run, so the
            // finished playback is copied out first.
            SPlayback finished = runtime.Current;
            runtime.Current = runtime.Next;
            ++_switches[static_cast<std::size_t>(layer)];
            ExitState(layer, finished);
            // The incoming state is Current from here on, so its exit times must be tested against
            // the stretch it covered itself.
            previous = nextPrevious;
            current = nextCurrent;
        }
    }
    TryTransitions(layer, previous, current);
    // Runs after the transitions, so a state entered in this step gets its first update in the
    // same step.
    UpdateBehaviours(layer, runtime.Current);
    if (runtime.InTransition)
    {
        UpdateBehaviours(layer, runtime.Next);
    }
}

void CAnimator::Advance(float seconds)
{
    if (!_graph || !_bound)
    {
        return;
    }
    // Both comparisons are false only for NaN, which would otherwise spread into the playback
    // times. Negative time is let through.
    if (!(seconds >= 0) && !(seconds < 0))
    {
        seconds = 0;
    }
    _advancing = true;
    for (int layer = 0; layer < LayerCount(); ++layer)
    {
        AdvanceLayer(layer, seconds);
    }
    EvaluatePose();
    _advancing = false;
    // A graph that became pending during the step is put in place only here, because AdvanceLayer
    // holds references into the current graph and its layers. Both flags are cleared before
    // SetGraph is called.
    if (_hasPendingGraph)
    {
        _hasPendingGraph = false;
        SetGraph(std::move(_pendingGraph));
    }
}

} // namespace Platform
