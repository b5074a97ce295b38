/*
 * Turns UI rectangles and 3D objects into points on the tutorial canvas. No position is cached:
 * each request reads the rect, or the object and its camera, anew, so a moving target is followed.
 */
#include "game/messages/tutorial/TutorialTargets.h"

#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

namespace Morvik
{

CTutorialRectTarget::CTutorialRectTarget(Platform::CRectTransform& rect) : _rect(rect) {}

Platform::CRectTransform& CTutorialRectTarget::RectTransform() const
{
    return *_rect;
}

Platform::vec3 CTutorialRectTarget::GetScreenPosition() const
{
    // The world rectangle's centre goes out unconverted, which relies on UI world units being
    // canvas units.
    auto rect = _rect->WorldRect();
    return Platform::vec3(rect.Center(), 0.0f);
}

CWorldTransformTutorialTarget::CWorldTransformTutorialTarget(Platform::CObject& target, Platform::CCamera& camera)
    : CWorldTransformTutorialTarget(target, Platform::vec3(0.0f), camera)
{
}

CWorldTransformTutorialTarget::CWorldTransformTutorialTarget(Platform::CObject& target, Platform::vec3 offset, Platform::CCamera& camera)
    : _target(target), _offset(offset), _camera(camera)
{
}

Platform::vec3 CWorldTransformTutorialTarget::GetScreenPosition() const
{
    // The offset is added along the world axes before projection, so it does not turn with the
    // object.
    Platform::vec3 viewport = _camera->WorldToViewportPoint(_target->Transform().Position() + _offset);
    // Viewport x and y are fractions of the view: (0.5, 0.25) becomes (540, 480). z is passed on
    // unscaled, and points outside the view are not clamped.
    return {viewport.x * CanvasSize.x, viewport.y * CanvasSize.y, viewport.z};
}

CRectTutorialHighlightPoint::CRectTutorialHighlightPoint(Platform::CRectTransform& rect) : _rect(rect) {}

Platform::CRectTransform& CRectTutorialHighlightPoint::RectTransform() const
{
    return *_rect;
}

Platform::vec2 CRectTutorialHighlightPoint::Point() const
{
    return _rect->WorldRect().Center();
}

Platform::vec2 CRectTutorialHighlightPoint::Size() const
{
    return _rect->Size();
}

} // namespace Morvik
