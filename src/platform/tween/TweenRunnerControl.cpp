// What a tween's handle asks of the runner: play, pause, rewind, go to, complete, kill and step by hand, and how
// a sequence is built.

#include "platform/tween/TweenRunner.h"

#include "platform/core/Log.h"
#include "platform/tween/TweenCore.h"

#include <algorithm>

namespace Platform
{

void CTweenRunner::Play(Detail::STweenCore& core)
{
    // A nested tween follows its sequence's time, so play and pause have no meaning for it.
    if (!core.Nested && !core.Complete)
    {
        core.Playing = true;
    }
}

void CTweenRunner::Pause(Detail::STweenCore& core)
{
    if (!core.Nested)
    {
        core.Playing = false;
    }
}

void CTweenRunner::Rewind(Detail::STweenCore& core, bool includeDelay)
{
    if (core.Nested)
    {
        return;
    }
    // Writing values runs setters, and those may end this tween. The generation remembered here
    // shows afterwards whether the core still holds the same one.
    const std::uint32_t generation = core.Generation;
    // Before the start no start value has been read, so there is nothing to put back and only the
    // counters below change.
    if (core.Started)
    {
        if (core.IsSequence)
        {
            if (!GotoSequence(core, 0, false, true))
            {
                return;
            }
        }
        else
        {
            core.Position = 0;
            if (!ApplyLoop(core, 0, 0, false, true))
            {
                return;
            }
        }
    }
    if (!core.Alive || core.Generation != generation)
    {
        return;
    }
    // With a delay of 0.5, false leaves the position at 0.5, so the next Play moves the value at
    // once, while true waits the half second again. Started is kept, so the start value is not
    // read a second time.
    core.Position = includeDelay ? 0 : core.Delay;
    core.Loop = 0;
    core.LoopOffset = 0;
    core.Complete = false;
    core.FreshLoop = true;
    core.Playing = false;
}

void CTweenRunner::Goto(Detail::STweenCore& core, float time, bool andPlay)
{
    if (core.Nested)
    {
        return;
    }
    // The time leaves the delay out, so the delay comes off the full length. With a delay of 1 and
    // three loops of 2 seconds the full length is 7, and any time from 6 on completes the tween.
    if (!core.IsInfinite() && time >= core.FullDuration() - core.Delay)
    {
        Complete(core);
        return;
    }
    // From the start forward, so that sequences lay their children down in order.
    const std::uint32_t generation = core.Generation;
    if (core.IsSequence && core.Started && !GotoSequence(core, 0, false, true))
    {
        return;
    }
    if (!core.Alive || core.Generation != generation)
    {
        return;
    }
    // Put at the end of the delay in loop 0, so that GotoFull sees a forward move and walks the
    // loops from the first one.
    core.Position = core.Delay;
    core.Loop = 0;
    core.LoopOffset = 0;
    if (!GotoFull(core, core.Delay + std::max(0.0f, time), false))
    {
        return;
    }
    // Reached only when the tween survived the move. A false result from GotoFull means the core
    // must not be touched.
    core.Playing = andPlay;
}

void CTweenRunner::Complete(Detail::STweenCore& core)
{
    if (core.Nested || core.Complete)
    {
        return;
    }
    // The loop count is made finite so that GotoFull can reach an end. In loop 1 with a delay of
    // 0.5 and a duration of 2, Loops becomes 2 and the end is at 4.5.
    if (core.IsInfinite())
    {
        // An endless tween ends the loop it is in.
        core.Loops = core.Loop + 1;
        core.Loop = std::max(0, core.Loop);
        core.Position = std::min(core.Position, core.FullDuration());
    }
    GotoFull(core, core.FullDuration(), true);
}

void CTweenRunner::Kill(Detail::STweenCore& core, bool complete)
{
    if (!core.Alive)
    {
        return;
    }
    const std::uint32_t generation = core.Generation;
    if (complete && !core.Complete)
    {
        Complete(core);
        // Completing a root normally ends it, and its slot could even hold another tween after the
        // callbacks. Going on to Finish is right only if this same tween is still alive, as a
        // nested one is, because Complete ignores it.
        if (!core.Alive || core.Generation != generation)
        {
            return;
        }
    }
    Finish(core, core.Complete);
}

void CTweenRunner::Step(Detail::STweenCore& core, float seconds)
{
    if (!core.Nested && core.Playing && !core.Complete)
    {
        Advance(core, seconds * core.TimeScale);
    }
}

bool CTweenRunner::AddToSequence(Detail::STweenCore& sequence, Detail::STweenCore& child, float start)
{
    // The sequence must not have started because joining can change its Duration, which its loop
    // arithmetic relies on.
    if (&sequence == &child || child.Nested || child.Started || sequence.Started || !sequence.IsSequence)
    {
        LogWarning("a tween can join a sequence only once, before either has started");
        return false;
    }
    // An infinite length would make the sequence's own duration infinite.
    if (child.IsInfinite())
    {
        LogWarning("an endless tween cannot be part of a sequence; it runs one loop");
        child.Loops = 1;
    }
    child.Nested = true;
    child.Playing = true;
    start = std::max(0.0f, start);
    Detail::SSequenceChild entry{start, child.Slot, child.Generation};
    // The upper bound puts equal starts in the order they were added, so of two children starting
    // at 1 the later one is also applied later when playing forward.
    auto at = std::upper_bound(sequence.Children.begin(), sequence.Children.end(), start,
                               [](float time, const Detail::SSequenceChild& other) { return time < other.Start; });
    sequence.Children.insert(at, entry);
    // The child's length, delay and loops included, is read once, here. A 2 second sequence given
    // a 1 second child at 1.5 grows to 2.5.
    sequence.Duration = std::max(sequence.Duration, start + child.FullDuration());
    return true;
}

void CTweenRunner::AddCallback(Detail::STweenCore& sequence, float time, std::function<void()> callback)
{
    if (sequence.Started || !sequence.IsSequence)
    {
        LogWarning("callbacks join a sequence before it starts");
        return;
    }
    time = std::max(0.0f, time);
    auto at = std::upper_bound(sequence.Callbacks.begin(), sequence.Callbacks.end(), time,
                               [](float t, const Detail::SSequenceCallback& other) { return t < other.Time; });
    sequence.Callbacks.insert(at, Detail::SSequenceCallback{time, std::move(callback)});
    // A callback past the last child lengthens the sequence, since time never goes beyond Duration
    // and the callback would not be reached.
    sequence.Duration = std::max(sequence.Duration, time);
}

} // namespace Platform
