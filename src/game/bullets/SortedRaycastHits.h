#pragma once

#include "platform/physics/PhysicsWorld.h"

#include <vector>

namespace Morvik
{

/// The distance-ordered hits of the latest cast, as a view over the raycaster's reused buffer. The raycaster
/// returns the same instance from every cast, so a result is valid only until the next one: read it at once and
/// keep copies (impacts), never the object.
class CSortedRaycastHits final
{
public:
    explicit CSortedRaycastHits(std::vector<Platform::SRaycastHit>& buffer) : _sortedHits(&buffer) {}

    /// A shared list without hits.
    static const CSortedRaycastHits& Empty();

    /// The hit count of the latest cast (the buffer may hold older entries behind it).
    int Size() const { return _hitCount; }
    /// Position from the start; throws std::out_of_range past the count.
    const Platform::SRaycastHit& operator[](int index) const;
    /// Position counted back from the hit count: 1 is the farthest hit.
    const Platform::SRaycastHit& FromEnd(int index) const { return (*this)[_hitCount - index]; }

    const Platform::SRaycastHit* begin() const { return _sortedHits->data(); }
    const Platform::SRaycastHit* end() const { return _sortedHits->data() + _hitCount; }

    /// Sorts the first hitCount hits by distance and makes them the result. A hit moves before its predecessor only
    /// when strictly nearer, so equal distances keep the order the physics query gave.
    void UpdateSort(int hitCount);

    std::vector<Platform::SRaycastHit>& Buffer() const { return *_sortedHits; }

private:
    std::vector<Platform::SRaycastHit>* _sortedHits;
    int _hitCount = 0;
};

} // namespace Morvik
