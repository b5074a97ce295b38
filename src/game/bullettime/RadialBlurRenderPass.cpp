#include "game/bullettime/RadialBlurRenderPass.h"

#include "platform/render/resources/RenderAssets.h"
#include "platform/render/resources/Shader.h"

namespace Morvik
{

void CRadialBlurRenderPass::Render(const Platform::CPostPassContext& context)
{
    const Platform::CShaderProgram& program = context.Assets().Shader("fullscreen.vert", "radial_blur.frag");
    program.Use();
    program.Set("u_strength", _effect.BlurStrength);
    program.Set("u_width", _effect.BlurWidth);
    program.Set("u_weight", _effect.Weight);
    context.DrawFullScreen(program);
}

} // namespace Morvik
