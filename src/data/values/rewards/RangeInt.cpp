/*
 * Draws from an inclusive range with one generator that is created on first use and shared by the
 * ranges.
 */
#include "data/values/rewards/RangeInt.h"

#include "platform/core/RandomSource.h"

#include <limits>
#include <stdexcept>

namespace ServerData
{

int SRangeInt::GetRandomValue() const
{
    static Platform::CRandomSource random("RangeInt");
    if (_max == std::numeric_limits<int>::max())
    {
        throw std::out_of_range("SRangeInt: the upper end cannot be included");
    }
    // Next leaves out its upper bound, so the range 2 to 4 is drawn as Next(2, 5).
    return random.Next(_min, _max + 1);
}

} // namespace ServerData
