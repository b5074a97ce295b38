/*
 * Tests whether a list entry overlaps, or lies wholly inside, the rectangle of the object that
 * holds this component. Construct must run first, as it finds the layout and that rectangle. Both
 * tests then read the corners of entry and viewport in world space on each call, so no bounds are
 * cached between calls.
 */
#include "engine/pooledview/PooledViewVisibilityChecker.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"

namespace OrvaneEngine
{

using namespace Platform;

void CPooledViewVisibilityChecker::Construct()
{
    _positionProvider = Object().GetComponentInChildren<IPooledViewPositionProvider>(true);
    if (!_positionProvider)
    {
        LogError("Missing IPooledViewPositionProvider in CPooledViewVisibilityChecker hierararchy ({})", Object().Name());
    }
    _rectTransform = &CRectTransform::Of(Object());
}

vec2 CPooledViewVisibilityChecker::MinBounds() const
{
    return _rectTransform->WorldCorners()[0];
}

vec2 CPooledViewVisibilityChecker::MaxBounds() const
{
    return _rectTransform->WorldCorners()[2];
}

// The comparisons are strict, so an entry that only touches an edge is hidden: with a viewport
// from y 0 to 100, a row with its top at 140 and its bottom at 100 fails 100 < 100.
bool CPooledViewVisibilityChecker::ShouldBeVisible(int index, const TPooledViewItems& items, vec3 offset)
{
    vec3 minV = _positionProvider->GetMinVertexWorldPosition(index, items) + offset;
    vec3 maxV = _positionProvider->GetMaxVertexWorldPosition(index, items) + offset;
    vec2 low = MinBounds();
    vec2 high = MaxBounds();
    // The min vertex is the top-left corner and the max vertex the bottom-right one.
    return maxV.x > low.x && minV.y > low.y && minV.x < high.x && maxV.y < high.y;
}

bool CPooledViewVisibilityChecker::ShouldBeFullyVisible(int index, const TPooledViewItems& items, vec3 offset)
{
    vec3 minV = _positionProvider->GetMinVertexWorldPosition(index, items) + offset;
    vec3 maxV = _positionProvider->GetMaxVertexWorldPosition(index, items) + offset;
    SRect viewport = SRect::FromMinMax(MinBounds(), MaxBounds());
    // Two opposite corners are enough, since an upright box lies inside an upright rectangle when
    // both of them do.
    return viewport.Contains(vec2(minV)) && viewport.Contains(vec2(maxV));
}

REGISTER_COMPONENT(CPooledViewVisibilityChecker);
REGISTER_COMPONENT(CPooledViewVisibilityCheckerPlaceholder);

} // namespace OrvaneEngine
