#include "platform/ui/graphics/ShelfPacker.h"

#include <algorithm>

namespace Platform
{

std::optional<CShelfPacker::SPlace> CShelfPacker::Place(int width, int height)
{
    if (width > _size || height > _size)
    {
        return std::nullopt;
    }
    // The lowest shelf that fits wastes the least height.
    SShelf* best = nullptr;
    for (auto& shelf : _shelves)
    {
        if (shelf.Height >= height && shelf.Used + width <= _size && (!best || shelf.Height < best->Height))
        {
            best = &shelf;
        }
    }
    // A shelf much taller than the block would waste its height; open a new one while there is room.
    if (best && best->Height > height * 2 && _nextY + height <= _size)
    {
        best = nullptr;
    }
    if (!best)
    {
        if (_nextY + height > _size)
        {
            return std::nullopt;
        }
        _shelves.push_back({_nextY, height, 0});
        _nextY += height;
        best = &_shelves.back();
    }
    SPlace place{best->Used, best->Y};
    best->Used += width;
    return place;
}

int CShelfPacker::UsedWidth() const
{
    int width = 0;
    for (const auto& shelf : _shelves)
    {
        width = std::max(width, shelf.Used);
    }
    return width;
}

} // namespace Platform
