#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"

namespace Platform
{
class CCamera;
class CObject;
class CRectTransform;
} // namespace Platform

namespace Morvik
{

/// Something a tutorial arrow or hand points at. Screen positions are canvas units of the game's
/// screen-space canvas (1080 by 1920, from the bottom left), the space the tutorial views are laid out in.
class ITutorialGraphicsTarget
{
public:
    virtual ~ITutorialGraphicsTarget() = default;

    /// Where to point: x and y are the screen position. Asked anew each time, as the target may move.
    virtual Platform::vec3 GetScreenPosition() const = 0;
};

/// Where a tutorial highlight is centred and how large it is.
class ITutorialHighlightPoint
{
public:
    virtual ~ITutorialHighlightPoint() = default;

    virtual Platform::vec2 Point() const = 0;
    /// Width and height.
    virtual Platform::vec2 Size() const = 0;
};

/// Points at the centre of a UI rectangle.
class CTutorialRectTarget final : public ITutorialGraphicsTarget
{
public:
    explicit CTutorialRectTarget(Platform::CRectTransform& rect);
    Platform::vec3 GetScreenPosition() const override;
    Platform::CRectTransform& RectTransform() const;

private:
    Platform::CRef<Platform::CRectTransform> _rect;
};

/// Points at an object of the 3D world as a camera sees it, plus a world offset.
class CWorldTransformTutorialTarget final : public ITutorialGraphicsTarget
{
public:
    CWorldTransformTutorialTarget(Platform::CObject& target, Platform::CCamera& camera);
    CWorldTransformTutorialTarget(Platform::CObject& target, Platform::vec3 offset, Platform::CCamera& camera);
    Platform::vec3 GetScreenPosition() const override;

    /// The size of the game's screen-space canvas, which viewport points are scaled to.
    static constexpr Platform::vec2 CanvasSize{1080.0f, 1920.0f};

private:
    Platform::CRef<Platform::CObject> _target;
    Platform::vec3 _offset;
    Platform::CRef<Platform::CCamera> _camera;
};

/// Highlights a UI rectangle: centred on it and as large as it is.
class CRectTutorialHighlightPoint final : public ITutorialHighlightPoint
{
public:
    explicit CRectTutorialHighlightPoint(Platform::CRectTransform& rect);
    Platform::vec2 Point() const override;
    Platform::vec2 Size() const override;
    Platform::CRectTransform& RectTransform() const;

private:
    Platform::CRef<Platform::CRectTransform> _rect;
};

} // namespace Morvik
