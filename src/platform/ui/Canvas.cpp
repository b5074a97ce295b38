#include "platform/ui/Canvas.h"

#include "platform/content/Template.h"
#include "platform/core/Sort.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiMask.h"
#include "platform/ui/graphics/UiGraphic.h"

#include <unordered_map>

namespace Platform
{

namespace
{

/// One object of a canvas's walk, or a nested canvas in its place. Its children follow it, up to `End`.
struct SWalkNode
{
    CRectTransform* Rect = nullptr;
    const CUiMask* Mask = nullptr;
    CCanvas* Nested = nullptr;
    std::size_t GroupsBegin = 0;
    std::size_t GroupsEnd = 0;
    std::size_t GraphicsBegin = 0;
    std::size_t GraphicsEnd = 0;
    std::size_t End = 0;
};

/// What a walk over a canvas finds that only a change to the hierarchy changes: which objects above and below take
/// part, with their enabled groups, masks, graphics and nested canvases, in drawing order. Fades, clips and meshes
/// are read afresh on every walk, so an unchanged hierarchy is walked without asking objects for their components.
/// It holds while nothing changes below the canvas's object nor on the objects above it, whatever other trees do.
struct SCanvasWalk
{
    std::uint64_t HierarchyVersion = 0;
    /// The objects above, nearest first, with the count of their own parts when they were recorded.
    std::vector<std::pair<const CObject*, std::uint64_t>> AboveParts;
    std::vector<SWalkNode> Above;
    std::vector<SWalkNode> Nodes;
    std::vector<const CCanvasGroup*> Groups;
    std::vector<CUiGraphic*> Graphics;
    int Replaying = 0;
};

struct SCanvasScreen
{
    vec2 Size{1080, 1920};
    std::optional<SRect> SafeArea;
    std::vector<CCanvas*> Enabled;
    /// Kept while a canvas is enabled (or walked); an entry that outlives its canvas is recorded afresh, since a new
    /// object starts at a count no walk has seen.
    std::unordered_map<const CCanvas*, SCanvasWalk> Walks;
};

SCanvasScreen& Screen()
{
    static SCanvasScreen screen;
    return screen;
}

CCanvas* EnabledCanvasOn(const CObject& object)
{
    for (auto* canvas : object.GetComponents<CCanvas>())
    {
        if (canvas->IsEnabled())
        {
            return canvas;
        }
    }
    return nullptr;
}

void ApplyGroup(const CCanvasGroup& group, SCanvasInherited& state)
{
    if (group.IgnoreParentGroups())
    {
        state.Alpha = group.Alpha();
        state.BlocksRaycasts = group.BlocksRaycasts();
    }
    else
    {
        state.Alpha *= group.Alpha();
        state.BlocksRaycasts = state.BlocksRaycasts && group.BlocksRaycasts();
    }
}

const CUiMask* EnabledMaskOn(const CObject& object)
{
    auto* mask = object.GetComponent<CUiMask>();
    return mask && mask->IsEnabled() ? mask : nullptr;
}

void ApplyMask(const CUiMask& mask, const CRectTransform& rect, SCanvasInherited& state)
{
    SRect area = mask.ClipArea(rect);
    state.Clip = state.Clipped ? state.Clip.Intersect(area) : area;
    state.Clipped = true;
}

SWalkNode RecordParts(const CObject& object, SCanvasWalk& walk)
{
    SWalkNode node;
    node.Rect = object.GetComponent<CRectTransform>();
    node.GroupsBegin = walk.Groups.size();
    for (auto* group : object.GetComponents<CCanvasGroup>())
    {
        if (group->IsEnabled())
        {
            walk.Groups.push_back(group);
        }
    }
    node.GroupsEnd = walk.Groups.size();
    node.Mask = EnabledMaskOn(object);
    return node;
}

void Record(const CObject& object, bool isCanvasObject, SCanvasWalk& walk)
{
    if (!object.ActiveInHierarchy())
    {
        return;
    }
    if (!isCanvasObject)
    {
        if (auto* canvas = EnabledCanvasOn(object))
        {
            SWalkNode node;
            node.Nested = canvas;
            node.End = walk.Nodes.size() + 1;
            walk.Nodes.push_back(node);
            return;
        }
        // A switched-off canvas hides what it holds, as a switched-off root canvas does: menus are hidden this way
        // without waking and sleeping their whole tree.
        if (object.GetComponent<CCanvas>())
        {
            return;
        }
    }
    std::size_t index = walk.Nodes.size();
    SWalkNode node = RecordParts(object, walk);
    node.GraphicsBegin = walk.Graphics.size();
    for (auto* element : object.GetComponents<CUiGraphic>())
    {
        if (element->IsEnabled())
        {
            walk.Graphics.push_back(element);
        }
    }
    node.GraphicsEnd = walk.Graphics.size();
    walk.Nodes.push_back(node);
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
    {
        Record(object.Child(i), false, walk);
    }
    walk.Nodes[index].End = walk.Nodes.size();
}

bool IsCurrent(const SCanvasWalk& walk, const CObject& canvasObject)
{
    if (walk.HierarchyVersion != canvasObject.HierarchyVersion())
    {
        return false;
    }
    std::size_t index = 0;
    for (const CObject* object = canvasObject.Parent(); object; object = object->Parent(), ++index)
    {
        if (index == walk.AboveParts.size() || walk.AboveParts[index].first != object ||
            walk.AboveParts[index].second != object->PartsVersion())
        {
            return false;
        }
    }
    return index == walk.AboveParts.size();
}

SCanvasWalk& WalkOf(const CCanvas& canvas)
{
    SCanvasWalk& walk = Screen().Walks[&canvas];
    const CObject& canvasObject = canvas.Object();
    if (walk.Replaying > 0 || IsCurrent(walk, canvasObject))
    {
        return walk;
    }
    walk.AboveParts.clear();
    walk.Above.clear();
    walk.Nodes.clear();
    walk.Groups.clear();
    walk.Graphics.clear();
    for (const CObject* object = canvasObject.Parent(); object; object = object->Parent())
    {
        walk.AboveParts.emplace_back(object, object->PartsVersion());
    }
    for (auto it = walk.AboveParts.rbegin(); it != walk.AboveParts.rend(); ++it)
    {
        walk.Above.push_back(RecordParts(*it->first, walk));
    }
    Record(canvasObject, true, walk);
    walk.HierarchyVersion = canvasObject.HierarchyVersion();
    return walk;
}

void ApplyParts(const SCanvasWalk& walk, const SWalkNode& node, SCanvasInherited& state)
{
    for (std::size_t i = node.GroupsBegin; i < node.GroupsEnd; ++i)
    {
        ApplyGroup(*walk.Groups[i], state);
    }
    if (node.Mask && node.Rect)
    {
        ApplyMask(*node.Mask, *node.Rect, state);
    }
}

std::size_t Replay(const SCanvasWalk& walk, std::size_t index, SCanvasInherited state,
                   const std::function<void(CUiGraphic&, const SCanvasInherited&)>& graphic, const std::function<void(CCanvas&)>& nested)
{
    const SWalkNode& node = walk.Nodes[index];
    if (node.Nested)
    {
        if (!node.Nested->OverrideSorting())
        {
            nested(*node.Nested);
        }
        return node.End;
    }
    if (node.Rect)
    {
        node.Rect->RefreshIfReparented();
    }
    for (std::size_t i = node.GroupsBegin; i < node.GroupsEnd; ++i)
    {
        ApplyGroup(*walk.Groups[i], state);
    }
    for (std::size_t i = node.GraphicsBegin; i < node.GraphicsEnd; ++i)
    {
        SCanvasInherited own = state;
        own.Hidden = node.Mask && !node.Mask->ShowMaskGraphic();
        graphic(*walk.Graphics[i], own);
    }
    if (node.Mask && node.Rect)
    {
        ApplyMask(*node.Mask, *node.Rect, state);
    }
    for (std::size_t child = index + 1; child < node.End;)
    {
        child = Replay(walk, child, state, graphic, nested);
    }
    return node.End;
}

} // namespace

CCanvas* CCanvas::ParentCanvas() const
{
    for (CObject* object = Object().Parent(); object; object = object->Parent())
    {
        if (auto* canvas = EnabledCanvasOn(*object))
        {
            return canvas;
        }
    }
    return nullptr;
}

CCanvas& CCanvas::RootCanvas()
{
    CCanvas* canvas = this;
    while (auto* parent = canvas->ParentCanvas())
    {
        canvas = parent;
    }
    return *canvas;
}

const CCanvas& CCanvas::RootCanvas() const
{
    return const_cast<CCanvas*>(this)->RootCanvas();
}

int CCanvas::EffectiveSortOrder() const
{
    return IsSortedAlone() ? _sortOrder : RootCanvas().EffectiveSortOrder();
}

float CCanvas::ScaleFactor() const
{
    const CCanvas& root = RootCanvas();
    if (auto* scaler = root.GetComponent<CCanvasScaler>(); scaler && scaler->IsEnabled())
    {
        return scaler->ScaleFor(ScreenSize());
    }
    return 1;
}

vec2 CCanvas::CanvasSize() const
{
    return ScreenSize() / ScaleFactor();
}

vec2 CCanvas::WindowToCanvas(vec2 windowPixels) const
{
    return ScreenToCanvas({windowPixels.x, ScreenSize().y - windowPixels.y});
}

vec2 CCanvas::CanvasToWindow(vec2 canvasPoint) const
{
    vec2 screen = CanvasToScreen(canvasPoint);
    return {screen.x, ScreenSize().y - screen.y};
}

SRect CCanvas::SafeArea() const
{
    float scale = ScaleFactor();
    SRect area = ScreenSafeArea();
    return {area.Min / scale, area.Size / scale};
}

void CCanvas::SetScreen(vec2 pixels, std::optional<SRect> safeArea)
{
    auto& screen = Screen();
    screen.Size = glm::max(pixels, vec2(1));
    screen.SafeArea = safeArea;
}

vec2 CCanvas::ScreenSize()
{
    return Screen().Size;
}

SRect CCanvas::ScreenSafeArea()
{
    auto& screen = Screen();
    return screen.SafeArea ? screen.SafeArea->Intersect({vec2(0), screen.Size}) : SRect{vec2(0), screen.Size};
}

std::vector<CCanvas*> CCanvas::SortedCanvases()
{
    std::vector<CCanvas*> sorted;
    for (auto* canvas : Screen().Enabled)
    {
        if (canvas->IsActiveAndEnabled() && canvas->IsSortedAlone())
        {
            sorted.push_back(canvas);
        }
    }
    StableSort(sorted, [](const CCanvas* a, const CCanvas* b) { return a->EffectiveSortOrder() < b->EffectiveSortOrder(); });
    return sorted;
}

const std::vector<CCanvas*>& CCanvas::Enabled()
{
    return Screen().Enabled;
}

void CCanvas::VisitElements(const std::function<void(CUiGraphic&, const SCanvasInherited&)>& graphic,
                            const std::function<void(CCanvas&)>& nested) const
{
    SCanvasWalk& walk = WalkOf(*this);
    SCanvasInherited inherited = Inherited();
    if (walk.Nodes.empty())
    {
        return;
    }
    // A callback that changes the hierarchy and walks this canvas again gets the same walk, so the one in hand stays
    // whole; the next walk takes the change in.
    ++walk.Replaying;
    CScopeGuard done([&walk] { --walk.Replaying; });
    Replay(walk, 0, inherited, graphic, nested);
}

void CCanvas::VisitGraphics(const std::function<void(CUiGraphic&)>& graphic) const
{
    SCanvasWalk& walk = WalkOf(*this);
    ++walk.Replaying;
    CScopeGuard done([&walk] { --walk.Replaying; });
    // The walk keeps its nodes in the order a replay reaches them, each before its children, so a pass in that order
    // meets the graphics as VisitElements does, without carrying the fades and clips down.
    for (const SWalkNode& node : walk.Nodes)
    {
        if (node.Nested)
        {
            continue;
        }
        if (node.Rect)
        {
            node.Rect->RefreshIfReparented();
        }
        for (std::size_t i = node.GraphicsBegin; i < node.GraphicsEnd; ++i)
        {
            graphic(*walk.Graphics[i]);
        }
    }
}

SCanvasInherited CCanvas::Inherited() const
{
    SCanvasWalk& walk = WalkOf(*this);
    SCanvasInherited state;
    for (const SWalkNode& node : walk.Above)
    {
        ApplyParts(walk, node, state);
    }
    return state;
}

void CCanvas::UpdateFromScreen()
{
    auto& rect = CRectTransform::Of(Object());
    if (!IsRoot())
    {
        rect.DriveAsRoot(std::nullopt);
        return;
    }
    float scale = ScaleFactor();
    rect.DriveAsRoot(ScreenSize() / scale);
    if (scale != _appliedScale)
    {
        // Text is drawn from glyphs made at the screen's pixel size, so a new scale redraws it all.
        _appliedScale = scale;
        for (auto* graphic : Object().GetComponentsInChildren<CUiGraphic>(true))
        {
            graphic->SetVerticesDirty();
        }
    }
}

bool CCanvas::Rebuild()
{
    return _batcher.Build(*this, _drawList);
}

void CCanvas::OnEnable()
{
    Screen().Enabled.push_back(this);
    UpdateFromScreen();
}

void CCanvas::OnDisable()
{
    std::erase(Screen().Enabled, this);
    // Not while it is being walked: a callback of that walk switched it off.
    if (auto walk = Screen().Walks.find(this); walk != Screen().Walks.end() && walk->second.Replaying == 0)
    {
        Screen().Walks.erase(walk);
    }
}

REGISTER_COMPONENT(CCanvas);

} // namespace Platform
