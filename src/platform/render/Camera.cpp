#include "platform/render/Camera.h"

#include "platform/content/Template.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/resources/Gpu.h"
#include "platform/scene/Object.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Platform
{

REGISTER_COMPONENT(CCamera);

CSignal<CCamera&>& CCamera::BeforeRender()
{
    static CSignal<CCamera&> signal;
    return signal;
}

CCamera::~CCamera()
{
    CEnabledComponents<CCamera>::Remove(*this);
}

void CCamera::SetClipPlanes(float nearClip, float farClip)
{
    if (!(nearClip > 0) || !(farClip > nearClip))
    {
        throw CRenderError("a camera needs 0 < near < far");
    }
    _near = nearClip;
    _far = farClip;
}

mat4 CCamera::ViewMatrix() const
{
    if (_viewOverride)
    {
        return *_viewOverride;
    }
    const CTransform& transform = Object().Transform();
    // Scale on a camera's object must not squash the view.
    mat4 pose = glm::translate(mat4(1), transform.Position()) * glm::mat4_cast(transform.Rotation());
    return glm::inverse(pose);
}

mat4 CCamera::ProjectionMatrix() const
{
    if (_projectionOverride)
    {
        return *_projectionOverride;
    }
    return glm::perspectiveLH_NO(glm::radians(_fieldOfView), _aspect, _near, _far);
}

mat4 CCamera::CalculateObliqueMatrix(vec4 clipPlane) const
{
    mat4 projection = glm::perspectiveLH_NO(glm::radians(_fieldOfView), _aspect, _near, _far);
    // The far corner of the view on the plane's side, taken back into camera space; the third row is then the
    // plane scaled so that the corner still lands on the far plane, which keeps depth from running out of range.
    vec4 corner = glm::inverse(projection) * vec4(clipPlane.x < 0 ? -1.0f : 1.0f, clipPlane.y < 0 ? -1.0f : 1.0f, 1, 1);
    float along = glm::dot(clipPlane, corner);
    if (std::abs(along) < 1e-8f)
    {
        return projection;
    }
    vec4 scaled = clipPlane * (2.0f / along);
    // glm is column-major: row r of the matrix is (m[0][r], m[1][r], m[2][r], m[3][r]).
    vec4 lastRow(projection[0][3], projection[1][3], projection[2][3], projection[3][3]);
    vec4 third = scaled - lastRow;
    for (int column = 0; column < 4; ++column)
    {
        projection[column][2] = third[column];
    }
    return projection;
}

void CCamera::CopyFrom(const CCamera& other)
{
    _fieldOfView = other._fieldOfView;
    _near = other._near;
    _far = other._far;
    _layerMask = other._layerMask;
    _depth = other._depth;
    _clear = other._clear;
    _clearColor = other._clearColor;
    _viewport = other._viewport;
    _postProcessing = other._postProcessing;
    _aspect = other._aspect;
}

SRay CCamera::ViewportPointToRay(vec2 viewport) const
{
    mat4 inverse = glm::inverse(ViewProjection());
    vec2 ndc = viewport * 2.0f - 1.0f;
    vec4 nearPoint = inverse * vec4(ndc, -1, 1);
    vec4 farPoint = inverse * vec4(ndc, 1, 1);
    vec3 from = vec3(nearPoint) / nearPoint.w;
    vec3 to = vec3(farPoint) / farPoint.w;
    return SRay{Object().Transform().Position(), glm::normalize(to - from)};
}

SRay CCamera::ScreenPointToRay(vec2 pixel, vec2 screenSize) const
{
    vec2 inView = (pixel / screenSize - vec2(_viewport.x, _viewport.y)) / vec2(_viewport.z, _viewport.w);
    return ViewportPointToRay(inView);
}

vec3 CCamera::WorldToViewportPoint(vec3 world) const
{
    vec4 clip = ViewProjection() * vec4(world, 1);
    vec3 inCamera = vec3(ViewMatrix() * vec4(world, 1));
    vec2 ndc = clip.w != 0 ? vec2(clip) / clip.w : vec2(0);
    return vec3(ndc * 0.5f + 0.5f, inCamera.z);
}

void CCamera::OnEnable()
{
    CEnabledComponents<CCamera>::Add(*this);
}

void CCamera::OnDisable()
{
    CEnabledComponents<CCamera>::Remove(*this);
}

} // namespace Platform
