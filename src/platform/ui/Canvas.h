#pragma once

#include "platform/ui/RectTransform.h"
#include "platform/ui/draw/CanvasBatcher.h"

#include <functional>
#include <vector>

namespace Platform
{

class CUiGraphic;

/// What the objects above an element make of it: faded by canvas groups, clipped by masks.
struct SCanvasInherited
{
    float Alpha = 1;
    bool BlocksRaycasts = true;
    bool Clipped = false;
    /// Canvas units; meaningful when Clipped.
    SRect Clip;
    /// A mask that hides its own graphic: still hit by pointers, never drawn.
    bool Hidden = false;
};

/// The root of a piece of UI, drawn as one unit after the 3D view. A root canvas spans the whole screen in canvas
/// units (its scaler decides how many); a nested one batches its children on its own, so a change inside it
/// rebuilds only it. A nested canvas with override sorting leaves its parent's order and is sorted with the roots.
class CCanvas final : public CComponent
{
public:
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }

    /// No enabled canvas above it.
    bool IsRoot() const { return ParentCanvas() == nullptr; }
    CCanvas* ParentCanvas() const;
    CCanvas& RootCanvas();
    const CCanvas& RootCanvas() const;
    /// Drawn in the global order of its own: roots and nested canvases that override sorting.
    bool IsSortedAlone() const { return IsRoot() || _overrideSorting; }
    /// The sort order that places it among the others (a nested canvas without override sorting follows its root).
    int EffectiveSortOrder() const;

    /// Screen pixels per canvas unit, from the root's scaler (1 without one).
    float ScaleFactor() const;
    /// The root canvas's size in canvas units.
    vec2 CanvasSize() const;
    /// Screen pixels (bottom left) to canvas units and back.
    vec2 ScreenToCanvas(vec2 screenPixels) const { return screenPixels / ScaleFactor(); }
    vec2 CanvasToScreen(vec2 canvasPoint) const { return canvasPoint * ScaleFactor(); }
    /// Window pixels from the top left (the driver's and the mouse's) to canvas units.
    vec2 WindowToCanvas(vec2 windowPixels) const;
    vec2 CanvasToWindow(vec2 canvasPoint) const;
    /// The part of the screen clear of notches and rounded corners, in canvas units.
    SRect SafeArea() const;

    /// The screen all root canvases cover, in pixels, and its safe area (pixels from the bottom left).
    static void SetScreen(vec2 pixels, std::optional<SRect> safeArea = std::nullopt);
    static vec2 ScreenSize();
    static SRect ScreenSafeArea();

    /// Canvases that are drawn alone, in the order they are drawn: by sort order, then by when they were enabled.
    static std::vector<CCanvas*> SortedCanvases();
    /// Every enabled canvas, in the order they were enabled.
    static const std::vector<CCanvas*>& Enabled();

    /// Walks what this canvas draws, in drawing order: every active graphic with what it inherits, and every
    /// nested canvas that is drawn in its place. Canvases that override sorting are left out.
    void VisitElements(const std::function<void(CUiGraphic&, const SCanvasInherited&)>& graphic,
                       const std::function<void(CCanvas&)>& nested) const;
    /// Every active graphic of the canvas itself, in drawing order, without what it inherits: the same graphics as
    /// VisitElements gives, for a pass that needs only them.
    void VisitGraphics(const std::function<void(CUiGraphic&)>& graphic) const;
    /// What the objects above the canvas give it.
    SCanvasInherited Inherited() const;

    /// A root takes its size from the screen and its scaler (the UI system calls this before layouts run).
    void UpdateFromScreen();
    /// Rebuilds the draw list when anything drawn has changed; returns whether it did.
    bool Rebuild();
    const SCanvasDrawList& DrawList() const { return _drawList; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _sortOrder = 0;
    bool _overrideSorting = false;
    float _appliedScale = 0;
    CCanvasBatcher _batcher;
    SCanvasDrawList _drawList;

    AUTHORED_FIELDS(CCanvas, _sortOrder, _overrideSorting)
};

} // namespace Platform
