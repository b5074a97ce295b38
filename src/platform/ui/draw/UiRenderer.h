#pragma once

#include "platform/math/Math.h"

#include <memory>
#include <vector>

namespace Platform
{

class CCanvas;

/// What the last frame of UI cost the GPU.
struct SUiDrawStats
{
    int DrawCalls = 0;
    int Triangles = 0;
    int Canvases = 0;
};

/// Draws canvases with OpenGL ES over whatever the frame holds: one dynamic vertex buffer per canvas, uploaded only
/// when its draw list changed, one draw call per batch, scissors for masks. Needs the window's context current.
class CUiRenderer final
{
public:
    CUiRenderer();
    ~CUiRenderer();
    CUiRenderer(const CUiRenderer&) = delete;
    CUiRenderer& operator=(const CUiRenderer&) = delete;

    /// Draws the canvases in the order given, over a framebuffer of that many pixels.
    void Draw(const std::vector<CCanvas*>& canvases, vec2 framebufferPixels);
    const SUiDrawStats& LastStats() const { return _stats; }

private:
    struct SState;
    void DrawCanvas(CCanvas& canvas, vec2 framebufferPixels, int depth);

    std::unique_ptr<SState> _state;
    SUiDrawStats _stats;
};

} // namespace Platform
