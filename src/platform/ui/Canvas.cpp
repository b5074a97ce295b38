#include "platform/ui/Canvas.h"

#include "platform/content/Template.h"
#include "platform/core/Sort.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiMask.h"
#include "platform/ui/graphics/UiGraphic.h"

namespace Platform
{

namespace
{

struct SCanvasScreen
{
    vec2 Size{1080, 1920};
    std::optional<SRect> SafeArea;
    std::vector<CCanvas*> Enabled;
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

void ApplyGroups(const CObject& object, SCanvasInherited& state)
{
    for (auto* group : object.GetComponents<CCanvasGroup>())
    {
        if (!group->IsEnabled())
        {
            continue;
        }
        if (group->IgnoreParentGroups())
        {
            state.Alpha = group->Alpha();
            state.BlocksRaycasts = group->BlocksRaycasts();
        }
        else
        {
            state.Alpha *= group->Alpha();
            state.BlocksRaycasts = state.BlocksRaycasts && group->BlocksRaycasts();
        }
    }
}

const CUiMask* EnabledMaskOn(const CObject& object)
{
    auto* mask = object.GetComponent<CUiMask>();
    return mask && mask->IsEnabled() ? mask : nullptr;
}

void ApplyMask(const CObject& object, SCanvasInherited& state)
{
    auto* rect = object.GetComponent<CRectTransform>();
    if (!rect)
    {
        return;
    }
    SRect area = rect->WorldRect();
    state.Clip = state.Clipped ? state.Clip.Intersect(area) : area;
    state.Clipped = true;
}

void VisitObject(const CObject& object, SCanvasInherited state, bool isCanvasObject,
                 const std::function<void(CUiGraphic&, const SCanvasInherited&)>& graphic, const std::function<void(CCanvas&)>& nested)
{
    if (!object.ActiveInHierarchy())
    {
        return;
    }
    if (!isCanvasObject)
    {
        if (auto* canvas = EnabledCanvasOn(object))
        {
            if (!canvas->OverrideSorting())
            {
                nested(*canvas);
            }
            return;
        }
        // A switched-off canvas hides what it holds, as a switched-off root canvas does: menus are hidden this way
        // without waking and sleeping their whole tree.
        if (object.GetComponent<CCanvas>())
        {
            return;
        }
    }
    if (auto* rect = object.GetComponent<CRectTransform>())
    {
        rect->RefreshIfReparented();
    }
    ApplyGroups(object, state);
    const CUiMask* mask = EnabledMaskOn(object);
    for (auto* element : object.GetComponents<CUiGraphic>())
    {
        if (!element->IsEnabled())
        {
            continue;
        }
        SCanvasInherited own = state;
        own.Hidden = mask && !mask->ShowMaskGraphic();
        graphic(*element, own);
    }
    if (mask)
    {
        ApplyMask(object, state);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
    {
        VisitObject(object.Child(i), state, false, graphic, nested);
    }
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
    VisitObject(Object(), Inherited(), true, graphic, nested);
}

SCanvasInherited CCanvas::Inherited() const
{
    std::vector<const CObject*> above;
    for (const CObject* object = Object().Parent(); object; object = object->Parent())
    {
        above.push_back(object);
    }
    SCanvasInherited state;
    for (auto it = above.rbegin(); it != above.rend(); ++it)
    {
        ApplyGroups(**it, state);
        if (EnabledMaskOn(**it))
        {
            ApplyMask(**it, state);
        }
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

void CCanvas::Rebuild()
{
    _batcher.Build(*this, _drawList);
}

void CCanvas::OnEnable()
{
    Screen().Enabled.push_back(this);
    UpdateFromScreen();
}

void CCanvas::OnDisable()
{
    std::erase(Screen().Enabled, this);
}

REGISTER_COMPONENT(CCanvas);

} // namespace Platform
