/*
 * Keeps every tween's state in a pool of cores addressed by slot and generation, and moves the
 * live ones forward once per Update. Allocate takes a free slot and lists it as a root, and Link
 * ties it to its owner. Update advances each root that was listed when the pass began, and ends
 * with Release, which prunes the root list and frees dead slots. Slots are freed nowhere else, so
 * a core that ends in the middle of a pass stays readable for the calls still working on it.
 */
#include "platform/tween/TweenRunner.h"

#include "platform/app/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <stdexcept>

namespace Platform
{

namespace
{

CTweenRunner* g_tweenRunner = nullptr;
// Serials start at 1, so a default handle, whose runner is 0, matches no runner.
std::uint64_t g_nextRunnerSerial = 1;

// Returns a slot to its defaults before reuse. Generation, EndedGeneration and EndedCompleted are
// left alone on purpose: the first keeps old handles from matching, the other two still answer
// waits that come after the tween ended.
void ResetCore(Detail::STweenCore& core)
{
    core.Alive = false;
    core.IsSequence = false;
    core.Nested = false;
    core.Playing = true;
    core.Started = false;
    core.Complete = false;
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
    // Thrown before the global is set, so the runner that already exists stays current.
    if (g_tweenRunner)
    {
        throw std::logic_error("a tween runner exists already");
    }
    g_tweenRunner = this;
}

CTweenRunner::CTweenRunner(CFrameLoop& loop) : CTweenRunner()
{
    CScheduler& scheduler = loop.Scheduler();
    // The deltas are read when the phase runs, not here. The scheduler is captured by reference,
    // so it must be alive whenever this work runs.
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
        // Marked dead and given a new generation before its waits end, so a clean-up that uses the
        // old handle no longer finds the tween.
        core.Alive = false;
        ++core.Generation;
        while (!core.Waiters.empty())
        {
            Detail::CTweenWaiter* waiter = core.Waiters.front();
            core.Waiters.erase(core.Waiters.begin());
            waiter->Finish(false);
        }
    }
    // Cleared last, so that clean-ups run by the loop above can still call Current().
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
    // A handle kept from an earlier runner carries another serial, so its slot is never looked up
    // in this one's pool.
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
        // With an empty pool and four tweens this pushes 0, 1, 2, 3. The reversal below makes it
        // 3, 2, 1, 0, so slot 0 is handed out first.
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
    // Null for a dead tween as well as for a slot that has since been given to another one.
    // Callers use this result as their test for a stale handle.
    return core.Alive && core.Generation == generation ? &core : nullptr;
}

std::optional<bool> CTweenRunner::EndedCompleted(std::uint32_t slot, std::uint32_t generation) const
{
    // Only the last tween to end in a slot is remembered. Once the next one in that slot ends, an
    // older generation gets no answer.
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
    // Cores are held by pointer, so this reference stays good when later tweens make the pool
    // grow.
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
                                 // The link holds numbers instead of pointers, so when it runs
                                 // after the runner or the tween has gone, the lookups fail and
                                 // nothing happens.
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
    // Negative and NaN durations fail the comparison and become 0, which makes an instant tween.
    core.Duration = duration > 0 ? duration : 0;
    return HandleOf(core);
}

CSequence CTweenRunner::CreateSequence(const CLifetimeOwner& owner)
{
    Detail::STweenCore& core = Allocate(owner);
    core.IsSequence = true;
    // Linear, so that the sequence's own time is not bent on top of its children's eases.
    core.Ease = EEase::Linear;
    return CSequence(_serial, core.Slot, core.Generation);
}

void CTweenRunner::Update(float scaledDelta, float unscaledDelta)
{
    // A callback that calls Update during the pass returns here. A nested pass would advance
    // tweens twice and free slots still in use.
    if (_updating)
    {
        return;
    }
    _updating = true;
    // Tweens made during the pass join the list and run from the next update.
    const std::size_t count = _roots.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        // Looked up by index on every turn, because a callback may add roots and move the list's
        // storage.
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
    // Roots are pruned before slots are freed. A dead slot left in the list would be listed again
    // when reused, and its new tween would advance twice per update.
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
    // Written as a negation so that NaN is caught along with negative deltas. Time therefore never
    // runs backwards from here.
    if (!(delta >= 0))
    {
        delta = 0;
    }
    GotoFull(core, core.Position + delta, true);
}

int CTweenRunner::KillTweensOf(const void* target, bool complete)
{
    int count = 0;
    // The size is read again on each turn, so tweens added by kill or complete callbacks are
    // examined too.
    for (std::size_t i = 0; i < _roots.size(); ++i)
    {
        Detail::STweenCore& core = *_cores[_roots[i]];
        // Nested tweens are passed over, since their sequence drives and ends them. A null target
        // matches the roots that have no target set.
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
