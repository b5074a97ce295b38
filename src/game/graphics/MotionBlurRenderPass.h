#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/math/Math.h"
#include "platform/render/postprocess/PostProcess.h"

#include <optional>
#include <vector>

namespace Platform
{
class CCamera;
class CRenderer;
class CShaderProgram;
} // namespace Platform

namespace Morvik
{

/// The motion blur's setting in the world view's post chain: off until made active with an intensity above 0.
struct CMotionBlurOverride
{
    bool Active = false;
    /// 0..1: how much of the view's turn since the last frame is smeared over the picture.
    float Intensity = 0;
};

/// A camera motion blur: smears the world view along the way the view turned since the last frame, by the
/// override's intensity. Only the camera's own motion blurs; a still view costs nothing.
class CMotionBlurRenderPass final : public Platform::CLifetimeOwner, public Platform::IPostPass
{
public:
    /// After the colour grade, before the kill camera's radial blur.
    static constexpr int Order = 5;
    /// The farthest a pixel is smeared, as a share of the picture.
    static constexpr float MaxSmear = 0.04f;

    /// Follows the game view of each frame and joins the renderer's post chain.
    void Attach(Platform::CRenderer& renderer);

    CMotionBlurOverride& Override() { return _override; }
    const CMotionBlurOverride& Override() const { return _override; }
    /// The smear of the next picture, in picture units (0..1 across), already scaled by the intensity.
    Platform::vec2 Smear() const { return _smear * _override.Intensity; }

    /// Where the view's centre of the previous frame lies in the current picture, from its centre: the screen
    /// motion of a far point, which is what a turning camera blurs.
    static Platform::vec2 ScreenMotion(const Platform::mat4& previousViewProjection, const Platform::mat4& currentViewProjection,
                                       Platform::vec3 cameraPosition, Platform::vec3 cameraForward);

    bool IsActive() const override;
    void Render(const Platform::CPostPassContext& context) override;

private:
    void OnBeginContextRendering(const std::vector<Platform::CCamera*>& cameras);

    CMotionBlurOverride _override;
    const Platform::CShaderProgram* _material = nullptr;
    std::optional<Platform::mat4> _previousViewProjection;
    Platform::vec2 _smear{0.0f};
};

} // namespace Morvik
