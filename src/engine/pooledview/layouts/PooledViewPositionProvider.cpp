/*
 * Supplies the layouts with the content's rectangle, found on first use and then remembered, and
 * with the step from local to world space.
 */
#include "engine/pooledview/layouts/PooledViewPositionProvider.h"

#include "platform/scene/Object.h"

namespace OrvaneEngine
{

using namespace Platform;

SRect CPooledViewPositionProvider::ContentRect()
{
    if (!_rectTransform.Get())
    {
        _rectTransform = &CRectTransform::Of(Object());
    }
    return _rectTransform->Rect();
}

vec3 CPooledViewPositionProvider::ToWorld(vec3 local) const
{
    return Object().Transform().TransformPoint(local);
}

} // namespace OrvaneEngine
