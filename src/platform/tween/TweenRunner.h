#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Platform
{

class CFrameLoop;

namespace Detail
{
struct STweenCore;
}

/// Owns and advances every tween of the process. It runs in the frame loop's Update phase on the scheduler's
/// clocks; tweens live in a pool that is reused, so a frame of running tweens allocates nothing. One runner exists
/// at a time; the tween functions find it as Current().
class CTweenRunner final : public CLifetimeOwner
{
public:
    /// A runner that nothing drives: tests and tools call Update.
    CTweenRunner();
    /// A runner advanced by the frame loop's Update phase with the scheduler's scaled and unscaled deltas.
    explicit CTweenRunner(CFrameLoop& loop);
    ~CTweenRunner();
    CTweenRunner(const CTweenRunner&) = delete;
    CTweenRunner& operator=(const CTweenRunner&) = delete;

    /// The runner of the main thread; throws when none exists.
    static CTweenRunner& Current();
    static bool HasCurrent();

    /// Makes room for this many tweens up front, so the pool does not grow while the game runs.
    void Reserve(std::size_t tweens);

    /// Advances every playing tween by its clock's delta.
    void Update(float scaledDelta, float unscaledDelta);

    /// A new tween of a value, owned by the owner; the runner takes the plugin.
    CTween Create(const CLifetimeOwner& owner, std::unique_ptr<Detail::ITweenPlugin> plugin, float duration);
    CSequence CreateSequence(const CLifetimeOwner& owner);

    /// Root tweens and sequences whose target is the key.
    int KillTweensOf(const void* target, bool complete = false);
    int CompleteTweensOf(const void* target);
    int KillTweensWithId(std::string_view id, bool complete = false);
    bool HasTweensOf(const void* target) const;
    /// Kills every tween, as a game reset does.
    int KillAll(bool complete = false);

    /// Tweens alive now (nested ones included).
    std::size_t ActiveCount() const;

    // The handle's side.
    Detail::STweenCore* Find(std::uint32_t slot, std::uint32_t generation) const;
    /// Whether a tween that has ended completed (true), was killed (false), or is not known any more.
    std::optional<bool> EndedCompleted(std::uint32_t slot, std::uint32_t generation) const;
    static CTweenRunner* FindRunner(std::uint64_t serial);

    void Play(Detail::STweenCore& core);
    void Pause(Detail::STweenCore& core);
    void Rewind(Detail::STweenCore& core, bool includeDelay);
    void Goto(Detail::STweenCore& core, float time, bool andPlay);
    void Complete(Detail::STweenCore& core);
    void Kill(Detail::STweenCore& core, bool complete);
    void Step(Detail::STweenCore& core, float seconds);
    void Link(Detail::STweenCore& core, const CLifetimeOwner& owner);
    bool AddToSequence(Detail::STweenCore& sequence, Detail::STweenCore& child, float start);
    void AddCallback(Detail::STweenCore& sequence, float time, std::function<void()> callback);

private:
    Detail::STweenCore& Allocate(const CLifetimeOwner& owner);
    void Advance(Detail::STweenCore& core, float delta);
    bool GotoFull(Detail::STweenCore& core, float position, bool fire);
    bool ApplyLoop(Detail::STweenCore& core, int loop, float position, bool fire, bool loopStart);
    bool GotoSequence(Detail::STweenCore& core, float time, bool fire, bool loopStart);
    void Finish(Detail::STweenCore& core, bool completed);
    bool Fire(Detail::STweenCore& core, std::function<void()>& callback);
    void Release();
    CTween HandleOf(const Detail::STweenCore& core) const;

    std::uint64_t _serial;
    std::vector<std::unique_ptr<Detail::STweenCore>> _cores;
    std::vector<std::uint32_t> _free;
    /// Root tweens in the order they were made; nested and dead ones leave it at the end of an update.
    std::vector<std::uint32_t> _roots;
    std::vector<std::uint32_t> _dead;
    bool _updating = false;
};

} // namespace Platform
