// Where a tween's playhead goes and what it fires on the way: loops, yoyos, a sequence's children and callbacks,
// and the tween's end.

#include "platform/tween/TweenRunner.h"

#include "platform/core/Log.h"
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace Platform
{

namespace
{

/// Loops finished with their callbacks in one step; a longer jump of an endless tween skips the rest.
constexpr int MaxLoopsPerStep = 64;

} // namespace

// Runs a callback, logs what it throws, and tells whether the tween survived it. On false the
// caller must return without touching the core again. While it runs the stored function is empty,
// so a callback that sets off its own event again does not recurse.
bool CTweenRunner::Fire(Detail::STweenCore& core, std::function<void()>& callback)
{
    if (!callback)
    {
        return true;
    }
    const std::uint32_t generation = core.Generation;
    // Moved out while it runs, so that a callback that replaces itself does not destroy the running function.
    auto running = std::move(callback);
    callback = nullptr;
    try
    {
        running();
    }
    catch (...)
    {
        LogCurrentException("tween callback");
    }
    // Still empty means the callback did not set a successor, so the old one goes back for the
    // next time.
    if (!callback)
    {
        callback = std::move(running);
    }
    return core.Alive && core.Generation == generation;
}

// Moves the playhead to a position that counts the delay and all loops, finishing the loops passed
// on the way. A false result means the tween has ended, either by something it called or by
// completing as a root.
bool CTweenRunner::GotoFull(Detail::STweenCore& core, float position, bool fire)
{
    const std::uint32_t generation = core.Generation;
    auto alive = [&] { return core.Alive && core.Generation == generation; };
    const float full = core.FullDuration();
    position = std::clamp(position, 0.0f, full);
    const bool forward = position >= core.Position;
    core.Position = position;
    // Leaving the end clears the mark, so a nested tween can complete again on the sequence's next
    // loop.
    if (position < full || core.IsInfinite())
    {
        core.Complete = false;
    }

    if (position < core.Delay)
    {
        // Back inside the delay: a started tween shows its start again.
        core.Loop = 0;
        core.LoopOffset = 0;
        return !core.Started || ApplyLoop(core, 0, 0, false, true);
    }
    // The start value is read only once the delay is over, so it is whatever the value is by then.
    if (!core.Started)
    {
        core.Started = true;
        if (core.Plugin)
        {
            try
            {
                core.Plugin->Begin();
            }
            catch (...)
            {
                LogCurrentException("reading a tween's start value");
                Kill(core, false);
                return false;
            }
        }
    }

    const float elapsed = position - core.Delay;
    int loop = 0;
    float inLoop = 0;
    if (core.Duration > 0)
    {
        // With a delay of 0.5, a duration of 2 and three loops, position 5 gives 4.5 elapsed: loop
        // 2, 0.5 into it. Position 6.5 would give loop 3, which does not exist, so it is held at
        // the end of loop 2.
        loop = static_cast<int>(std::floor(elapsed / core.Duration));
        inLoop = elapsed - static_cast<float>(loop) * core.Duration;
        if (!core.IsInfinite() && loop >= core.Loops)
        {
            loop = core.Loops - 1;
            inLoop = core.Duration;
        }
    }
    else
    {
        // An instant tween is at its end as soon as it is reached.
        loop = core.IsInfinite() ? 0 : core.Loops - 1;
        inLoop = 0;
    }

    if (forward)
    {
        // A jump from loop 0 to loop 100 sets Loop to 36, and the last 64 loops are then finished
        // one by one.
        if (loop - core.Loop > MaxLoopsPerStep)
        {
            core.Loop = loop - MaxLoopsPerStep;
        }
        while (core.Loop < loop)
        {
            // Each loop passed is first shown at its end, so its step callback sees the final
            // value and a sequence does not skip children or callbacks in a long frame.
            if (!ApplyLoop(core, core.Loop, core.Duration, fire, false))
            {
                return false;
            }
            ++core.Loop;
            if (fire && !Fire(core, core.StepCallback))
            {
                return false;
            }
            // A restarting sequence has to send its children back before the next loop. A yoyo
            // plays them backwards from where they stand.
            if (core.IsSequence && core.LoopType != ELoopType::Yoyo && !GotoSequence(core, 0, false, true))
            {
                return false;
            }
        }
    }
    else
    {
        core.Loop = loop;
    }
    if (core.Duration <= 0 && !forward)
    {
        return ApplyLoop(core, 0, 0, false, true);
    }
    if (!ApplyLoop(core, loop, inLoop, fire, false))
    {
        return false;
    }
    // Once per move, after the value is written, however many loops were passed.
    if (fire && !Fire(core, core.UpdateCallback))
    {
        return false;
    }

    if (core.IsInfinite())
    {
        // Keeps the position small, so that an endless tween keeps its precision; the parity of loops stays.
        if (core.Loop >= 4 && core.Duration > 0)
        {
            // In loop 5 with a duration of 2 and no delay, 4 loops are dropped: position 11
            // becomes 3, Loop 1 and LoopOffset 4. Dropping an even number keeps the yoyo's
            // direction.
            int drop = core.Loop / 2 * 2;
            core.Loop -= drop;
            core.LoopOffset += drop;
            core.Position -= static_cast<float>(drop) * core.Duration;
        }
        return true;
    }
    // The Complete test makes the end happen once, even if a tween already there is moved to its
    // end again.
    if (position < full || core.Complete)
    {
        return true;
    }

    // Set before the callbacks, so that a call to Complete from one of them returns at once.
    core.Complete = true;
    if (!core.Nested)
    {
        core.Playing = false;
    }
    // The last loop's step callback. The loop above fires only for those before it: with three
    // loops, two there and the third here.
    if (fire && !Fire(core, core.StepCallback))
    {
        return false;
    }
    if (fire && !Fire(core, core.CompleteCallback))
    {
        return false;
    }
    // Waits end even when callbacks are held back. Each is taken off the list before it is told,
    // so the list stays valid whatever that call does to it.
    while (!core.Waiters.empty() && alive())
    {
        Detail::CTweenWaiter* waiter = core.Waiters.front();
        core.Waiters.erase(core.Waiters.begin());
        waiter->Finish(true);
    }
    if (!alive())
    {
        return false;
    }
    // A nested tween stays alive at its end, because its sequence may loop or play back over it.
    if (!core.Nested)
    {
        Finish(core, true);
        return false;
    }
    return true;
}

bool CTweenRunner::ApplyLoop(Detail::STweenCore& core, int loop, float position, bool fire, bool loopStart)
{
    const std::uint32_t generation = core.Generation;
    float local = position;
    if (core.LoopType == ELoopType::Yoyo && (loop + core.LoopOffset) % 2 == 1)
    {
        // Mirrored before easing, so the way back retraces the same curve. With a duration of 2,
        // half a second into loop 1 is read as 1.5, a fraction of 0.75.
        local = core.Duration - position;
    }
    // Without a duration there is nothing to divide by: the value is at its end once the delay has
    // passed, or at its start when a loop is being reset.
    float fraction = core.Duration > 0 ? local / core.Duration : (core.Position >= core.Delay && !loopStart ? 1.0f : 0.0f);
    float shaped = fraction;
    try
    {
        // If a custom ease throws, the unshaped fraction is used and the tween goes on.
        shaped = core.Shaped(fraction);
    }
    catch (...)
    {
        LogCurrentException("tween ease");
    }
    if (core.IsSequence)
    {
        return GotoSequence(core, shaped * core.Duration, fire, loopStart);
    }
    // Loops taken off the count are added back, so loop 2 with an offset of 4 still adds six whole
    // changes.
    int increments = core.LoopType == ELoopType::Incremental ? loop + core.LoopOffset : 0;
    try
    {
        core.Plugin->Apply(shaped, increments);
    }
    catch (...)
    {
        // A setter that fails would fail every frame: the tween ends instead.
        LogCurrentException("tween setter");
        if (core.Alive && core.Generation == generation)
        {
            Kill(core, false);
        }
        return false;
    }
    return core.Alive && core.Generation == generation;
}

// Lays the children and callbacks of a sequence out at a time within one loop, in one of three
// ways: back to the loop's start, forward, or backward. Children are looked up by generation, so
// one that was killed is skipped. The result tells only whether the sequence itself is still
// alive.
bool CTweenRunner::GotoSequence(Detail::STweenCore& core, float time, bool fire, bool loopStart)
{
    const std::uint32_t generation = core.Generation;
    auto alive = [&] { return core.Alive && core.Generation == generation; };
    const float previous = core.SequenceTime;
    core.SequenceTime = time;
    // Taken before the flag is cleared below, as the callback test at the end of a forward move
    // needs it.
    const bool fresh = core.FreshLoop || loopStart;
    if (loopStart)
    {
        // A loop starts again: children go back to their starts, the last first, without callbacks.
        for (std::size_t i = core.Children.size(); i-- > 0;)
        {
            const Detail::SSequenceChild child = core.Children[i];
            if (auto* found = Find(child.Slot, child.Generation); found && found->Started && found->Position != 0)
            {
                // A child that ends here is no reason to stop. Only the end of the sequence is.
                if (!GotoFull(*found, 0, false) && !alive())
                {
                    return false;
                }
            }
        }
        core.SequenceTime = 0;
        core.FreshLoop = true;
        return alive();
    }
    if (time >= previous)
    {
        core.FreshLoop = false;
        for (std::size_t i = 0; i < core.Children.size(); ++i)
        {
            const Detail::SSequenceChild child = core.Children[i];
            auto* found = Find(child.Slot, child.Generation);
            if (!found || time < child.Start)
            {
                continue;
            }
            // A child starting at 1 and lasting 2 stands at 1.5 when the time is 2.5, and is held
            // at 2 from time 3 on.
            float local = std::min(time - child.Start, found->FullDuration());
            // A child reached exactly at its start has a local time equal to its position of 0, so
            // Started is tested as well. One already held at its end is left alone.
            if (!found->Started || local != found->Position || (found->FullDuration() == 0 && !found->Complete))
            {
                GotoFull(*found, local, fire);
                if (!alive())
                {
                    return false;
                }
            }
        }
        if (fire)
        {
            // Callbacks run after the children have moved, so they see the values of the new time.
            for (std::size_t i = 0; i < core.Callbacks.size(); ++i)
            {
                float at = core.Callbacks[i].Time;
                // The previous time is left out and the new one included, so a callback at 1 fires
                // on the move from 0.8 to 1 and not again from 1 to 1.2. A fresh loop includes the
                // previous time, which lets a callback at 0 fire.
                if ((fresh ? at >= previous : at > previous) && at <= time && !Fire(core, core.Callbacks[i].Callback))
                {
                    return false;
                }
            }
        }
        return true;
    }
    // Backward goes from the last child to the first, so where two move the same value, the
    // earlier one writes last.
    for (std::size_t i = core.Children.size(); i-- > 0;)
    {
        const Detail::SSequenceChild child = core.Children[i];
        auto* found = Find(child.Slot, child.Generation);
        if (!found || !found->Started)
        {
            continue;
        }
        float local = std::clamp(time - child.Start, 0.0f, found->FullDuration());
        if (local != found->Position)
        {
            GotoFull(*found, local, fire);
            if (!alive())
            {
                return false;
            }
        }
    }
    if (fire)
    {
        // Played backwards (a yoyo loop), callbacks fire as they are passed.
        for (std::size_t i = core.Callbacks.size(); i-- > 0;)
        {
            float at = core.Callbacks[i].Time;
            // The mirror of the forward test: the new time is included, the previous one left out.
            // A callback at the turning point of a yoyo fired on the way there and does not fire
            // again on leaving it.
            if (at >= time && at < previous && !Fire(core, core.Callbacks[i].Callback))
            {
                return false;
            }
        }
    }
    return true;
}

void CTweenRunner::Finish(Detail::STweenCore& core, bool completed)
{
    // A second call must stop here, or the slot would go on the dead list twice and be handed to
    // two tweens.
    if (!core.Alive)
    {
        return;
    }
    core.Alive = false;
    core.Playing = false;
    // The generation is noted before it is raised, so a late wait holding the old handle can still
    // learn how the tween ended.
    core.EndedGeneration = core.Generation;
    core.EndedCompleted = completed;
    ++core.Generation;
    // Only listed for now. The core keeps its contents until Release, so callers further up can
    // still test whether it is alive.
    _dead.push_back(core.Slot);
    // Unhooked from the owners now, so a busy owner's list of clean-ups stays short.
    core.Owners.clear();
    for (const auto& child : core.Children)
    {
        if (auto* found = Find(child.Slot, child.Generation))
        {
            // Live children end with their sequence, before its own kill callback, and each
            // reports whether it had itself completed.
            Finish(*found, found->Complete);
        }
    }
    Fire(core, core.KillCallback);
    while (!core.Waiters.empty())
    {
        Detail::CTweenWaiter* waiter = core.Waiters.front();
        core.Waiters.erase(core.Waiters.begin());
        waiter->Finish(completed);
    }
}

} // namespace Platform
