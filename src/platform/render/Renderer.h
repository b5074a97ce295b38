#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Signal.h"
#include "platform/math/Math.h"
#include "platform/render/resources/Gpu.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace Platform
{

class CCamera;
class CColorGradePass;
class CFrameLoop;
class CGraphicsQuality;
class CImage;
class COverlayDrawer;
class CRenderAssets;
class CRenderTarget;
class CWindow;
class IPostPass;
struct SGraphicsSettings;

struct SRendererSettings
{
    /// The folder with shaders/, models/ and textures/; empty finds the repository's content/ beside the build.
    std::filesystem::path ContentFolder;
};

/// An outline drawn around everything on one layer: highlighted targets.
struct SOutline
{
    /// -1 draws no outline.
    int Layer = -1;
    vec4 Color{1.0f, 0.69f, 0.125f, 1.0f};
    float WidthPixels = 3;
};

/// Draws the 3D world each frame in the frame loop's Draw phase: every enabled camera of the loaded scenes in
/// order of depth (those with their own targets first), the post-processing chain, then the overlay passes
/// (the UI) at the window's full size. Keeps the last frame's draw calls and triangles for the driver.
class CRenderer final : public CLifetimeOwner
{
public:
    CRenderer(CWindow& window, CFrameLoop& loop, CGraphicsQuality& quality, SRendererSettings settings = {});
    ~CRenderer();

    /// The renderer of this process, if one stands.
    static CRenderer* TryCurrent();

    /// Draws one frame into the window's back buffer; the Draw phase calls it, the driver may too before a shot.
    /// Called by hand it rasterises, whatever SetRasterising says.
    void DrawFrame();
    /// Whether the Draw phase's frames are rasterised (on by default). Off, a frame still runs every step of its
    /// drawing on this side (content made ready, the cameras' lists, the passes, the UI's batches and uploads, the
    /// counters) and the driver gets no draw call or clear: for the frames of a test or a script that nobody looks
    /// at, as the software rasteriser's shading is most of a drawn frame's time. The picture then stays the one last
    /// rasterised, so whatever reads it draws its own frame first (a screenshot does).
    void SetRasterising(bool rasterising) { _rasterising = rasterising; }
    bool IsRasterising() const { return _rasterising; }
    /// Waits until the drawn frame is done. An offscreen window's present does not, and without a wait the
    /// driver's queued frames pile up in memory.
    void FinishFrame();
    /// Draws one camera into a target now, whatever the camera's own target: the armory viewer, a still frame. What
    /// content named and no frame has loaded yet is loaded first.
    void RenderCamera(CCamera& camera, CRenderTarget& target);
    /// The same with settings of its own: a mirrored view without fog or shadows.
    void RenderCamera(CCamera& camera, CRenderTarget& target, const SGraphicsSettings& settings);
    /// The window's size in pixels.
    glm::ivec2 ScreenSize() const;

    /// Raised with the cameras that draw to the screen this frame, before the first of them draws (passes that
    /// draw a view of their own for it, such as a reflection, run here) and after the last one has.
    CSignal<const std::vector<CCamera*>&> BeginContextRendering;
    CSignal<const std::vector<CCamera*>&> EndContextRendering;

    /// Draw calls and triangles of the last frame drawn.
    const SRenderStats& LastFrameStats() const { return _lastFrame; }

    /// Adds a pass drawn over the finished frame, lowest order first, until its owner ends.
    void AddOverlay(const CLifetimeOwner& owner, int order, std::function<void(COverlayDrawer&)> draw);
    /// Adds a post-processing pass, lowest order first (the colour grade is order 0), until its owner ends.
    void AddPostPass(const CLifetimeOwner& owner, int order, IPostPass& pass);
    CColorGradePass& ColorGrade();
    void SetOutline(const SOutline& outline) { _outline = outline; }
    const SOutline& Outline() const { return _outline; }
    /// Keeps the world off the screen while any holder asks: the UI covers all of it, with a still picture of it (a
    /// frozen game under its menus) or an opaque screen (the loading curtain). The cameras that draw to the screen are
    /// left out then; those with targets of their own still draw, as the UI may show their pictures. Each holder
    /// lets go of its own hold only.
    void HideWorld(const void* holder, bool hidden);
    bool IsWorldHidden() const { return !_worldHolders.empty(); }
    /// Whether the cameras would draw the same picture as last frame: the world is hidden or no enabled camera draws
    /// more than its clear colour, and none draws into a target of its own. A frame whose UI did not change then
    /// shows the same picture again, so the window's loop leaves it out.
    bool IsWorldStill() const;

    /// The window's picture as last drawn, rows from the top.
    CImage ReadScreen() const;
    /// Writes the window's picture as a PNG file.
    void SaveScreenshot(const std::filesystem::path& file) const;

    CRenderAssets& Assets();
    CGraphicsQuality& Quality() { return _quality; }
    /// The size of the 3D picture for a window: the render scale of a 1080-pixel-wide screen, never above the window.
    static glm::ivec2 ScaledSize(int windowWidth, int windowHeight, float renderScale);

private:
    struct SState;

    void Draw(bool rasterise);

    CWindow& _window;
    CGraphicsQuality& _quality;
    std::unique_ptr<SState> _state;
    SRenderStats _lastFrame;
    SOutline _outline;
    std::vector<const void*> _worldHolders;
    CRenderer* _previous = nullptr;
    bool _rasterising = true;
};

} // namespace Platform
