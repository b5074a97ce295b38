#pragma once

namespace Morvik
{

/// Re-expresses a position on one scale as the nearest step of another, for progress kept as a proportion when a
/// table changes its number of steps (missions of a chapter, upgrades of a weapon part).
class CPositionCalculator final
{
public:
    CPositionCalculator() = delete;

    /// The step of 0..newMax nearest to oldPosition / oldMax; a tie goes up and the end maps to the end.
    /// A scale of 0 steps on either side has no proportion: an empty old scale maps to 0, an empty new one to 0.
    static int GetNewPosition(int oldMax, int newMax, int oldPosition);
};

} // namespace Morvik
