#include "game/bullettime/RadialBlurRenderPass.h"

#include "platform/core/Log.h"
#include "platform/render/resources/RenderAssets.h"
#include "platform/render/resources/Shader.h"

namespace Morvik
{

const Platform::CShaderProgram& CDefaultBlitMaterial::GetMaterial(Platform::CRenderAssets& assets)
{
    // ShaderName is the copy that every view's last step uses.
    return assets.Shader("fullscreen.vert", "blit.frag");
}

CRadialBlurRenderPass::CRadialBlurRenderPass(const Platform::CShaderProgram& material, const CRadialBlurEffectComponent* volumeSetting)
    : _material(material), _volumeSetting(volumeSetting)
{
}

bool CRadialBlurRenderPass::RefreshMaterial()
{
    if (!_volumeSetting)
    {
        Platform::LogWarning("Radial Blur not found in global volume");
        return false;
    }
    // The volume blends its setting in from the defaults (no blur, the default width) by its weight.
    const CRadialBlurEffectComponent defaults;
    const float weight = _volumeSetting->Weight;
    _material.Use();
    _material.Set("_BlurStrength", defaults.BlurStrength + (_volumeSetting->BlurStrength - defaults.BlurStrength) * weight);
    _material.Set("_BlurWidth", defaults.BlurWidth + (_volumeSetting->BlurWidth - defaults.BlurWidth) * weight);
    return true;
}

void CRadialBlurRenderPass::Record(const Platform::CPostPassContext& context)
{
    // Without a setting the picture still has to reach the next target: it goes on unblurred.
    context.DrawFullScreen(RefreshMaterial() ? _material : CDefaultBlitMaterial::GetMaterial(context.Assets()));
}

void CRadialBlurRenderPassFeature::Create(Platform::CRenderAssets& assets)
{
    _radialMaterial = &assets.Shader("fullscreen.vert", _radialShader);
    _scriptablePass = std::make_unique<CRadialBlurRenderPass>(*_radialMaterial, _volumeSetting);
}

bool CRadialBlurRenderPassFeature::AddRenderPasses() const
{
    return _scriptablePass && (!_volumeSetting || _volumeSetting->IsActive());
}

void CRadialBlurRenderPassFeature::Dispose()
{
    _scriptablePass.reset();
    _radialMaterial = nullptr;
}

} // namespace Morvik
