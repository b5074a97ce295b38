#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Signal.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Platform
{

class CRenderTarget;

/// What a camera does to its picture before it draws.
enum class ECameraClear
{
    /// Clears depth and draws the environment's graded sky behind everything.
    Sky,
    /// Clears to the camera's colour.
    Color,
    /// Keeps the picture and clears depth: a camera drawn over another, such as the rifle over the world.
    Depth,
    /// Keeps both.
    Nothing,
};
ENUM_NAMES(ECameraClear, Sky, Color, Depth, Nothing)

/// A perspective view into the scenes, looking along its object's forward (+Z). Cameras are drawn in order of
/// depth, lowest first, each drawing the layers in its mask into its viewport of the screen or of its own target.
/// The rifle has a camera of its own: a higher depth, Depth clearing, its own field of view and only its layer.
class CCamera final : public CComponent
{
public:
    ~CCamera() override;

    /// Raised just before any camera draws, with that camera: what must face or follow the drawing camera (a
    /// billboard) moves here.
    static CSignal<CCamera&>& BeforeRender();

    /// Vertical field of view in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClip() const { return _near; }
    float FarClip() const { return _far; }
    void SetClipPlanes(float nearClip, float farClip);
    std::uint32_t LayerMask() const { return _layerMask; }
    void SetLayerMask(std::uint32_t mask) { _layerMask = mask; }
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (_layerMask & (1u << layer)) != 0; }
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    ECameraClear Clear() const { return _clear; }
    void SetClear(ECameraClear clear) { _clear = clear; }
    vec4 ClearColor() const { return _clearColor; }
    void SetClearColor(vec4 color) { _clearColor = color; }
    /// The part of the picture it draws: x, y, width, height as fractions, from the bottom left.
    vec4 Viewport() const { return _viewport; }
    void SetViewport(vec4 viewport) { _viewport = viewport; }
    /// The part of the picture that is seen, in the viewport's units, when something opaque covers the rest (the
    /// scope's mask): only that part is drawn, and the rest is cleared to black. The view's projection stays the
    /// viewport's. Unset, the whole viewport is drawn.
    const std::optional<vec4>& SeenArea() const { return _seenArea; }
    void SetSeenArea(std::optional<vec4> area) { _seenArea = area; }
    /// Whether the post-processing chain runs over the picture (only at qualities that allow it).
    bool PostProcessing() const { return _postProcessing; }
    void SetPostProcessing(bool on) { _postProcessing = on; }

    /// Draws into this target instead of the screen: the armory viewer, a frozen frame.
    const std::shared_ptr<CRenderTarget>& Target() const { return _target; }
    void SetTarget(std::shared_ptr<CRenderTarget> target) { _target = std::move(target); }

    /// Width over height of the picture it last drew (9/16 until it has drawn); the renderer keeps it up to date.
    float Aspect() const { return _aspect; }
    void SetAspect(float aspect) { _aspect = aspect; }

    /// From the object's pose, unless a matrix was set: a mirrored view for a reflection cannot be a pose.
    mat4 ViewMatrix() const;
    mat4 ProjectionMatrix() const;
    void SetViewMatrix(std::optional<mat4> worldToCamera) { _viewOverride = worldToCamera; }
    void SetProjectionMatrix(std::optional<mat4> projection) { _projectionOverride = projection; }
    /// The projection with its near plane replaced by a plane in camera space (x, y, z, w with w the offset), so
    /// that nothing on the plane's negative side is drawn: what lies below a mirror stays out of its reflection.
    mat4 CalculateObliqueMatrix(vec4 clipPlane) const;
    /// Takes every setting of another camera (not its target, pose or overrides).
    void CopyFrom(const CCamera& other);
    mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    /// A ray from the camera through a point of its viewport (0..1 from the bottom left).
    SRay ViewportPointToRay(vec2 viewport) const;
    /// The same for a point in pixels of a screen of the given size, from the bottom left.
    SRay ScreenPointToRay(vec2 pixel, vec2 screenSize) const;
    /// Where a world point falls: x, y in the viewport (0..1 from the bottom left), z its distance in front.
    vec3 WorldToViewportPoint(vec3 world) const;

    /// The mask bit of one layer; layers run from 0 to 31.
    static std::uint32_t LayerBit(int layer) { return 1u << layer; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _fieldOfView = 60;
    float _near = 0.3f;
    float _far = 1000;
    std::uint32_t _layerMask = 0xFFFFFFFFu;
    float _depth = 0;
    ECameraClear _clear = ECameraClear::Sky;
    vec4 _clearColor{0, 0, 0, 1};
    vec4 _viewport{0, 0, 1, 1};
    std::optional<vec4> _seenArea;
    bool _postProcessing = true;
    std::shared_ptr<CRenderTarget> _target;
    float _aspect = 9.0f / 16.0f;
    std::optional<mat4> _viewOverride;
    std::optional<mat4> _projectionOverride;

    AUTHORED_FIELDS(CCamera, _fieldOfView, _near, _far, _layerMask, _depth, _clear, _clearColor, _viewport, _postProcessing)
};

} // namespace Platform
