/*
 * Turns the old position into a fraction, finds the interval of the new scale that holds it and
 * picks the nearer edge.
 */
#include "game/player/PositionCalculator.h"

namespace Morvik
{

int CPositionCalculator::GetNewPosition(int oldMax, int newMax, int oldPosition)
{
    // Empty scales would divide by zero; there is no proportion to keep.
    if (oldMax <= 0 || newMax <= 0)
    {
        return 0;
    }
    const float step = 1.0f / static_cast<float>(newMax);
    const float position = (1.0f / static_cast<float>(oldMax)) * static_cast<float>(oldPosition);
    for (int i = 0; i < newMax; ++i)
    {
        const float lower = static_cast<float>(i) * step;
        const float upper = static_cast<float>(i + 1) * step;
        if (lower <= position && position <= upper)
        {
            // From 3 of 10 to 4 steps: 0.3 lies between 0.25 and 0.5, nearer the lower edge, so
            // the result is 1.
            return position - lower < upper - position ? i : i + 1;
        }
    }
    // Reached by fractions outside the scale: past the end gives newMax, a negative one 0.
    return position >= static_cast<float>(newMax) * step ? newMax : 0;
}

} // namespace Morvik
