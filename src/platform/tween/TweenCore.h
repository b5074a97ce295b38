#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Detail
{

/// A tween placed on a sequence's timeline.
struct SSequenceChild
{
    float Start = 0;
    std::uint32_t Slot = 0;
    std::uint32_t Generation = 0;
};

struct SSequenceCallback
{
    float Time = 0;
    std::function<void()> Callback;
};

/// The state of one tween or sequence in the runner's pool. Slots are reused; the generation tells a handle
/// whether the slot still holds its tween.
struct STweenCore
{
    std::uint32_t Slot = 0;
    std::uint32_t Generation = 1;
    bool Alive = false;
    bool IsSequence = false;
    bool Nested = false;
    bool Playing = true;
    bool Started = false;
    bool Complete = false;
    bool Relative = false;
    /// A sequence's timeline stands at a loop's start: callbacks at that time have yet to fire.
    bool FreshLoop = true;

    ETweenClock Clock = ETweenClock::Scaled;
    float Delay = 0;
    float Duration = 0;
    float TimeScale = 1;
    int Loops = 1;
    ELoopType LoopType = ELoopType::Restart;
    /// Seconds since the start, the delay included.
    float Position = 0;
    /// The loop the position is in, and loops taken off an endless tween's count to keep its position small.
    int Loop = 0;
    int LoopOffset = 0;

    EEase Ease = DefaultEase;
    SEaseShape Shape;
    CEaseFunction CustomEase;

    std::unique_ptr<ITweenPlugin> Plugin;
    std::vector<SSequenceChild> Children;
    std::vector<SSequenceCallback> Callbacks;
    float LastAppendStart = 0;
    /// The sequence time last applied to the children.
    float SequenceTime = 0;

    const void* Target = nullptr;
    std::string Id;
    std::function<void()> UpdateCallback;
    std::function<void()> StepCallback;
    std::function<void()> CompleteCallback;
    std::function<void()> KillCallback;
    std::vector<CLifetimeLink> Owners;
    std::vector<CTweenWaiter*> Waiters;

    /// How the last tween in this slot ended, for waits that come late.
    std::uint32_t EndedGeneration = 0;
    bool EndedCompleted = false;

    bool IsInfinite() const { return Loops < 0; }
    float FullDuration() const
    {
        return IsInfinite() ? std::numeric_limits<float>::infinity() : Delay + Duration * static_cast<float>(Loops);
    }
    float Shaped(float t) const { return CustomEase ? CustomEase(t) : Platform::Ease(Ease, t, Shape); }
};

} // namespace Platform::Detail
