/*
 * Collects triangles in memory and sends them as one indexed draw when the texture, clip or
 * projection is about to change, or when Flush is called. Waiting triangles carry no state of
 * their own: they are drawn with whatever is current at the flush, so each setter flushes before
 * it stores a new value. Begin must run before anything can be drawn, since it loads the program
 * and makes the GL objects.
 */
#include "platform/render/OverlayDrawer.h"

#include "platform/render/resources/Gpu.h"
#include "platform/render/resources/Mesh.h"
#include "platform/render/resources/RenderAssets.h"
#include "platform/render/resources/Shader.h"
#include "platform/render/resources/Texture.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

namespace Platform
{

COverlayDrawer::COverlayDrawer(CRenderAssets& assets) : _assets(assets) {}

COverlayDrawer::~COverlayDrawer()
{
    if (_vertexArray)
    {
        glDeleteVertexArrays(1, &_vertexArray);
        glDeleteBuffers(1, &_vertexBuffer);
        glDeleteBuffers(1, &_indexBuffer);
    }
}

void COverlayDrawer::Begin(int width, int height)
{
    if (!_vertexArray)
    {
        // The pointer is kept for later frames, so the assets must outlive this drawer.
        _program = &_assets.Shader("overlay.vert", "overlay.frag");
        glGenVertexArrays(1, &_vertexArray);
        glGenBuffers(1, &_vertexBuffer);
        glGenBuffers(1, &_indexBuffer);
        glBindVertexArray(_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
        CGpu::SetVertexLayout(sizeof(SOverlayVertex), {{VertexPosition, 2, EVertexComponents::Float, offsetof(SOverlayVertex, Position)},
                                                       {VertexUv, 2, EVertexComponents::Float, offsetof(SOverlayVertex, Uv)},
                                                       {VertexColor, 4, EVertexComponents::Float, offsetof(SOverlayVertex, Color)}});
        glBindVertexArray(0);
    }
    _width = width;
    _height = height;
    _clip.reset();
    _texture = nullptr;
    // Comes after the size is stored, because the projection is built from it.
    ResetProjection();
}

void COverlayDrawer::SetProjection(const mat4& projection)
{
    Flush();
    _projection = projection;
}

void COverlayDrawer::ResetProjection()
{
    // Maps pixels to clip space with y upwards: in a window 1080 wide, x = 540 lands on 0.
    SetProjection(glm::orthoLH_NO(0.0f, static_cast<float>(_width), 0.0f, static_cast<float>(_height), -1.0f, 1.0f));
}

void COverlayDrawer::SetClip(std::optional<glm::ivec4> pixels)
{
    // Setting the same clip again does not break the batch.
    if (pixels != _clip)
    {
        Flush();
        _clip = pixels;
    }
}

void COverlayDrawer::SwitchTo(const CTexture* texture)
{
    if (texture != _texture)
    {
        Flush();
        _texture = texture;
    }
}

void COverlayDrawer::DrawTriangles(const CTexture* texture, std::span<const SOverlayVertex> vertices,
                                   std::span<const std::uint32_t> indices)
{
    SwitchTo(texture);
    // Taken before the new vertices are appended, to shift the caller's indices past those
    // waiting: with 4 waiting, index 2 becomes 6.
    auto base = static_cast<std::uint32_t>(_vertices.size());
    for (std::uint32_t index : indices)
    {
        if (index >= vertices.size())
        {
            throw CRenderError("overlay triangle index past its vertices");
        }
        _indices.push_back(base + index);
    }
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void COverlayDrawer::DrawRect(vec4 rect, vec4 color)
{
    // Size becomes far corners: (10, 20, 100, 50) runs to (110, 70).
    const SOverlayVertex corners[] = {{{rect.x, rect.y}, {0, 0}, color},
                                      {{rect.x + rect.z, rect.y}, {1, 0}, color},
                                      {{rect.x + rect.z, rect.y + rect.w}, {1, 1}, color},
                                      {{rect.x, rect.y + rect.w}, {0, 1}, color}};
    const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(nullptr, corners, indices);
}

void COverlayDrawer::Flush()
{
    if (_indices.empty() || !_program)
    {
        _vertices.clear();
        _indices.clear();
        return;
    }
    _program->Use();
    _program->Set("u_projection", _projection);
    _program->Set("u_texture", 0);
    glActiveTexture(GL_TEXTURE0);
    // White leaves the vertex colour unchanged when multiplied, so untextured triangles can use
    // the same program.
    glBindTexture(GL_TEXTURE_2D, _texture ? _texture->Handle() : _assets.White()->Handle());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that drawing over an opaque picture keeps it opaque: 0.5 over 1
    // gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (_clip)
    {
        glEnable(GL_SCISSOR_TEST);
        // GL rejects a negative width or height; zero clips everything away.
        glScissor(_clip->x, _clip->y, std::max(_clip->z, 0), std::max(_clip->w, 0));
    }
    else
    {
        glDisable(GL_SCISSOR_TEST);
    }
    glBindVertexArray(_vertexArray);
    // Fresh storage each time, so the driver never waits for the previous draw to finish reading it.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(SOverlayVertex)), _vertices.data(), GL_STREAM_DRAW);
    // The index buffer needs no binding here because the vertex array remembers it, unlike the
    // GL_ARRAY_BUFFER binding.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indices.size() * sizeof(std::uint32_t)), _indices.data(),
                 GL_STREAM_DRAW);
    if (CGpu::Rasterises())
    {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_INT, nullptr);
    }
    // Counted even when the draw itself is left out.
    CGpu::CountDraw(static_cast<int>(_indices.size() / 3));
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    // Clearing keeps the memory for the next batch; texture, clip and projection stay as they are.
    _vertices.clear();
    _indices.clear();
}

} // namespace Platform
