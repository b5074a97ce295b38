#pragma once

#include "platform/render/PostProcess.h"

namespace Morvik
{

/// The radial blur's settings in the kill camera's volume; it draws only when it is on and both values are above 0.
struct CRadialBlurEffectComponent
{
    float BlurStrength = 0;
    float BlurWidth = 0.7f;
    bool Active = false;
    /// The volume's weight, which scales the blur in and out.
    float Weight = 0;

    bool IsActive() const { return Active && BlurStrength > 0 && BlurWidth > 0 && Weight > 0; }
};

/// Draws the radial blur over the finished picture: samples toward the centre, more and farther the stronger it is.
class CRadialBlurRenderPass final : public Platform::IPostPass
{
public:
    explicit CRadialBlurRenderPass(const CRadialBlurEffectComponent& effect) : _effect(effect) {}

    /// The post chain's place of the pass: after the colour grade.
    static constexpr int Order = 10;

    bool IsActive() const override { return _effect.IsActive(); }
    void Render(const Platform::CPostPassContext& context) override;

private:
    const CRadialBlurEffectComponent& _effect;
};

} // namespace Morvik
