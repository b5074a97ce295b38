/*
 * Draws small clip-space meshes with keyworded shader passes, and copies one picture over another
 * with them. One state for the process holds the renderer's assets, the screen quad and the copy
 * material; Init must fill it before a blit and Forget empties it. A blit binds and perhaps clears
 * the destination, puts the source on the material, activates the pass and then draws the quad.
 * The GL state set on the way is not put back, so later drawing must set its own.
 */
#include "platform/render/postprocess/Graphics.h"

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/resources/Gpu.h"
#include "platform/render/resources/RenderAssets.h"
#include "platform/render/resources/RenderTarget.h"
#include "platform/render/resources/Shader.h"
#include "platform/render/resources/Texture.h"
#include "platform/scene/Object.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace Platform
{

namespace
{

struct SGraphicsState
{
    // Borrowed, and null before Init and after Forget; the quad and the copy material are used
    // only after a check that this is set.
    CRenderAssets* Assets = nullptr;
    std::unique_ptr<CScreenMesh> Quad;
    std::unique_ptr<CPassMaterial> Blit;
};

SGraphicsState& State()
{
    static SGraphicsState state;
    return state;
}

} // namespace

CScreenMesh::CScreenMesh(const std::vector<SScreenVertex>& vertices, const std::vector<std::uint16_t>& indices)
    : _indexCount(indices.size())
{
    glGenVertexArrays(1, &_array);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(SScreenVertex)), vertices.data(), GL_STATIC_DRAW);
    // The element buffer binding is recorded in the vertex array, so the array has to be bound
    // before this line.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)), indices.data(), GL_STATIC_DRAW);
    CGpu::SetVertexLayout(sizeof(SScreenVertex), {{0, 3, EVertexComponents::Float, offsetof(SScreenVertex, Position)},
                                                  {1, 2, EVertexComponents::Float, offsetof(SScreenVertex, Uv)},
                                                  {2, 4, EVertexComponents::Float, offsetof(SScreenVertex, Color)}});
    glBindVertexArray(0);
    CGpu::CheckErrors("making a screen mesh");
}

CScreenMesh::~CScreenMesh()
{
    glDeleteBuffers(1, &_indices);
    glDeleteBuffers(1, &_vertices);
    glDeleteVertexArrays(1, &_array);
}

void CScreenMesh::Draw() const
{
    glBindVertexArray(_array);
    if (CGpu::Rasterises())
    {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indexCount), GL_UNSIGNED_SHORT, nullptr);
    }
    // Counted even when nothing is rasterised; the screen quad's 6 indices count as 2 triangles.
    CGpu::CountDraw(static_cast<int>(_indexCount / 3));
    glBindVertexArray(0);
}

CPassMaterial::CPassMaterial(std::string vertexShader, std::vector<std::string> passes)
    : _vertexShader(std::move(vertexShader)), _passes(std::move(passes))
{
}

float CPassMaterial::Float(std::string_view name) const
{
    auto found = _floats.find(name);
    return found == _floats.end() ? 0.0f : found->second;
}

const CShaderProgram& CPassMaterial::Activate(CRenderAssets& assets, int pass) const
{
    if (pass < 0 || static_cast<std::size_t>(pass) >= _passes.size())
    {
        throw CRenderError("the material of " + _vertexShader + " has no pass " + std::to_string(pass));
    }
    std::string defines;
    // The set keeps keywords sorted, so enabling B and then A still gives the line for A first,
    // and the same keywords always give the same defines text.
    for (const auto& keyword : _keywords)
    {
        defines += "#define " + keyword + "\n";
    }
    const CShaderProgram& program = assets.Shader(_vertexShader, _passes[static_cast<std::size_t>(pass)], defines);
    program.Use();
    for (const auto& [name, value] : _floats)
    {
        program.Set(name, value);
    }
    int unit = 0;
    for (const auto& [name, texture] : _textures)
    {
        glActiveTexture(GL_TEXTURE0 + unit);
        // Units follow the sorted names, so adding a texture can shift another's unit; a null
        // entry still takes its unit, with texture 0 bound.
        glBindTexture(GL_TEXTURE_2D, texture ? texture->Handle() : 0);
        program.Set(name, unit);
        ++unit;
    }
    glActiveTexture(GL_TEXTURE0);
    return program;
}

void CGraphics::Init(CRenderAssets& assets)
{
    SGraphicsState& state = State();
    // Replaced on each call, while the quad and the copy material are made only when there is no
    // quad yet.
    state.Assets = &assets;
    if (!state.Quad)
    {
        state.Blit = std::make_unique<CPassMaterial>("blit_quad.vert", std::vector<std::string>{"blit_quad.frag"});
        state.Quad = std::make_unique<CScreenMesh>(
            std::vector<SScreenVertex>{
                {vec3(-1, -1, 0), vec2(0, 0)}, {vec3(-1, 1, 0), vec2(0, 1)}, {vec3(1, 1, 0), vec2(1, 1)}, {vec3(1, -1, 0), vec2(1, 0)}},
            std::vector<std::uint16_t>{0, 2, 1, 0, 3, 2});
    }
}

void CGraphics::Forget(const CRenderAssets& assets)
{
    SGraphicsState& state = State();
    // When another renderer has called Init since, the state is that one's and must outlast the
    // renderer now going.
    if (state.Assets != &assets)
    {
        return;
    }
    state.Assets = nullptr;
    // The going renderer's context is still current here, so the quad and the copy material are freed where they
    // were made; the next renderer, perhaps on another context, makes its own.
    state.Quad.reset();
    state.Blit.reset();
}

CRenderAssets& CGraphics::Assets()
{
    if (!State().Assets)
    {
        throw CRenderError("the screen copies are used before the renderer made them");
    }
    return *State().Assets;
}

const CScreenMesh& CGraphics::SimpleBlitMesh()
{
    Assets();
    return *State().Quad;
}

void CGraphics::SetActiveRenderTextureAndClear(CRenderTarget& destination, bool clearColor, bool clearDepth)
{
    glBindFramebuffer(GL_FRAMEBUFFER, destination.Framebuffer());
    glViewport(0, 0, destination.Width(), destination.Height());
    // glClear is cut to the scissor box, so a scissor left on would clear only part of the target.
    glDisable(GL_SCISSOR_TEST);
    GLbitfield mask = 0;
    if (clearColor)
    {
        glClearColor(0, 0, 0, 1);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (clearDepth && destination.HasDepth())
    {
        // glClear writes depth only while the depth mask is on, and DrawFullscreenQuad leaves it
        // off.
        glDepthMask(GL_TRUE);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (mask && CGpu::Rasterises())
    {
        glClear(mask);
    }
}

void CGraphics::Blit(const CTexture& source, CRenderTarget& destination, const CPassMaterial& material, int pass, bool clear)
{
    SetActiveRenderTextureAndClear(destination, clear, clear);
    // The material is shared by every blit of its effect; the source is bound for this draw alone.
    auto& copy = const_cast<CPassMaterial&>(material);
    copy.SetTexture(MainTex, &source);
    DrawFullscreenQuad(source, copy, pass);
    copy.SetTexture(MainTex, nullptr);
}

void CGraphics::Blit(const CTexture& source, CRenderTarget& destination, bool clear)
{
    // The comma runs Assets first, so its throw comes before a null copy material could be
    // dereferenced.
    Blit(source, destination, *(Assets(), State().Blit), 0, clear);
}

void CGraphics::DrawFullscreenQuad(const CTexture& source, CPassMaterial& material, int pass)
{
    // Blit sets this back to null after the draw; with a direct call the material keeps the
    // pointer, so the source must live until it is replaced.
    material.SetTexture(MainTex, &source);
    material.Activate(Assets(), pass);
    // The quad has to replace each pixel whatever was drawn before, so depth, stencil, blending
    // and culling must not hold it back.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    SimpleBlitMesh().Draw();
}

// Keywords feed the defines that Activate builds, so a switch shows at the next activation, not on
// a program already in use.
void CGraphics::TrySetActiveShaderKeyword(CPassMaterial& material, std::string_view keyword, bool state)
{
    if (material.IsKeywordEnabled(keyword) == state)
    {
        return;
    }
    if (state)
    {
        material.EnableKeyword(keyword);
    }
    else
    {
        material.DisableKeyword(keyword);
    }
}

void CGraphics::RenderCamWithoutUi(CRenderer& renderer, CCamera& camera, const SGraphicsSettings& settings)
{
    if (!camera.Target())
    {
        throw CRenderError("the camera " + camera.Object().Name() + " has no target to be drawn into");
    }
    renderer.RenderCamera(camera, *camera.Target(), settings);
}

} // namespace Platform
