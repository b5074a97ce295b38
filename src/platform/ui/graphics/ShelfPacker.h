#pragma once

#include <optional>
#include <vector>

namespace Platform
{

/// Places rectangles on a square page in rows ("shelves"): quick, and good enough for glyphs and icons of
/// similar heights. Coordinates count from the page's top left.
class CShelfPacker final
{
public:
    explicit CShelfPacker(int size) : _size(size) {}

    struct SPlace
    {
        int X = 0;
        int Y = 0;
    };
    /// A free spot for a block of that size, or nothing when the page is full.
    std::optional<SPlace> Place(int width, int height);
    int Size() const { return _size; }
    /// How far right and down the blocks placed so far reach: the part of the page that holds anything.
    int UsedWidth() const;
    int UsedHeight() const { return _nextY; }

private:
    struct SShelf
    {
        int Y;
        int Height;
        int Used;
    };
    int _size;
    int _nextY = 0;
    std::vector<SShelf> _shelves;
};

} // namespace Platform
