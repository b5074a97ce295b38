/*
 * Blurs two horizontal bands, near the bottom and the top of the screen, and blends them over the
 * sharp picture. The feature makes the pass in Create and registers it with the renderer when a
 * suitable camera is found; without a prior Create, enabling registers nothing. Each Render draws
 * the bands down and up a pyramid of half-sized steps, whose targets are kept from frame to frame,
 * and then lays the result over the framebuffer that was bound at the start.
 */
#include "platform/render/postprocess/DepthOfField.h"

#include "platform/content/Template.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/render/postprocess/Graphics.h"
#include "platform/render/postprocess/RenderTexture.h"
#include "platform/render/resources/Gpu.h"
#include "platform/render/resources/RenderAssets.h"
#include "platform/render/resources/RenderTarget.h"
#include "platform/render/resources/Shader.h"
#include "platform/render/resources/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

namespace Platform
{

CDepthOfFieldRenderFeature::~CDepthOfFieldRenderFeature() = default;

void CDepthOfFieldRenderFeature::Create()
{
    // Too many steps are reported here; Render by itself would quietly clamp them.
    if (_settings._blurIterations > CDepthOfFieldRenderPass::MaxPyramidSize)
    {
        throw std::invalid_argument("the depth of field blurs in at most " + std::to_string(CDepthOfFieldRenderPass::MaxPyramidSize) +
                                    " steps, not " + std::to_string(_settings._blurIterations));
    }
    // A second Create keeps the first pass, whose band mesh was built from the settings of that
    // time. New band positions take effect after Dispose and another Create.
    if (!_renderPass)
    {
        _renderPass = std::make_unique<CDepthOfFieldRenderPass>(_settings);
    }
}

void CDepthOfFieldRenderFeature::AddRenderPasses(CRenderer& renderer, const CCamera& camera)
{
    // An existing registration ends the search, so the pass is added once however many cameras are
    // enabled. Cameras that draw into a target of their own do not count.
    if (!_renderPass || _registration || !camera.PostProcessing() || camera.Target())
    {
        return;
    }
    // The renderer runs its post passes over the screen's picture only, and only while its first camera asks for them.
    _registration = std::make_unique<CRegistration>();
    renderer.AddPostPass(*_registration, 600, *_renderPass);
}

void CDepthOfFieldRenderFeature::OnEnable()
{
    // Without a renderer there is nothing to register with, and the component simply stays idle.
    CRenderer* renderer = CRenderer::TryCurrent();
    if (!renderer)
    {
        return;
    }
    for (CCamera* camera : CEnabledComponents<CCamera>::All())
    {
        AddRenderPasses(*renderer, *camera);
    }
}

void CDepthOfFieldRenderFeature::OnDisable()
{
    _registration.reset();
}

void CDepthOfFieldRenderFeature::Dispose()
{
    // The renderer was given a reference to the pass, so the registration has to end before the
    // pass is destroyed.
    _registration.reset();
    _renderPass.reset();
}

CDepthOfFieldRenderPass::CDepthOfFieldRenderPass(const CDepthOfFieldRenderFeature::CData& data) : _data(data)
{
    // The order of this list sets the pass numbers: Render uses 1 for dof_blur and 2 for
    // dof_composite.
    _material = std::make_unique<CPassMaterial>("blit_quad.vert",
                                                std::vector<std::string>{"blur_kawase.frag", "dof_blur.frag", "dof_composite.frag"});
    // Pictures drawn into textures here start at the bottom, so their coordinates are used as they are.
    _dofBlitMesh = std::make_unique<CScreenMesh>(BandVertices(data, false, false), BandIndices());
}

CDepthOfFieldRenderPass::~CDepthOfFieldRenderPass()
{
    // The targets can be handed back just while the pool still exists.
    if (CRenderTexturePool::TryCurrent())
    {
        for (auto& handle : _downPyramid)
        {
            CRenderTexture::TryReleaseTemporary(handle);
        }
        for (auto& handle : _upPyramid)
        {
            CRenderTexture::TryReleaseTemporary(handle);
        }
    }
}

std::vector<SScreenVertex> CDepthOfFieldRenderPass::BandVertices(const CDepthOfFieldRenderFeature::CData& data, bool swapBands,
                                                                 bool uvFromTop)
{
    const auto& bottom = swapBands ? data.Up() : data.Bottom();
    const auto& top = swapBands ? data.Bottom() : data.Up();
    // Offsets and sizes are fractions of the screen height, measured from the band's own edge of
    // the screen. Offset 0 and size 0.25 give clip heights -1 to -0.5 for the bottom band and 0.5
    // to 1 for the top one.
    float b = bottom.Offset(), c = bottom.Size(), d = top.Offset(), e = top.Size();
    // Alpha falls from 1 at a band's outer edge to 0 at its inner edge, so it fades across the
    // band.
    vec4 edge(0, 0, 0, 1);
    vec4 inner(0, 0, 0, 0);
    std::vector<SScreenVertex> vertices{
        {vec3(-1, 2 * b - 1, 0), vec2(0, b), edge},
        {vec3(-1, 2 * b - 1 + 2 * c, 0), vec2(0, b + c), inner},
        {vec3(1, 2 * b - 1 + 2 * c, 0), vec2(1, b + c), inner},
        {vec3(1, 2 * b - 1, 0), vec2(1, b), edge},
        {vec3(-1, 1 - 2 * d - 2 * e, 0), vec2(0, 1 - d - e), inner},
        {vec3(-1, 1 - 2 * d, 0), vec2(0, 1 - d), edge},
        {vec3(1, 1 - 2 * d, 0), vec2(1, 1 - d), edge},
        {vec3(1, 1 - 2 * d - 2 * e, 0), vec2(1, 1 - d - e), inner},
    };
    if (uvFromTop)
    {
        for (auto& vertex : vertices)
        {
            vertex.Uv.y = 1 - vertex.Uv.y;
        }
    }
    return vertices;
}

const std::vector<std::uint16_t>& CDepthOfFieldRenderPass::BandIndices()
{
    // Two triangles for each band: vertices 0 to 3 are the bottom one, 4 to 7 the top one. A
    // change to the order in BandVertices must be matched here.
    static const std::vector<std::uint16_t> indices{0, 2, 1, 0, 3, 2, 4, 6, 5, 4, 7, 6};
    return indices;
}

glm::ivec2 CDepthOfFieldRenderPass::DescriptorSize(float downsample, glm::ivec2 target)
{
    auto even = [downsample](int side)
    {
        // Odd sizes go up to the next even one: half of 1366 is 683 and becomes 684. The minimum
        // of 2 leaves at least one pixel after the first halving.
        int value = static_cast<int>(std::floor(downsample * static_cast<float>(side)));
        return std::max(2, value % 2 == 0 ? value : value + 1);
    };
    return {even(target.x), even(target.y)};
}

std::vector<glm::ivec2> CDepthOfFieldRenderPass::PyramidSizes(glm::ivec2 descriptor, int iterations)
{
    std::vector<glm::ivec2> sizes;
    // For 960 x 540 and 3 iterations the sizes are 480 x 270, 240 x 135, 120 x 67, then 240 x 134,
    // 480 x 268 and 960 x 536. Render relies on this order: the growing sizes start at index
    // iterations.
    glm::ivec2 size = glm::max(descriptor / 2, glm::ivec2(1));
    sizes.push_back(size);
    for (int i = 1; i < iterations; ++i)
    {
        size = glm::max(size / 2, glm::ivec2(1));
        sizes.push_back(size);
    }
    for (int j = 0; j < iterations; ++j)
    {
        size *= 2;
        sizes.push_back(size);
    }
    return sizes;
}

CRenderTarget& CDepthOfFieldRenderPass::Reallocate(std::shared_ptr<CRenderTarget>& handle, glm::ivec2 size)
{
    // A target is replaced when its size no longer fits, for example after the screen is resized;
    // otherwise last frame's is used again.
    if (!handle || handle->Width() != size.x || handle->Height() != size.y)
    {
        CRenderTexture::TryReleaseTemporary(handle);
        handle = CRenderTexture::GetTemporary(size.x, size.y, 0, 1, "DepthOfField", false);
        glBindTexture(GL_TEXTURE_2D, handle->Color()->Handle());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Clamping keeps samples beyond one edge of the picture from wrapping round to the
        // opposite edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    return *handle;
}

void CDepthOfFieldRenderPass::BlitBands(const CTexture& source, CRenderTarget* destination, int width, int height, int pass) const
{
    // Without a destination the bands go to whatever framebuffer is bound, so the caller binds it
    // first.
    if (destination)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, destination->Framebuffer());
    }
    glViewport(0, 0, width, height);
    _material->SetTexture("_BlitTexture", &source);
    _material->Activate(CGraphics::Assets(), pass);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    // The mesh covers the two bands alone; the rest of the target is left untouched.
    _dofBlitMesh->Draw();
}

void CDepthOfFieldRenderPass::Render(const CPostPassContext& context)
{
    // The blur steps bind framebuffers of their own, so the output is remembered here and bound
    // again for the final blend.
    GLint output = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &output);
    // The picture as it stands goes to the output whole; the bands are then laid over it.
    context.DrawFullScreen(context.Assets().Shader("fullscreen.vert", "blit.frag"));

    // Zero steps still work: PyramidSizes returns one size, both loops are skipped and the
    // half-size picture is blended directly.
    int iterations = std::clamp(_data.BlurIterations(), 0, MaxPyramidSize);
    glm::ivec2 descriptor = DescriptorSize(_data.Downsample(), {context.Width(), context.Height()});
    std::vector<glm::ivec2> sizes = PyramidSizes(descriptor, iterations);
    _material->SetFloat(PixelOffsetHash, _data.PixelOffset());

    auto& self = const_cast<CDepthOfFieldRenderPass&>(*this);
    // Each blur step must replace what its target held before, not mix with it.
    glDisable(GL_BLEND);
    CRenderTarget* last = &self.Reallocate(self._downPyramid[0], sizes[0]);
    BlitBands(context.Source(), last, sizes[0].x, sizes[0].y, 1);
    for (int i = 1; i < iterations; ++i)
    {
        CRenderTarget& level = self.Reallocate(self._downPyramid[static_cast<std::size_t>(i)], sizes[static_cast<std::size_t>(i)]);
        BlitBands(*last->Color(), &level, level.Width(), level.Height(), 1);
        last = &level;
    }
    for (int j = 0; j < iterations; ++j)
    {
        glm::ivec2 size = sizes[static_cast<std::size_t>(iterations + j)];
        CRenderTarget& level = self.Reallocate(self._upPyramid[static_cast<std::size_t>(j)], size);
        BlitBands(*last->Color(), &level, level.Width(), level.Height(), 1);
        last = &level;
    }

    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(output));
    glEnable(GL_BLEND);
    // Colour is mixed by the source's alpha, while the output keeps its own alpha.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    BlitBands(*last->Color(), nullptr, context.Width(), context.Height(), 2);
    glDisable(GL_BLEND);
    // The material should not hold on to a pyramid texture that may be released before the next
    // frame.
    _material->SetTexture("_BlitTexture", nullptr);
    CGpu::CheckErrors("the depth of field");
}

REGISTER_COMPONENT(CDepthOfFieldRenderFeature);

} // namespace Platform
