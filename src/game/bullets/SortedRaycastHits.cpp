/*
 * Keeps the hits of a cast in order of distance, working in place on a buffer owned elsewhere. The
 * hit count, not the buffer's size, marks where the valid entries end.
 */
#include "game/bullets/SortedRaycastHits.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Morvik
{

const CSortedRaycastHits& CSortedRaycastHits::Empty()
{
    // Declared before the list that points to it; being static, it lives as long as that list is
    // in use.
    static std::vector<Platform::SRaycastHit> none;
    static const CSortedRaycastHits empty(none);
    return empty;
}

const Platform::SRaycastHit& CSortedRaycastHits::operator[](int index) const
{
    // Measured against the hit count, so older entries behind it cannot be read. FromEnd(0) lands
    // on the count itself and throws.
    if (index < 0 || index >= _hitCount)
    {
        throw std::out_of_range("raycast hit " + std::to_string(index) + " of " + std::to_string(_hitCount));
    }
    return (*_sortedHits)[static_cast<std::size_t>(index)];
}

void CSortedRaycastHits::UpdateSort(int hitCount)
{
    auto& hits = *_sortedHits;
    // Tested before anything moves, so a refused count leaves the previous result intact.
    if (hitCount < 0 || static_cast<std::size_t>(hitCount) > hits.size())
    {
        throw std::out_of_range("sorting " + std::to_string(hitCount) + " raycast hits of a buffer of " + std::to_string(hits.size()));
    }
    // Insertion sort: distances 7, 3, 5 become 3, 7, 5 and then 3, 5, 7.
    for (int i = 1; i < hitCount; ++i)
    {
        for (int j = i; j > 0 && hits[static_cast<std::size_t>(j)].Distance < hits[static_cast<std::size_t>(j - 1)].Distance; --j)
        {
            std::swap(hits[static_cast<std::size_t>(j)], hits[static_cast<std::size_t>(j - 1)]);
        }
    }
    _hitCount = hitCount;
}

} // namespace Morvik
