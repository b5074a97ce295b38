/*
 * Plays a series by alternating a vibration with a cancellable pause, so cancelling ends the
 * series between pulses. Zero or negative repetitions vibrate nothing.
 */
#include "engine/services/Haptics.h"

namespace OrvaneEngine
{

using namespace Platform;

namespace HapticsDetail
{

CTask<> PauseScaled(float seconds)
{
    co_await Delay(seconds);
}

} // namespace HapticsDetail

CTask<> CHaptics::Haptics(EHapticsType type, int repetitions, float delay, CCancellationToken token)
{
    token.ThrowIfCancellationRequested();
    for (int i = 0; i < repetitions; ++i)
    {
        _service.Vibrate(type);
        auto pause = HapticsDetail::PauseScaled(delay);
        co_await pause.CancelledBy(token);
    }
}

} // namespace OrvaneEngine
