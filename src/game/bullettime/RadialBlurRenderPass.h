#pragma once

#include "platform/render/postprocess/PostProcess.h"

#include <memory>
#include <string>
#include <string_view>

namespace Platform
{
class CRenderAssets;
class CShaderProgram;
} // namespace Platform

namespace Morvik
{

/// The radial blur's settings in the kill camera's volume; it draws only when it is on and both values are above 0.
struct CRadialBlurEffectComponent
{
    float BlurStrength = 0;
    float BlurWidth = 0.7f;
    bool Active = false;
    /// The volume's weight, which blends the blur in and out.
    float Weight = 0;

    bool IsActive() const { return Active && BlurStrength > 0 && BlurWidth > 0 && Weight > 0; }
};

/// The one copy program that passes share to hand a picture on unchanged.
class CDefaultBlitMaterial final
{
public:
    static constexpr std::string_view ShaderName = "Custom/Blit";

    /// Compiled on first use and kept by the render assets, which never write it anywhere.
    static const Platform::CShaderProgram& GetMaterial(Platform::CRenderAssets& assets);
};

/// Draws the radial blur from the picture so far into the chain's next target with the blur program, its strength
/// and width read from the kill camera's volume at each frame.
class CRadialBlurRenderPass final
{
public:
    CRadialBlurRenderPass(const Platform::CShaderProgram& material, const CRadialBlurEffectComponent* volumeSetting);

    void Record(const Platform::CPostPassContext& context);

private:
    /// False, after a warning, when there is no blur setting to read.
    bool RefreshMaterial();

    const Platform::CShaderProgram& _material;
    const CRadialBlurEffectComponent* _volumeSetting;
};

/// The radial blur's place in the post chain: makes the blur program, and runs the pass only while the kill
/// camera's blur is on. The chain runs for the game view alone, never for the views drawn into textures.
class CRadialBlurRenderPassFeature final : public Platform::IPostPass
{
public:
    /// After the colour grade.
    static constexpr int AfterRenderingTransparents = 10;

    explicit CRadialBlurRenderPassFeature(const CRadialBlurEffectComponent* volumeSetting) : _volumeSetting(volumeSetting) {}

    void Create(Platform::CRenderAssets& assets);
    /// Whether the chain takes the pass this frame.
    bool AddRenderPasses() const;
    bool IsEnabled() const { return _scriptablePass != nullptr; }
    void Dispose();
    int RenderPassEvent() const { return _renderPassEvent; }

    bool IsActive() const override { return AddRenderPasses(); }
    void Render(const Platform::CPostPassContext& context) override { _scriptablePass->Record(context); }

private:
    const CRadialBlurEffectComponent* _volumeSetting;
    std::string _radialShader = "radial_blur.frag";
    int _renderPassEvent = AfterRenderingTransparents;
    std::unique_ptr<CRadialBlurRenderPass> _scriptablePass;
    const Platform::CShaderProgram* _radialMaterial = nullptr;
};

} // namespace Morvik
