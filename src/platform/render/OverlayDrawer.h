#pragma once

#include "platform/math/Math.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Platform
{

class CRenderAssets;
class CShaderProgram;
class CTexture;

/// One corner of a flat triangle: a position (pixels by default), a texture coordinate and a colour that
/// multiplies the texture.
struct SOverlayVertex
{
    vec2 Position;
    vec2 Uv;
    vec4 Color{1};
};

/// Draws flat, blended triangles over the finished frame, at the window's full size: what the UI is drawn with.
/// Consecutive triangles with the same texture and clip go out as one draw call, so a whole screen costs a few.
/// Positions are pixels from the bottom left unless a projection is set; texture coordinate v = 0 is an image's top
/// row.
class COverlayDrawer final
{
public:
    explicit COverlayDrawer(CRenderAssets& assets);
    ~COverlayDrawer();
    COverlayDrawer(const COverlayDrawer&) = delete;
    COverlayDrawer& operator=(const COverlayDrawer&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Maps positions to the screen, for example canvas units to clip space. Flushes first.
    void SetProjection(const mat4& projection);
    void ResetProjection();
    /// Clips later triangles to a rectangle in pixels from the bottom left (x, y, width, height), or not at all.
    void SetClip(std::optional<glm::ivec4> pixels);

    /// A null texture draws the vertex colours alone.
    void DrawTriangles(const CTexture* texture, std::span<const SOverlayVertex> vertices, std::span<const std::uint32_t> indices);
    /// A rectangle (x, y, width, height) of one colour.
    void DrawRect(vec4 rect, vec4 color);
    /// Sends what is waiting; the renderer calls it after each overlay.
    void Flush();

    /// The renderer starts each frame's overlays with the window's size.
    void Begin(int width, int height);

private:
    void SwitchTo(const CTexture* texture);

    CRenderAssets& _assets;
    CShaderProgram* _program = nullptr;
    int _width = 0;
    int _height = 0;
    mat4 _projection{1};
    std::optional<glm::ivec4> _clip;
    const CTexture* _texture = nullptr;
    std::vector<SOverlayVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    unsigned int _vertexArray = 0;
    unsigned int _vertexBuffer = 0;
    unsigned int _indexBuffer = 0;
};

} // namespace Platform
