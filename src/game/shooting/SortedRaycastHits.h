#pragma once

#include "platform/physics/PhysicsWorld.h"

#include <span>
#include <vector>

namespace Morvik
{

/// A view of the raycaster's shared hit buffer after a query: its first hits, nearest first. The next query
/// overwrites the buffer, so read the hits at once.
class CSortedRaycastHits final
{
public:
    CSortedRaycastHits() = default;
    explicit CSortedRaycastHits(std::vector<Platform::SRaycastHit>& sortedHits) : _sortedHits(&sortedHits) {}

    /// A shared view of no hits.
    static const CSortedRaycastHits& Empty();

    /// Sorts the first hits by distance, keeping the physics engine's order among equal distances, and makes them the view.
    void UpdateSort(int hitCount);

    int Size() const { return _hitCount; }
    /// A hit by index; a negative index counts back from the last hit of this query (-1 is the farthest).
    const Platform::SRaycastHit& operator[](int index) const;

    std::span<const Platform::SRaycastHit> Hits() const;
    auto begin() const { return Hits().begin(); }
    auto end() const { return Hits().end(); }

private:
    std::vector<Platform::SRaycastHit>* _sortedHits = nullptr;
    int _hitCount = 0;
};

} // namespace Morvik
