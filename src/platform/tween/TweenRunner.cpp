#include "platform/tween/TweenRunner.h"

#include "platform/app/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Platform
{

namespace
{

CTweenRunner* g_tweenRunner = nullptr;
std::uint64_t g_nextRunnerSerial = 1;

/// Loops finished with their callbacks in one step; a longer jump of an endless tween skips the rest.
constexpr int MaxLoopsPerStep = 64;

void ResetCore(Detail::STweenCore& core)
{
    core.Alive = false;
    core.IsSequence = false;
    core.Nested = false;
    core.Playing = true;
    core.Started = false;
    core.Complete = false;
    core.AutoKill = true;
    core.Relative = false;
    core.FreshLoop = true;
    core.Clock = ETweenClock::Scaled;
    core.Delay = 0;
    core.Duration = 0;
    core.TimeScale = 1;
    core.Loops = 1;
    core.LoopType = ELoopType::Restart;
    core.Position = 0;
    core.Loop = 0;
    core.LoopOffset = 0;
    core.Ease = DefaultEase;
    core.Shape = {};
    core.CustomEase = nullptr;
    core.Plugin.reset();
    core.Children.clear();
    core.Callbacks.clear();
    core.LastAppendStart = 0;
    core.SequenceTime = 0;
    core.Target = nullptr;
    core.Id.clear();
    core.StartCallback = nullptr;
    core.UpdateCallback = nullptr;
    core.StepCallback = nullptr;
    core.CompleteCallback = nullptr;
    core.KillCallback = nullptr;
    core.Owners.clear();
    core.Waiters.clear();
}

} // namespace

CTweenRunner::CTweenRunner() : _serial(g_nextRunnerSerial++)
{
    if (g_tweenRunner)
    {
        throw std::logic_error("a tween runner exists already");
    }
    g_tweenRunner = this;
}

CTweenRunner::CTweenRunner(CFrameLoop& loop) : CTweenRunner()
{
    CScheduler& scheduler = loop.Scheduler();
    loop.AddPhaseWork(EFramePhase::Update, *this, [this, &scheduler] { Update(scheduler.DeltaTime(), scheduler.UnscaledDeltaTime()); });
}

CTweenRunner::~CTweenRunner()
{
    Lifetime().End();
    // Tasks still waiting for a tween end with cancellation, so their clean-up runs. Callbacks are not called:
    // whatever they would touch may be gone already. The size is read again each time, as a clean-up may make tweens.
    for (std::size_t i = 0; i < _cores.size(); ++i)
    {
        Detail::STweenCore& core = *_cores[i];
        if (!core.Alive)
        {
            continue;
        }
        core.Alive = false;
        ++core.Generation;
        while (!core.Waiters.empty())
        {
            Detail::CTweenWaiter* waiter = core.Waiters.front();
            core.Waiters.erase(core.Waiters.begin());
            waiter->Finish(false);
        }
    }
    g_tweenRunner = nullptr;
}

CTweenRunner& CTweenRunner::Current()
{
    if (!g_tweenRunner)
    {
        throw std::logic_error("no tween runner exists");
    }
    return *g_tweenRunner;
}

bool CTweenRunner::HasCurrent()
{
    return g_tweenRunner != nullptr;
}

CTweenRunner* CTweenRunner::FindRunner(std::uint64_t serial)
{
    return g_tweenRunner && g_tweenRunner->_serial == serial ? g_tweenRunner : nullptr;
}

void CTweenRunner::Reserve(std::size_t tweens)
{
    _roots.reserve(tweens);
    _dead.reserve(tweens);
    _free.reserve(tweens);
    while (_cores.size() < tweens)
    {
        auto core = std::make_unique<Detail::STweenCore>();
        core->Slot = static_cast<std::uint32_t>(_cores.size());
        core->Owners.reserve(2);
        _free.push_back(core->Slot);
        _cores.push_back(std::move(core));
    }
    // Slots are handed out from the back; give the low ones first.
    std::reverse(_free.begin(), _free.end());
}

Detail::STweenCore* CTweenRunner::Find(std::uint32_t slot, std::uint32_t generation) const
{
    if (slot >= _cores.size())
    {
        return nullptr;
    }
    Detail::STweenCore& core = *_cores[slot];
    return core.Alive && core.Generation == generation ? &core : nullptr;
}

std::optional<bool> CTweenRunner::EndedCompleted(std::uint32_t slot, std::uint32_t generation) const
{
    if (slot < _cores.size() && _cores[slot]->EndedGeneration == generation)
    {
        return _cores[slot]->EndedCompleted;
    }
    return std::nullopt;
}

CTween CTweenRunner::HandleOf(const Detail::STweenCore& core) const
{
    return CTween(_serial, core.Slot, core.Generation);
}

Detail::STweenCore& CTweenRunner::Allocate(const CLifetimeOwner& owner)
{
    std::uint32_t slot = 0;
    if (!_free.empty())
    {
        slot = _free.back();
        _free.pop_back();
    }
    else
    {
        slot = static_cast<std::uint32_t>(_cores.size());
        auto core = std::make_unique<Detail::STweenCore>();
        core->Slot = slot;
        _cores.push_back(std::move(core));
    }
    Detail::STweenCore& core = *_cores[slot];
    core.Alive = true;
    _roots.push_back(slot);
    Link(core, owner);
    return core;
}

void CTweenRunner::Link(Detail::STweenCore& core, const CLifetimeOwner& owner)
{
    // An owner that has ended already ends the tween at once.
    core.Owners.emplace_back(owner.Lifetime(),
                             [serial = _serial, slot = core.Slot, generation = core.Generation]
                             {
                                 if (auto* runner = FindRunner(serial))
                                 {
                                     if (auto* found = runner->Find(slot, generation))
                                     {
                                         runner->Kill(*found, false);
                                     }
                                 }
                             });
}

CTween CTweenRunner::Create(const CLifetimeOwner& owner, std::unique_ptr<Detail::ITweenPlugin> plugin, float duration)
{
    Detail::STweenCore& core = Allocate(owner);
    core.Plugin = std::move(plugin);
    core.Duration = duration > 0 ? duration : 0;
    return HandleOf(core);
}

CSequence CTweenRunner::CreateSequence(const CLifetimeOwner& owner)
{
    Detail::STweenCore& core = Allocate(owner);
    core.IsSequence = true;
    core.Ease = EEase::Linear;
    return CSequence(_serial, core.Slot, core.Generation);
}

void CTweenRunner::Update(float scaledDelta, float unscaledDelta)
{
    if (_updating)
    {
        return;
    }
    _updating = true;
    // Tweens made during the pass join the list and run from the next update.
    const std::size_t count = _roots.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Detail::STweenCore& core = *_cores[_roots[i]];
        if (!core.Alive || core.Nested || !core.Playing || core.Complete || core.Clock == ETweenClock::Manual)
        {
            continue;
        }
        float delta = core.Clock == ETweenClock::Unscaled ? unscaledDelta : scaledDelta;
        Advance(core, delta * core.TimeScale);
    }
    _updating = false;
    Release();
}

void CTweenRunner::Release()
{
    std::erase_if(_roots,
                  [this](std::uint32_t slot)
                  {
                      const auto& core = *_cores[slot];
                      return !core.Alive || core.Nested;
                  });
    for (std::uint32_t slot : _dead)
    {
        ResetCore(*_cores[slot]);
        _free.push_back(slot);
    }
    _dead.clear();
}

void CTweenRunner::Advance(Detail::STweenCore& core, float delta)
{
    if (!(delta >= 0))
    {
        delta = 0;
    }
    GotoFull(core, core.Position + delta, true);
}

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
    if (!callback)
    {
        callback = std::move(running);
    }
    return core.Alive && core.Generation == generation;
}

bool CTweenRunner::GotoFull(Detail::STweenCore& core, float position, bool fire)
{
    const std::uint32_t generation = core.Generation;
    auto alive = [&] { return core.Alive && core.Generation == generation; };
    const float full = core.FullDuration();
    position = std::clamp(position, 0.0f, full);
    const bool forward = position >= core.Position;
    core.Position = position;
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
        if (fire && !Fire(core, core.StartCallback))
        {
            return false;
        }
    }

    const float elapsed = position - core.Delay;
    int loop = 0;
    float inLoop = 0;
    if (core.Duration > 0)
    {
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
        if (loop - core.Loop > MaxLoopsPerStep)
        {
            core.Loop = loop - MaxLoopsPerStep;
        }
        while (core.Loop < loop)
        {
            if (!ApplyLoop(core, core.Loop, core.Duration, fire, false))
            {
                return false;
            }
            ++core.Loop;
            if (fire && !Fire(core, core.StepCallback))
            {
                return false;
            }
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
    if (fire && !Fire(core, core.UpdateCallback))
    {
        return false;
    }

    if (core.IsInfinite())
    {
        // Keeps the position small, so that an endless tween keeps its precision; the parity of loops stays.
        if (core.Loop >= 4 && core.Duration > 0)
        {
            int drop = core.Loop / 2 * 2;
            core.Loop -= drop;
            core.LoopOffset += drop;
            core.Position -= static_cast<float>(drop) * core.Duration;
        }
        return true;
    }
    if (position < full || core.Complete)
    {
        return true;
    }

    core.Complete = true;
    if (!core.Nested)
    {
        core.Playing = false;
    }
    if (fire && !Fire(core, core.StepCallback))
    {
        return false;
    }
    if (fire && !Fire(core, core.CompleteCallback))
    {
        return false;
    }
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
    if (core.AutoKill && !core.Nested)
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
        local = core.Duration - position;
    }
    float fraction = core.Duration > 0 ? local / core.Duration : (core.Position >= core.Delay && !loopStart ? 1.0f : 0.0f);
    float shaped = fraction;
    try
    {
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

bool CTweenRunner::GotoSequence(Detail::STweenCore& core, float time, bool fire, bool loopStart)
{
    const std::uint32_t generation = core.Generation;
    auto alive = [&] { return core.Alive && core.Generation == generation; };
    const float previous = core.SequenceTime;
    core.SequenceTime = time;
    const bool fresh = core.FreshLoop || loopStart;
    if (loopStart)
    {
        // A loop starts again: children go back to their starts, the last first, without callbacks.
        for (std::size_t i = core.Children.size(); i-- > 0;)
        {
            const Detail::SSequenceChild child = core.Children[i];
            if (auto* found = Find(child.Slot, child.Generation); found && found->Started && found->Position != 0)
            {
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
            float local = std::min(time - child.Start, found->FullDuration());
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
            for (std::size_t i = 0; i < core.Callbacks.size(); ++i)
            {
                float at = core.Callbacks[i].Time;
                if ((fresh ? at >= previous : at > previous) && at <= time && !Fire(core, core.Callbacks[i].Callback))
                {
                    return false;
                }
            }
        }
        return true;
    }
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
    if (!core.Alive)
    {
        return;
    }
    core.Alive = false;
    core.Playing = false;
    core.EndedGeneration = core.Generation;
    core.EndedCompleted = completed;
    ++core.Generation;
    _dead.push_back(core.Slot);
    // Unhooked from the owners now, so a busy owner's list of clean-ups stays short.
    core.Owners.clear();
    for (const auto& child : core.Children)
    {
        if (auto* found = Find(child.Slot, child.Generation))
        {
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

void CTweenRunner::Play(Detail::STweenCore& core)
{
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
    const std::uint32_t generation = core.Generation;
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
    core.Position = core.Delay;
    core.Loop = 0;
    core.LoopOffset = 0;
    if (!GotoFull(core, core.Delay + std::max(0.0f, time), false))
    {
        return;
    }
    core.Playing = andPlay;
}

void CTweenRunner::Complete(Detail::STweenCore& core)
{
    if (core.Nested || core.Complete)
    {
        return;
    }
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
    if (&sequence == &child || child.Nested || child.Started || sequence.Started || !sequence.IsSequence)
    {
        LogWarning("a tween can join a sequence only once, before either has started");
        return false;
    }
    if (child.IsInfinite())
    {
        LogWarning("an endless tween cannot be part of a sequence; it runs one loop");
        child.Loops = 1;
    }
    child.Nested = true;
    child.Playing = true;
    start = std::max(0.0f, start);
    Detail::SSequenceChild entry{start, child.Slot, child.Generation};
    auto at = std::upper_bound(sequence.Children.begin(), sequence.Children.end(), start,
                               [](float time, const Detail::SSequenceChild& other) { return time < other.Start; });
    sequence.Children.insert(at, entry);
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
    sequence.Duration = std::max(sequence.Duration, time);
}

void CTweenRunner::Shift(Detail::STweenCore& sequence, float seconds)
{
    for (auto& child : sequence.Children)
    {
        child.Start += seconds;
    }
    for (auto& callback : sequence.Callbacks)
    {
        callback.Time += seconds;
    }
    sequence.LastAppendStart += seconds;
    sequence.Duration += seconds;
}

int CTweenRunner::KillTweensOf(const void* target, bool complete)
{
    int count = 0;
    for (std::size_t i = 0; i < _roots.size(); ++i)
    {
        Detail::STweenCore& core = *_cores[_roots[i]];
        if (core.Alive && !core.Nested && core.Target == target)
        {
            Kill(core, complete);
            ++count;
        }
    }
    return count;
}

int CTweenRunner::CompleteTweensOf(const void* target)
{
    int count = 0;
    for (std::size_t i = 0; i < _roots.size(); ++i)
    {
        Detail::STweenCore& core = *_cores[_roots[i]];
        if (core.Alive && !core.Nested && core.Target == target && !core.Complete)
        {
            Complete(core);
            ++count;
        }
    }
    return count;
}

int CTweenRunner::KillTweensWithId(std::string_view id, bool complete)
{
    int count = 0;
    for (std::size_t i = 0; i < _roots.size(); ++i)
    {
        Detail::STweenCore& core = *_cores[_roots[i]];
        if (core.Alive && !core.Nested && core.Id == id)
        {
            Kill(core, complete);
            ++count;
        }
    }
    return count;
}

bool CTweenRunner::HasTweensOf(const void* target) const
{
    return std::any_of(_roots.begin(), _roots.end(),
                       [&](std::uint32_t slot)
                       {
                           const auto& core = *_cores[slot];
                           return core.Alive && !core.Nested && core.Target == target;
                       });
}

int CTweenRunner::KillAll(bool complete)
{
    int count = 0;
    for (std::size_t i = 0; i < _roots.size(); ++i)
    {
        Detail::STweenCore& core = *_cores[_roots[i]];
        if (core.Alive && !core.Nested)
        {
            Kill(core, complete);
            ++count;
        }
    }
    return count;
}

std::size_t CTweenRunner::ActiveCount() const
{
    return static_cast<std::size_t>(std::count_if(_cores.begin(), _cores.end(), [](const auto& core) { return core->Alive; }));
}

} // namespace Platform
