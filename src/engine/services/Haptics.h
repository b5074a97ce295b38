#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "engine/services/HapticsService.h"

namespace OrvaneEngine
{

/// Plays haptic pulses, once or as a series with pauses on the game clock.
class CHaptics final : public Platform::CLifetimeOwner
{
public:
    explicit CHaptics(IHapticsService& service) : _service(service) {}

    void Haptics(EHapticsType type) { _service.Vibrate(type); }
    /// Vibrates `repetitions` times, each followed by a pause of `delay` scaled seconds, the last one included.
    Platform::CTask<> Haptics(EHapticsType type, int repetitions, float delay, Platform::CCancellationToken token);

private:
    IHapticsService& _service;
};

} // namespace OrvaneEngine
