#pragma once

namespace ServerData
{

/// An integer range of a balance table, both ends included.
class SRangeInt final
{
public:
    SRangeInt(int min, int max) : _min(min), _max(max) {}

    int Min() const { return _min; }
    int Max() const { return _max; }

    /// A uniform draw with Min <= result <= Max from the ranges' shared generator. Throws std::out_of_range
    /// when Min lies above Max + 1, or when Max is the largest int (the inclusive end cannot be drawn to).
    int GetRandomValue() const;

private:
    int _min;
    int _max;
};

} // namespace ServerData
