/*
 * Measures how far the view turned between two frames and smears the picture along that way.
 * Before rendering, the begin callback projects a far point with the previous and the current
 * camera matrix and keeps the difference. IsActive and Render then use that difference scaled by
 * the override's intensity. Attach comes first, as it supplies the shader and joins both the
 * callback and the post chain.
 */
#include "game/graphics/MotionBlurRenderPass.h"

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/resources/RenderAssets.h"
#include "platform/render/resources/Shader.h"
#include "platform/scene/Object.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;

namespace MotionBlurDetail
{
// A point this far ahead stands for the far scene, which is what a turn smears; near objects move with the rifle.
constexpr float FarDistance = 1000.0f;
// Below this the view counts as still.
constexpr float StillSmear = 0.0005f;

std::optional<vec2> ToPicture(const mat4& viewProjection, vec3 world)
{
    // A w of 0 or less means the point is not in front of the camera, and dividing by it would
    // give a meaningless position. Halving turns the -1..1 range into picture shares from the
    // centre: x 2 with w 4 gives 0.5, then 0.25.
    const vec4 clip = viewProjection * vec4(world, 1.0f);
    if (clip.w <= 0.0f)
    {
        return std::nullopt;
    }
    return vec2(clip.x / clip.w, clip.y / clip.w) * 0.5f;
}
} // namespace MotionBlurDetail

void CMotionBlurRenderPass::Attach(CRenderer& renderer)
{
    _material = &renderer.Assets().Shader("fullscreen.vert", "motion_blur.frag");
    renderer.BeginContextRendering.Connect(*this, [this](const std::vector<CCamera*>& cameras) { OnBeginContextRendering(cameras); });
    renderer.AddPostPass(*this, Order, *this);
}

vec2 CMotionBlurRenderPass::ScreenMotion(const mat4& previousViewProjection, const mat4& currentViewProjection, vec3 cameraPosition,
                                         vec3 cameraForward)
{
    // One world point, straight ahead of the current camera, goes through both matrices. At this
    // distance a small step of the camera hardly moves it, so the result is nearly all rotation.
    const vec3 far = cameraPosition + cameraForward * MotionBlurDetail::FarDistance;
    const auto before = MotionBlurDetail::ToPicture(previousViewProjection, far);
    const auto now = MotionBlurDetail::ToPicture(currentViewProjection, far);
    if (!before || !now)
    {
        // After a turn so sharp that the point lay behind the previous view there is no usable
        // motion, so nothing is smeared.
        return vec2(0.0f);
    }
    vec2 motion = *now - *before;
    const float length = glm::length(motion);
    if (length > MaxSmear)
    {
        // Shortens the vector but keeps its direction: a motion of 0.1 is multiplied by 0.4 and
        // becomes 0.04.
        motion *= MaxSmear / length;
    }
    return motion;
}

void CMotionBlurRenderPass::OnBeginContextRendering(const std::vector<CCamera*>& cameras)
{
    // The game view is the first camera that draws to the screen with post-processing; views into textures never blur.
    auto view = std::ranges::find_if(cameras, [](const CCamera* camera) { return !camera->Target() && camera->PostProcessing(); });
    if (view == cameras.end())
    {
        // Dropping the old matrix makes the next game view start without a smear instead of being
        // compared with a view from before the gap.
        _previousViewProjection.reset();
        _smear = vec2(0.0f);
        return;
    }
    const CCamera& camera = **view;
    const mat4 viewProjection = camera.ViewProjection();
    _smear = _previousViewProjection ? ScreenMotion(*_previousViewProjection, viewProjection, camera.Object().Transform().Position(),
                                                    camera.Object().Transform().Forward())
                                     : vec2(0.0f);
    // Stored only after the motion has been computed; any earlier, the frame would be compared
    // with itself and never blur.
    _previousViewProjection = viewProjection;
}

bool CMotionBlurRenderPass::IsActive() const
{
    // The threshold applies after the intensity: a motion of 0.002 at intensity 0.2 is 0.0004 and
    // counts as still.
    return _material && _override.Active && _override.Intensity > 0 && glm::length(Smear()) > MotionBlurDetail::StillSmear;
}

void CMotionBlurRenderPass::Render(const CPostPassContext& context)
{
    // Needs the shader from Attach; IsActive stays false without it.
    _material->Use();
    _material->Set("_Smear", Smear());
    context.DrawFullScreen(*_material);
}

} // namespace Morvik
