#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/math/Math.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/draw/UiRenderer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{

class CFrameLoop;
class CInputSystem;
class CRenderer;
class CWindow;
class CSpriteAtlas;
class CFontLibrary;
class CGlyphAtlas;
class CUiEventSystem;

/// A text or control now on screen, as tools see it (the driver's "ui" command).
struct SUiElementInfo
{
    enum class EKind
    {
        Text,
        Button,
    };
    EKind Kind = EKind::Text;
    std::string Name;
    std::string Path;
    std::string Text;
    /// Window pixels from the top left: x, y, width, height.
    vec4 Rect{0};
    bool Clipped = false;
    bool Enabled = true;
};

/// The UI toolkit of the process: its sprites, fonts, glyphs and event system, and the frame work that lays out,
/// batches and draws every canvas. Touches go in through the input phase; layouts run in the before-canvas phase
/// for canvases that changed; canvases are drawn as the renderer's overlay, after the 3D view and its
/// post-processing, at the window's full size. When memory runs low, the atlas pages that the screen does not draw go
/// from the GPU, to be read from their files again when shown.
class CUiSystem final : public CLifetimeOwner
{
public:
    /// Resources and events only, for tests and tools that step it themselves.
    CUiSystem();
    /// Hooks into the frame: events from the input system, layouts before the canvas, drawing as an overlay.
    CUiSystem(CFrameLoop& loop, CInputSystem& input, CWindow& window, CRenderer& renderer);
    /// Where the UI stands among the renderer's overlays.
    static constexpr int OverlayOrder = 100;
    ~CUiSystem();
    CUiSystem(const CUiSystem&) = delete;
    CUiSystem& operator=(const CUiSystem&) = delete;

    /// The system of this process; throws when none exists.
    static CUiSystem& Current();
    static CUiSystem* TryCurrent();

    CSpriteAtlas& Sprites() { return *_sprites; }
    CFontLibrary& Fonts() { return *_fonts; }
    CGlyphAtlas& Glyphs() { return *_glyphs; }
    CUiEventSystem& Events() { return *_events; }

    /// The screen in pixels and its safe area (pixels from the bottom left); a window sets both every frame.
    void SetScreen(vec2 pixels, std::optional<SRect> safeArea = std::nullopt);
    /// Insets of the safe area from the screen's edges (left, top, right, bottom), as a phone's notch would give.
    void SetSafeAreaInsets(vec4 insets);

    /// The before-canvas work: sizes root canvases for the screen, runs the layouts that changed and rebuilds the
    /// draw lists of the canvases that changed. A frame that the loop does not draw leaves the draw lists to the next
    /// draw, which rebuilds them from what stands then.
    void UpdateCanvases();
    /// Draws every canvas over the current framebuffer (the window's context must be current).
    void Draw();
    /// Whether what the canvases show changed since they were last drawn: a draw list rebuilt, a canvas shown,
    /// hidden or put in another order, or the screen resized.
    bool HasChangedSinceDrawn() const { return _changedSinceDrawn; }
    const SUiDrawStats& DrawStats() const;
    /// How much of the atlas pages that no screen drew for a while the GPU keeps.
    void SetPageBudget(SUiPageBudget budget);

    /// Texts and buttons now visible on screen, in drawing order.
    std::vector<SUiElementInfo> VisibleElements() const;

private:
    void PullScreen();
    void RebuildCanvases(const std::vector<CRef<CCanvas>>& canvases);

    CUiSystem* _previous = nullptr;
    const CFrameLoop* _loop = nullptr;
    /// The draw lists were last left unbuilt by a frame that was not drawn.
    bool _listsLeftOut = false;
    std::unique_ptr<CSpriteAtlas> _sprites;
    std::unique_ptr<CFontLibrary> _fonts;
    std::unique_ptr<CGlyphAtlas> _glyphs;
    std::unique_ptr<CUiEventSystem> _events;
    std::unique_ptr<CUiRenderer> _renderer;
    CWindow* _window = nullptr;
    vec4 _safeInsets{0};
    SUiDrawStats _noStats;
    SUiPageBudget _pageBudget;
    std::vector<const CCanvas*> _drawnCanvases;
    vec2 _drawnScreen{0};
    bool _changedSinceDrawn = true;
};

} // namespace Platform
