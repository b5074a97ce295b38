#pragma once

#include "platform/math/Math.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Platform
{

class CCanvas;
class CUiTexture;

/// What the last frame of UI cost the GPU.
struct SUiDrawStats
{
    int DrawCalls = 0;
    int Triangles = 0;
    int Canvases = 0;
    /// GPU memory held by pages read from files (atlas pages), in bytes.
    std::size_t FilePageBytes = 0;
};

/// How much the GPU keeps of atlas pages that no screen drew for a while. Past it the longest unused go, to be read
/// from their files again if a screen shows them once more: the software renderer keeps every texture in memory.
/// A page's idleness is measured on the unscaled clock, the game's real time since start, which runs on in a paused
/// window that draws once a second and does not hurry at a high frame rate, as a count of drawn frames did.
struct SUiPageBudget
{
    std::size_t IdleBytes = 48u << 20;
    double IdleSeconds = 5;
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

    /// Draws the canvases in the order given, over a framebuffer of that many pixels, at that many seconds of the
    /// unscaled clock.
    void Draw(const std::vector<CCanvas*>& canvases, vec2 framebufferPixels, double unscaledSeconds);
    const SUiDrawStats& LastStats() const { return _stats; }
    void SetPageBudget(SUiPageBudget budget);
    /// Memory runs low: the next frame drawn lets go of every atlas page read from a file that it does not draw itself,
    /// however recently it was shown. A screen that shows one again reads it from its file once more.
    void DropPagesNotShown();

private:
    struct SState;
    void DrawCanvas(CCanvas& canvas, vec2 framebufferPixels, int depth);
    void NoteDrawn(const std::shared_ptr<CUiTexture>& texture, bool uploadedFromFile);
    void EvictIdlePages();
    void ReleasePage(CUiTexture& page);

    std::unique_ptr<SState> _state;
    SUiDrawStats _stats;
    SUiPageBudget _budget;
};

} // namespace Platform
