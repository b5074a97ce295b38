#pragma once

#include <limits>

namespace Morvik
{

/// The room left in the map's tray column, from where its next icon would hang down to the column's floor (the top
/// of the map's dock). An icon takes its cell's height and the spacing under it, which its picture and labels hang
/// into. Icons are taken in the order they are asked for, and the first that does not fit closes the column, so a
/// later, smaller icon never jumps ahead of one that waits for room; only an icon that waits behind none (the last one
/// asked for, which would otherwise wait for good) still takes what room is left.
class CTrayColumnRoom final
{
public:
    /// A column without a floor, which takes any number of icons.
    explicit CTrayColumnRoom(float spacing) : CTrayColumnRoom(std::numeric_limits<float>::infinity(), spacing) {}
    CTrayColumnRoom(float room, float spacing) : _room(room), _spacing(spacing) {}

    /// Takes an icon's room when it fits and no icon before it was refused, or, for one that waits behind none, when
    /// it fits in what is left.
    bool TryTake(float cellHeight, bool waitsBehindNone = false)
    {
        const float needed = cellHeight + _spacing;
        if ((_closed && !waitsBehindNone) || needed > _room)
        {
            _closed = true;
            return false;
        }
        _room -= needed;
        return true;
    }

    float Left() const { return _room; }
    bool IsClosed() const { return _closed; }

private:
    float _room;
    float _spacing;
    bool _closed = false;
};

} // namespace Morvik
