/*
 * Scales a bot prototype's final headshot range and maps a leaderboard position to the prototype
 * that covers it.
 */
#include "data/features/headshot/HeadshotManiaBotsConfig.h"

#include "platform/core/text/Format.h"
#include "engine/math/Math.h"

#include <stdexcept>

namespace ServerData
{

SRangeInt CFakeEventBotPrototype::GetMilestoneRange(float multiplier) const
{
    float min = static_cast<float>(_milestoneRange.Min()) * multiplier;
    float max = static_cast<float>(_milestoneRange.Max()) * multiplier;
    // Both ends round down: {5, 10} at 0.5 becomes 2.5 and 5.0, which gives 2 to 5.
    return SRangeInt(OrvaneEngine::CMath::FloorToInt(min), OrvaneEngine::CMath::FloorToInt(max));
}

const CFakeEventBotPrototype& CHeadshotManiaBotsConfig::GetBotPrototype(int position) const
{
    int total = 0;
    for (const auto& prototype : _prototypes)
    {
        total += prototype.BotsOfThisType();
        // total is the last position covered so far. With counts 1, 1, 1 and 5 it runs 1, 2, 3, 8,
        // so position 6 gives the fourth prototype.
        if (total >= position)
        {
            return prototype;
        }
    }
    throw std::out_of_range(Platform::Format("Position {0} is out of range. The maximum position is {1}.", position, total));
}

} // namespace ServerData
