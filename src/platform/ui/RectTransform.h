#pragma once

#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

#include <array>
#include <optional>

namespace Platform
{

class CCanvas;
class CObject;

/// An axis-aligned rectangle: its lower-left corner and its size.
struct SRect
{
    vec2 Min{0};
    vec2 Size{0};

    static SRect FromMinMax(vec2 min, vec2 max) { return {min, max - min}; }
    vec2 Max() const { return Min + Size; }
    vec2 Center() const { return Min + Size * 0.5f; }
    float Width() const { return Size.x; }
    float Height() const { return Size.y; }
    bool Contains(vec2 point) const
    {
        return point.x >= Min.x && point.y >= Min.y && point.x <= Min.x + Size.x && point.y <= Min.y + Size.y;
    }
    /// True when the two share some area (touching edges do not count).
    bool Overlaps(const SRect& other) const
    {
        return Min.x < other.Min.x + other.Size.x && other.Min.x < Min.x + Size.x && Min.y < other.Min.y + other.Size.y &&
               other.Min.y < Min.y + Size.y;
    }
    /// The common part; empty (zero size) when they do not overlap.
    SRect Intersect(const SRect& other) const;
    friend bool operator==(const SRect& a, const SRect& b) { return a.Min == b.Min && a.Size == b.Size; }
    friend bool operator!=(const SRect& a, const SRect& b) { return !(a == b); }
};

/// Where something sits in a rectangle it does not fill: a text in its own, a layout's children in the layout.
enum class EAlignment
{
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};
ENUM_NAMES(EAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// The horizontal and vertical parts of an alignment, each 0 (start), 0.5 or 1 (end); vertical counts from the top.
inline vec2 AlignmentFractions(EAlignment alignment)
{
    int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

/// The side of a parent that a child is placed against.
enum class ERectEdge
{
    Left,
    Right,
    Top,
    Bottom,
};

/// A component that wants to hear when the rectangle of its own object changes size or place in its parent.
class IRectChangeListener
{
public:
    virtual ~IRectChangeListener() = default;
    virtual void OnRectChanged() = 0;
};

/// Where a UI object stands in its parent's rectangle: anchors (fractions of the parent's rectangle), a pivot
/// (fraction of its own), the pivot's offset from the anchors and the size beyond the anchors' span.
/// It keeps the object's transform at the pivot, so children and graphics work in pivot-relative units;
/// rotation and scale of the transform stay free for animations. All lengths are canvas units.
class CRectTransform final : public CComponent
{
public:
    /// The rect transform of an object, added when it has none.
    static CRectTransform& Of(CObject& object);

    vec2 AnchorMin() const { return _anchorMin; }
    vec2 AnchorMax() const { return _anchorMax; }
    vec2 Pivot() const { return _pivot; }
    vec2 AnchoredPosition() const
    {
        SyncFromTransform();
        return _anchoredPosition;
    }
    vec2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(vec2 value);
    void SetAnchorMax(vec2 value);
    void SetAnchors(vec2 min, vec2 max);
    void SetPivot(vec2 value);
    void SetAnchoredPosition(vec2 value);
    void SetSizeDelta(vec2 value);
    /// Stretches the object over its whole parent.
    void Stretch();

    /// The rectangle in the object's own space, relative to its pivot. It is kept until its own values change, its
    /// parent's rectangle does or its transform's version moves (a new parent here or above).
    SRect Rect() const;
    vec2 Size() const { return Rect().Size; }
    /// Sets the size along one axis (0 = x, 1 = y) without moving the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    /// Anchors to one edge of the parent and sits inset from it with the given size, as layout groups place children.
    void SetInsetAndSizeFromParentEdge(ERectEdge edge, float inset, float size);

    /// Corners in canvas units: bottom left, top left, top right, bottom right.
    std::array<vec2, 4> WorldCorners() const;
    /// The smallest canvas-space rectangle that holds the corners.
    SRect WorldRect() const;
    /// A canvas point in this object's pivot-relative space.
    vec2 CanvasToLocal(vec2 canvasPoint) const;
    bool ContainsCanvasPoint(vec2 canvasPoint) const { return Rect().Contains(CanvasToLocal(canvasPoint)); }

    CRectTransform* ParentRect() const;
    /// A move to another parent keeps the world position; the rectangle and its children catch up here (canvases
    /// call it each frame, so nobody else needs to).
    void RefreshIfReparented();
    /// The nearest enabled canvas on this object or above it.
    CCanvas* Canvas() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CCanvas;

    /// A root canvas makes its rectangle the whole canvas, whatever the authored values say.
    void DriveAsRoot(std::optional<vec2> canvasSize);
    /// Brings the transform and everything below up to date after a change.
    void Refresh();
    /// Takes over a move of the transform made directly (a tween, a pool placing an item, a new parent that kept the
    /// world place); the new parent itself is recorded by Refresh.
    void SyncFromTransform() const;
    vec2 AnchorReference() const;
    /// The rectangle worked out from the values and the parent's rectangle.
    SRect ComputeRect() const;
    /// Keeps a rectangle just worked out with the transform's version it holds for.
    void KeepRect(const SRect& rect) const;

    vec2 _anchorMin{0.5f};
    vec2 _anchorMax{0.5f};
    vec2 _pivot{0.5f};
    mutable vec2 _anchoredPosition{0};
    vec2 _sizeDelta{100};
    mutable std::optional<vec2> _appliedPosition;
    const CObject* _appliedParent = nullptr;
    std::optional<vec2> _rootSize;
    std::optional<SRect> _lastRect;
    mutable SRect _rect;
    /// The transform's version `_rect` was worked out at; none before the first time.
    mutable std::optional<std::uint64_t> _rectVersion;

    AUTHORED_FIELDS(CRectTransform, _anchorMin, _anchorMax, _pivot, _anchoredPosition, _sizeDelta)
};

} // namespace Platform
