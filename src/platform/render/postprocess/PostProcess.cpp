/*
 * Draws one triangle over the destination that is already bound: the colour grade first sets its
 * values on its program, then the context binds the source, sets the viewport and draws with that
 * program.
 */
#include "platform/render/postprocess/PostProcess.h"

#include "platform/render/resources/Gpu.h"
#include "platform/render/resources/RenderAssets.h"
#include "platform/render/resources/Shader.h"
#include "platform/render/resources/Texture.h"

#include <GLES3/gl3.h>

namespace Platform
{

void CPostPassContext::DrawFullScreen(const CShaderProgram& program) const
{
    program.Use();
    // The sampler takes a unit number, not a texture handle: 0 matches GL_TEXTURE0 below.
    program.Set("u_source", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _source.Handle());
    glViewport(0, 0, _width, _height);
    // These states stay off after the draw, as does the depth mask.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    CGpu::DrawFullScreenTriangle();
}

void CColorGradePass::Render(const CPostPassContext& context)
{
    const CShaderProgram& program = context.Assets().Shader("fullscreen.vert", "grade.frag");
    program.Use();
    program.Set("u_exposure", _settings.Exposure);
    program.Set("u_contrast", _settings.Contrast);
    program.Set("u_saturation", _settings.Saturation);
    program.Set("u_tint", _settings.Tint);
    program.Set("u_vignette", _settings.Vignette);
    program.Set("u_vignetteSize", _settings.VignetteSize);
    context.DrawFullScreen(program);
}

} // namespace Platform
