#include "game/ui/tweens/TweenPhase.h"

#include "platform/core/Scheduler.h"

#include <cmath>

namespace Morvik
{

float TweenPhaseNow(float cycle)
{
    if (cycle <= 0)
    {
        return 0;
    }
    return std::fmod(static_cast<float>(Platform::CScheduler::Current().Time()), cycle);
}

} // namespace Morvik
