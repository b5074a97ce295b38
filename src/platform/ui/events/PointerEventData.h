#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"

#include <vector>

namespace Platform
{

class CCanvas;
class CObject;
class CUiGraphic;

/// A graphic under a pointer.
struct SUiRaycastHit
{
    CRef<CUiGraphic> Graphic;
    CRef<CObject> Object;
    /// The canvas drawn alone that holds it (the root, or a nested one that overrides sorting).
    CRef<CCanvas> Canvas;
    vec2 ScreenPosition{0};
    /// In the canvas's units.
    vec2 CanvasPosition{0};
    bool IsSet() const { return Object.IsSet(); }
};

/// One finger's state as the UI sees it, handed to every pointer handler. Positions are screen pixels from the
/// bottom left; a handler converts them for its canvas.
struct SPointerEventData
{
    int PointerId = 0;
    vec2 Position{0};
    vec2 Delta{0};
    vec2 PressPosition{0};
    /// Unscaled seconds.
    double PressTime = 0;
    double ClickTime = 0;
    int ClickCount = 0;
    /// The wheel's notches for a scroll event.
    float Scroll = 0;
    bool EligibleForClick = false;
    bool Dragging = false;
    /// Cleared by a handler of the potential-drag event to drag from the first movement.
    bool UseDragThreshold = true;

    /// The deepest object the pointer is over, and every object it entered on the way there.
    CRef<CObject> PointerEnter;
    std::vector<CRef<CObject>> Hovered;
    /// The object that took the press (a pointer-down or click handler), and the object that was hit.
    CRef<CObject> PointerPress;
    CRef<CObject> RawPointerPress;
    /// The object that takes the drag.
    CRef<CObject> PointerDrag;
    SUiRaycastHit CurrentRaycast;
    SUiRaycastHit PressRaycast;
};

} // namespace Platform
