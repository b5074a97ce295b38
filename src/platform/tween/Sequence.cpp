/*
 * Builds a sequence's timeline by resolving handles to live tween states and passing them to the
 * current runner with a start time. The sequence's state holds the two times that matter:
 * Duration, where the next append goes, and LastAppendStart, where a join goes. If a handle no
 * longer resolves, the call does nothing and still returns the sequence, so chains keep working.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenRunner.h"

namespace Platform
{

namespace
{

Detail::STweenCore* FindTweenCore(std::uint64_t runner, std::uint32_t slot, std::uint32_t generation)
{
    auto* found = CTweenRunner::FindRunner(runner);
    return found ? found->Find(slot, generation) : nullptr;
}

} // namespace

CSequence& CSequence::Append(const CTween& tween)
{
    auto* self = FindTweenCore(_runner, _slot, _generation);
    auto* child = FindTweenCore(tween._runner, tween._slot, tween._generation);
    if (self && child)
    {
        // Read before the call, which is given the sequence itself and may lengthen it.
        float start = self->Duration;
        if (CTweenRunner::Current().AddToSequence(*self, *child, start))
        {
            // Moves only when the tween was accepted, so a later Join lines up with the last tween
            // really appended.
            self->LastAppendStart = start;
        }
    }
    return *this;
}

CSequence& CSequence::Join(const CTween& tween)
{
    auto* self = FindTweenCore(_runner, _slot, _generation);
    auto* child = FindTweenCore(tween._runner, tween._slot, tween._generation);
    if (self && child)
    {
        // LastAppendStart stays as it is, so several joins in a row all start together.
        CTweenRunner::Current().AddToSequence(*self, *child, self->LastAppendStart);
    }
    return *this;
}

CSequence& CSequence::Insert(float time, const CTween& tween)
{
    auto* self = FindTweenCore(_runner, _slot, _generation);
    auto* child = FindTweenCore(tween._runner, tween._slot, tween._generation);
    if (self && child)
    {
        CTweenRunner::Current().AddToSequence(*self, *child, time);
    }
    return *this;
}

CSequence& CSequence::AppendInterval(float seconds)
{
    // A started sequence keeps its length, and zero, negative or NaN intervals are ignored. With
    // Duration 2, an interval of 0.5 makes the next append start at 2.5, while a join still uses
    // the earlier start.
    if (auto* self = FindTweenCore(_runner, _slot, _generation); self && !self->Started && seconds > 0)
    {
        self->Duration += seconds;
    }
    return *this;
}

CSequence& CSequence::AppendCallback(std::function<void()> callback)
{
    if (auto* self = FindTweenCore(_runner, _slot, _generation))
    {
        // Uses the end of the sequence as it is now; what is appended later does not move the
        // callback.
        CTweenRunner::Current().AddCallback(*self, self->Duration, std::move(callback));
    }
    return *this;
}

CSequence& CSequence::InsertCallback(float time, std::function<void()> callback)
{
    if (auto* self = FindTweenCore(_runner, _slot, _generation))
    {
        CTweenRunner::Current().AddCallback(*self, time, std::move(callback));
    }
    return *this;
}

} // namespace Platform
