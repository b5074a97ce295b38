/*
 * Turns anchors, pivot, offset and size into a pivot-relative rectangle and a local position for
 * the object's transform. Setters first adopt any direct move of the transform, then store the new
 * value and call Refresh, which writes the position, tells listeners, refreshes the children and
 * marks the layout. Rect answers from a kept rectangle while the transform's version stands still.
 * A root driven by its canvas ignores the authored values.
 */
#include "platform/ui/RectTransform.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace Platform
{

SRect SRect::Intersect(const SRect& other) const
{
    vec2 low = glm::max(Min, other.Min);
    vec2 high = glm::min(Max(), other.Max());
    return {low, glm::max(high - low, vec2(0))};
}

CRectTransform& CRectTransform::Of(CObject& object)
{
    if (auto* rect = object.GetComponent<CRectTransform>())
    {
        return *rect;
    }
    return object.AddComponent<CRectTransform>();
}

void CRectTransform::SetAnchorMin(vec2 value)
{
    // Must run before the anchors change: a direct move is turned into an offset by
    // AnchorReference, which would otherwise already use the new anchors.
    SyncFromTransform();
    if (value != _anchorMin)
    {
        _anchorMin = value;
        Refresh();
    }
}

void CRectTransform::SetAnchorMax(vec2 value)
{
    SyncFromTransform();
    if (value != _anchorMax)
    {
        _anchorMax = value;
        Refresh();
    }
}

void CRectTransform::SetAnchors(vec2 min, vec2 max)
{
    SyncFromTransform();
    if (min != _anchorMin || max != _anchorMax)
    {
        _anchorMin = min;
        _anchorMax = max;
        Refresh();
    }
}

void CRectTransform::SetPivot(vec2 value)
{
    SyncFromTransform();
    if (value != _pivot)
    {
        _pivot = value;
        Refresh();
    }
}

void CRectTransform::SetAnchoredPosition(vec2 value)
{
    // Syncing after the assignment would replace the new offset with the one read from a moved
    // transform.
    SyncFromTransform();
    if (value != _anchoredPosition)
    {
        _anchoredPosition = value;
        Refresh();
    }
}

void CRectTransform::SetSizeDelta(vec2 value)
{
    SyncFromTransform();
    if (value != _sizeDelta)
    {
        _sizeDelta = value;
        Refresh();
    }
}

void CRectTransform::Stretch()
{
    SyncFromTransform();
    _anchorMin = vec2(0);
    _anchorMax = vec2(1);
    _anchoredPosition = vec2(0);
    _sizeDelta = vec2(0);
    Refresh();
}

CRectTransform* CRectTransform::ParentRect() const
{
    CObject* parent = Object().Parent();
    return parent ? parent->GetComponent<CRectTransform>() : nullptr;
}

CCanvas* CRectTransform::Canvas() const
{
    for (CObject* object = &Object(); object; object = object->Parent())
    {
        if (auto* canvas = object->GetComponent<CCanvas>(); canvas && canvas->IsEnabled())
        {
            return canvas;
        }
    }
    return nullptr;
}

SRect CRectTransform::Rect() const
{
    // Every change of the values and of the parent's rectangle comes through Refresh, which keeps what it worked
    // out; a new parent, here or above, moves the transform's version instead.
    if (_rectVersion != Object().Transform().Version())
    {
        KeepRect(ComputeRect());
    }
    return _rect;
}

void CRectTransform::KeepRect(const SRect& rect) const
{
    _rect = rect;
    _rectVersion = Object().Transform().Version();
}

SRect CRectTransform::ComputeRect() const
{
    if (_rootSize)
    {
        return {vec2(0), *_rootSize};
    }
    SRect parent;
    if (auto* parentRect = ParentRect())
    {
        parent = parentRect->Rect();
    }
    // With a parent 1080 wide, anchors 0 and 1, a delta of -40 and a pivot of 0.5, the span is
    // 1080, the size 1040 and the left edge -520. Without a parent rectangle the span is zero and
    // the delta is the whole size.
    vec2 span = (_anchorMax - _anchorMin) * parent.Size;
    vec2 size = span + _sizeDelta;
    return {-_pivot * size, size};
}

void CRectTransform::SetSizeWithCurrentAnchors(int axis, float size)
{
    SyncFromTransform();
    SRect parent;
    if (auto* parentRect = ParentRect())
    {
        parent = parentRect->Rect();
    }
    vec2 delta = _sizeDelta;
    // Solves ComputeRect for the delta: a width of 1000 under a 1080 parent with anchors 0 and 1
    // needs -80.
    delta[axis] = size - parent.Size[axis] * (_anchorMax[axis] - _anchorMin[axis]);
    SetSizeDelta(delta);
}

void CRectTransform::SetInsetAndSizeFromParentEdge(ERectEdge edge, float inset, float size)
{
    SyncFromTransform();
    int axis = edge == ERectEdge::Left || edge == ERectEdge::Right ? 0 : 1;
    bool fromEnd = edge == ERectEdge::Right || edge == ERectEdge::Top;
    float anchor = fromEnd ? 1.0f : 0.0f;
    _anchorMin[axis] = anchor;
    _anchorMax[axis] = anchor;
    _sizeDelta[axis] = size;
    // The offset runs to the pivot, not to the near side: from the right edge, inset 20, size 100
    // and pivot 0.5 give -20 - 50 = -70.
    _anchoredPosition[axis] = fromEnd ? -inset - size * (1 - _pivot[axis]) : inset + size * _pivot[axis];
    Refresh();
}

std::array<vec2, 4> CRectTransform::WorldCorners() const
{
    SRect rect = Rect();
    const mat4& world = Object().Transform().LocalToWorld();
    auto map = [&](vec2 local) { return vec2(world * vec4(local, 0, 1)); };
    return {map(rect.Min), map({rect.Min.x, rect.Max().y}), map(rect.Max()), map({rect.Max().x, rect.Min.y})};
}

SRect CRectTransform::WorldRect() const
{
    auto corners = WorldCorners();
    vec2 low = corners[0];
    vec2 high = corners[0];
    for (const auto& corner : corners)
    {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return SRect::FromMinMax(low, high);
}

vec2 CRectTransform::CanvasToLocal(vec2 canvasPoint) const
{
    return vec2(Object().Transform().WorldToLocal() * vec4(canvasPoint, 0, 1));
}

void CRectTransform::DriveAsRoot(std::optional<vec2> canvasSize)
{
    if (_rootSize != canvasSize)
    {
        // The position applied to a driven root is zero, so after release the sync sees no move
        // and the authored offset comes back.
        _rootSize = canvasSize;
        Refresh();
    }
}

void CRectTransform::Awake()
{
    Refresh();
}

void CRectTransform::OnEnable()
{
    Refresh();
    CLayoutRebuilder::MarkLayoutForRebuild(*this);
}

void CRectTransform::OnDisable()
{
    // The parent's layout loses a child.
    if (auto* parent = ParentRect())
    {
        CLayoutRebuilder::MarkLayoutForRebuild(*parent);
    }
}

// Finds the point at the pivot's fraction between the anchors, in the parent's pivot-relative
// space: for a parent from -540 to 540, anchors 0.5 and 1 with pivot 0.5 give 270.
vec2 CRectTransform::AnchorReference() const
{
    auto* parentRect = ParentRect();
    if (!parentRect)
    {
        return vec2(0);
    }
    SRect parent = parentRect->Rect();
    vec2 anchorLow = parent.Min + _anchorMin * parent.Size;
    vec2 anchorHigh = parent.Min + _anchorMax * parent.Size;
    return anchorLow + (anchorHigh - anchorLow) * _pivot;
}

void CRectTransform::SyncFromTransform() const
{
    // Before the first Refresh there is no applied position to compare with, so the authored
    // offset wins over the transform's place.
    if (_rootSize || !_appliedPosition)
    {
        return;
    }
    vec2 now = vec2(Object().Transform().LocalPosition());
    // An unchanged local position under a new parent keeps the authored values (a move that kept local values);
    // a changed one is adopted (a tween, or a move that kept the world position).
    if (now == *_appliedPosition)
    {
        return;
    }
    // The parent is left for Refresh to record: a new one brings the rectangle, its listeners and the children along.
    _anchoredPosition = now - AnchorReference();
    // Recording the adopted place keeps a later sync from measuring it again against a resized
    // parent, which would cancel the anchors' pull.
    _appliedPosition = now;
}

void CRectTransform::RefreshIfReparented()
{
    if (Object().Parent() != _appliedParent)
    {
        Refresh();
    }
}

void CRectTransform::Refresh()
{
    if (!IsAlive())
    {
        return;
    }
    // Adopts a direct move before the position is worked out, or the write below would undo it.
    SyncFromTransform();
    SRect rect = ComputeRect();
    vec3 position = Object().Transform().LocalPosition();
    vec2 pivotPosition = _rootSize ? vec2(0) : AnchorReference() + _anchoredPosition;
    if (position.x != pivotPosition.x || position.y != pivotPosition.y)
    {
        Object().Transform().SetLocalPosition(vec3(pivotPosition, position.z));
    }
    // Kept after the position is written, because that write moves the transform's version and a
    // rectangle stamped earlier would look stale at once.
    KeepRect(rect);
    _appliedPosition = pivotPosition;
    _appliedParent = Object().Parent();
    // The rectangle is pivot-relative, so a move alone ends here: the children's anchor references
    // have not changed.
    if (_lastRect && *_lastRect == rect)
    {
        return;
    }
    bool sizeChanged = !_lastRect || _lastRect->Size != rect.Size;
    // Stored before the listeners run, so a listener that leads back here with the same rectangle
    // stops at the check above.
    _lastRect = rect;
    for (std::size_t i = 0; i < Object().ComponentCount(); ++i)
    {
        if (auto* listener = dynamic_cast<IRectChangeListener*>(&Object().ComponentAt(i)))
        {
            listener->OnRectChanged();
        }
    }
    for (auto* child : Object().Children())
    {
        if (auto* childRect = child->GetComponent<CRectTransform>())
        {
            childRect->Refresh();
        }
    }
    // A pivot going from 0.5 to 0 at size 100 shifts Min from -50 to 0: listeners hear of it, but
    // no layout is marked here.
    if (sizeChanged)
    {
        CLayoutRebuilder::MarkLayoutForRebuild(*this);
    }
}

REGISTER_COMPONENT(CRectTransform);

} // namespace Platform
