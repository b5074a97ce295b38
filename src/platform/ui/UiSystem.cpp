/*
 * Runs the UI's work for each frame in two steps. The before-canvas phase reads the screen size,
 * lays out and rebuilds the canvases, and the overlay callback then draws them. A frame that is
 * not drawn sets _listsLeftOut, and the next Draw builds the lists before it uses them. Draw also
 * records which canvases it showed and at what screen size, and RebuildCanvases compares against
 * that record to tell whether the picture changed. VisibleElements walks the same sorted canvases
 * to describe for tools what can be seen.
 */
#include "platform/ui/UiSystem.h"

#include "platform/app/FrameLoop.h"
#include "platform/app/Window.h"
#include "platform/core/Log.h"
#include "platform/core/lifetime/Errors.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/device/Device.h"
#include "platform/input/InputSystem.h"
#include "platform/render/OverlayDrawer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/events/EventHandlers.h"
#include "platform/ui/events/Selectable.h"
#include "platform/ui/events/UiEventSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/text/FontLibrary.h"
#include "platform/ui/text/GlyphAtlas.h"
#include "platform/ui/text/UiText.h"

#include <algorithm>
#include <set>

namespace Platform
{

namespace
{

// Hands out the pointer by reference, so that the constructor and destructor can replace it
// through the same function that the lookups use.
CUiSystem*& CurrentSystem()
{
    static CUiSystem* current = nullptr;
    return current;
}

std::string PathOf(const CObject& object)
{
    std::string path = object.Name();
    for (const CObject* parent = object.Parent(); parent; parent = parent->Parent())
    {
        // Parents are put in front while climbing, so a Label inside Button inside Menu ends as
        // Menu/Button/Label.
        path = parent->Name() + "/" + path;
    }
    return path;
}

/// A copy: building a canvas may enable or disable others.
std::vector<CRef<CCanvas>> EnabledCanvases()
{
    std::vector<CRef<CCanvas>> canvases;
    for (auto* canvas : CCanvas::Enabled())
    {
        canvases.emplace_back(canvas);
    }
    return canvases;
}

/// Runs a build over each canvas still shown; one that throws is logged and the others still build.
template <class F>
void BuildEachShown(const std::vector<CRef<CCanvas>>& canvases, F&& build)
{
    for (const auto& canvas : canvases)
    {
        // Each reference is resolved only when its turn comes, since a build earlier in this loop
        // may have destroyed or disabled the canvas.
        if (auto* alive = canvas.Get(); alive && alive->IsActiveAndEnabled())
        {
            try
            {
                build(*alive);
            }
            catch (...)
            {
                LogCurrentException("building the canvas " + alive->Object().Name());
            }
        }
    }
}

} // namespace

// The resources are created while the previous system is still the current one; only the body puts
// this system in its place. The renderer is left out here, so a system that never draws never
// creates one.
CUiSystem::CUiSystem()
    : _previous(CurrentSystem()),
      _sprites(std::make_unique<CSpriteAtlas>()),
      _fonts(std::make_unique<CFontLibrary>()),
      _glyphs(std::make_unique<CGlyphAtlas>()),
      _events(std::make_unique<CUiEventSystem>())
{
    CurrentSystem() = this;
    CDevice::DroppingReloadableAssets().Connect(*this,
                                                [this]
                                                {
                                                    // The renderer exists only from the first Draw on,
                                                    // and the signal may come before that.
                                                    if (_renderer)
                                                    {
                                                        _renderer->DropPagesNotShown();
                                                    }
                                                });
}

// The delegated constructor has finished when this body runs, so an exception thrown here still
// runs the destructor, which puts the previous system back as the current one.
CUiSystem::CUiSystem(CFrameLoop& loop, CInputSystem& input, CWindow& window, CRenderer& renderer) : CUiSystem()
{
    _window = &window;
    _loop = &loop;
    _events->Listen(input);
    // Needs _window, set above. It gives the canvases the window's size at once instead of in the
    // first frame's update.
    PullScreen();
    loop.AddPhaseWork(EFramePhase::BeforeCanvas, *this, [this] { UpdateCanvases(); });
    renderer.AddOverlay(*this, OverlayOrder,
                        [this](COverlayDrawer& overlay)
                        {
                            // Whatever earlier overlays queued goes first; the canvases keep buffers of their own.
                            overlay.Flush();
                            Draw();
                        });
}

CUiSystem::~CUiSystem()
{
    // The lifetime ends before anything is torn down, because the callbacks registered with this
    // system as their owner use its members, the renderer among them.
    Lifetime().End();
    _renderer.reset();
    if (CurrentSystem() == this)
    {
        CurrentSystem() = _previous;
    }
}

CUiSystem& CUiSystem::Current()
{
    if (!CurrentSystem())
    {
        throw CReferenceError("no UI system exists");
    }
    return *CurrentSystem();
}

CUiSystem* CUiSystem::TryCurrent()
{
    return CurrentSystem();
}

void CUiSystem::SetScreen(vec2 pixels, std::optional<SRect> safeArea)
{
    CCanvas::SetScreen(pixels, safeArea);
}

void CUiSystem::SetSafeAreaInsets(vec4 insets)
{
    _safeInsets = insets;
    PullScreen();
}

void CUiSystem::PullScreen()
{
    // Without a window the size last set stays in force, so changing the insets alone does not
    // resize the screen.
    vec2 screen = CCanvas::ScreenSize();
    if (_window)
    {
        screen = vec2(static_cast<float>(_window->PixelWidth()), static_cast<float>(_window->PixelHeight()));
    }
    // The insets are left, top, right, bottom, while the rectangle starts at the bottom left. On a
    // 1000 by 2000 screen, insets of 10, 40, 10, 20 give a corner at (10, 20) and a size of 980 by
    // 1940.
    SRect safe{vec2(_safeInsets.x, _safeInsets.w), screen - vec2(_safeInsets.x + _safeInsets.z, _safeInsets.y + _safeInsets.w)};
    CCanvas::SetScreen(screen, _safeInsets == vec4(0) ? std::nullopt : std::optional<SRect>(safe));
}

// The order matters: root canvases take their size from the screen, layouts work within those
// sizes, and meshes and draw lists are made from the rectangles that the layouts leave. A system
// without a loop always builds its lists here.
void CUiSystem::UpdateCanvases()
{
    PullScreen();
    const auto canvases = EnabledCanvases();
    for (const auto& canvas : canvases)
    {
        if (auto* alive = canvas.Get(); alive && alive->IsActiveAndEnabled())
        {
            alive->UpdateFromScreen();
        }
    }
    CLayoutRebuilder::RebuildPending();
    // Draw lists serve drawing alone: the driver steps most of its frames undrawn, and batching each of them took a
    // sixth of a frame over the menus. The next draw, a frame's or a shot's, builds them from what stands then. The
    // meshes are still made in every frame, in the same order: a text's glyphs enter the glyph atlas as its mesh is
    // made, and where they land there is what the texts of a later picture sample.
    if (_loop && !_loop->IsDrawing())
    {
        BuildEachShown(canvases, [](CCanvas& canvas) { canvas.VisitGraphics([](CUiGraphic& graphic) { graphic.Mesh(); }); });
        // Such a frame leaves the answer of HasChangedSinceDrawn as it was, because changes are
        // gathered only in RebuildCanvases.
        _listsLeftOut = true;
        return;
    }
    RebuildCanvases(canvases);
}

void CUiSystem::RebuildCanvases(const std::vector<CRef<CCanvas>>& canvases)
{
    _listsLeftOut = false;
    // The compound assignment calls Rebuild even when the flag is already set; a short-circuiting
    // "or" would leave the remaining canvases unbuilt. The flag gathers changes over several
    // updates until Draw clears it.
    BuildEachShown(canvases, [this](CCanvas& canvas) { _changedSinceDrawn |= canvas.Rebuild(); });
    // A canvas shown, hidden or put in another order changes the picture though no draw list was rebuilt.
    const auto sorted = CCanvas::SortedCanvases();
    // The comparison covers length as well as order, so going from A, B to either B, A or just A
    // counts as a change. The remembered canvas pointers are only compared, never followed, so
    // they need not outlive their canvases.
    _changedSinceDrawn |=
        CCanvas::ScreenSize() != _drawnScreen || !std::equal(sorted.begin(), sorted.end(), _drawnCanvases.begin(), _drawnCanvases.end());
}

void CUiSystem::Draw()
{
    if (!_renderer)
    {
        // Created at the first draw, when the window's context is current. A budget set earlier
        // was kept in _pageBudget and is handed over here.
        _renderer = std::make_unique<CUiRenderer>();
        _renderer->SetPageBudget(_pageBudget);
    }
    if (_listsLeftOut)
    {
        // Takes a new list of canvases, since some may have been shown or hidden after the update
        // that skipped the lists.
        RebuildCanvases(EnabledCanvases());
    }
    // Sorted only after the rebuild above, which may itself enable or disable canvases.
    const auto canvases = CCanvas::SortedCanvases();
    // Pages age on the main thread's unscaled clock, which the frame loop advances whether or not it draws.
    _renderer->Draw(canvases, CCanvas::ScreenSize(), CScheduler::HasCurrent() ? CScheduler::Current().UnscaledTime() : 0.0);
    // Recorded once the renderer has returned: if drawing throws, the flag stays as it was and the
    // change is still reported.
    _drawnCanvases.assign(canvases.begin(), canvases.end());
    _drawnScreen = CCanvas::ScreenSize();
    _changedSinceDrawn = false;
}

void CUiSystem::SetPageBudget(SUiPageBudget budget)
{
    _pageBudget = budget;
    if (_renderer)
    {
        _renderer->SetPageBudget(budget);
    }
}

const SUiDrawStats& CUiSystem::DrawStats() const
{
    // Until the first draw there is no renderer, and the default statistics are returned.
    return _renderer ? _renderer->LastStats() : _noStats;
}

// Visits the graphics of every sorted canvas, nested ones included, and drops those that are too
// faint, too small or off screen. Texts and controls with a visible graphic of their own are
// listed as they are met. Controls known only through a label are held in seenByLabel and settled
// after the walk.
std::vector<SUiElementInfo> CUiSystem::VisibleElements() const
{
    std::vector<SUiElementInfo> elements;
    vec2 screen = CCanvas::ScreenSize();
    SRect screenRect{vec2(0), screen};
    auto toWindow = [&](const CCanvas& canvas, const SRect& area)
    {
        float scale = canvas.ScaleFactor();
        vec2 low = area.Min * scale;
        vec2 size = area.Size * scale;
        // Turns the y axis over, from canvas units counted upwards to pixels counted downwards. At
        // scale 2 on a screen 1000 high, an area at (10, 20) of size 100 by 30 becomes x 20, y
        // 900, width 200, height 60.
        return vec4(low.x, screen.y - (low.y + size.y), size.x, size.y);
    };
    auto clickable = [](const CObject& object) -> CSelectable*
    {
        for (auto* selectable : object.GetComponents<CSelectable>())
        {
            // A selectable that does not take clicks is passed over. One that is not interactable
            // still counts and is reported with Enabled false.
            if (selectable->IsActiveAndEnabled() && dynamic_cast<IPointerClickHandler*>(selectable))
            {
                return selectable;
            }
        }
        return nullptr;
    };
    auto control = [&](const CObject& object, CSelectable& selectable, const vec4& rect)
    {
        SUiElementInfo info;
        info.Kind = SUiElementInfo::EKind::Button;
        info.Name = object.Name();
        info.Path = PathOf(object);
        if (auto* label = object.GetComponentInChildren<CUiText>())
        {
            info.Text = label->Text();
        }
        info.Rect = rect;
        info.Enabled = selectable.IsInteractable();
        return info;
    };
    // A control whose own picture is transparent (or that has none) is seen by its label alone, and pressed there.
    std::set<const CObject*> listedControls;
    std::vector<std::pair<const CObject*, SUiElementInfo>> seenByLabel;
    // The function calls itself for nested canvases, which a plain lambda could not do by its own
    // name. While canvas changes with each level, sorted stays the outermost one, whose scale
    // turns all areas below it into pixels.
    std::function<void(CCanvas&, const CCanvas&)> visit = [&](CCanvas& canvas, const CCanvas& sorted)
    {
        canvas.VisitElements(
            [&](CUiGraphic& graphic, const SCanvasInherited& inherited)
            {
                float alpha = inherited.Alpha * graphic.Color().a * graphic.Tint().a;
                // The opacities multiply, so a graphic with alpha 0.01 in a group at 0.5 comes to
                // 0.005 and is left out.
                if (inherited.Hidden || alpha <= 0.01f)
                {
                    return;
                }
                SRect area = graphic.RectTransform().WorldRect();
                if (inherited.Clipped)
                {
                    area = area.Intersect(inherited.Clip);
                }
                float scale = sorted.ScaleFactor();
                SRect onScreen{area.Min * scale, area.Size * scale};
                // Measured after clipping, so what a mask cuts away entirely is not listed. A
                // strip 0.2 units wide at scale 2 is 0.4 pixels and is dropped as well.
                if (onScreen.Size.x <= 0.5f || onScreen.Size.y <= 0.5f || !onScreen.Overlaps(screenRect))
                {
                    return;
                }
                CObject& object = graphic.Object();
                auto* text = dynamic_cast<CUiText*>(&graphic);
                if (text)
                {
                    SUiElementInfo info;
                    info.Kind = SUiElementInfo::EKind::Text;
                    info.Name = object.Name();
                    info.Path = PathOf(object);
                    info.Text = text->Text();
                    info.Rect = toWindow(sorted, area);
                    info.Clipped = text->IsClipped();
                    elements.push_back(std::move(info));
                }
                // A control is listed once, with the graphic on its own object.
                if (auto* selectable = clickable(object))
                {
                    // Remembered so that the final pass does not add this control again on account
                    // of a label. A text on the control's own object yields two entries, one as
                    // text and one as button.
                    listedControls.insert(&object);
                    elements.push_back(control(object, *selectable, toWindow(sorted, area)));
                    return;
                }
                if (!text)
                {
                    return;
                }
                // The nearest control above the label, within the canvas, presses it.
                for (const CObject* above = object.Parent(); above && !above->GetComponent<CCanvas>(); above = above->Parent())
                {
                    // The climb stops below the first object that holds a canvas, so a control on
                    // that object itself is not considered.
                    if (auto* selectable = clickable(*above))
                    {
                        const auto* rect = above->GetComponent<CRectTransform>();
                        // Several labels under one control lead to a single entry, made when the
                        // first of them is met.
                        const bool known = std::ranges::any_of(seenByLabel, [above](const auto& seen) { return seen.first == above; });
                        if (rect && !known)
                        {
                            // The entry covers the control's whole rectangle, not just the
                            // label's, cut by the clip that applies to the label.
                            SRect whole = rect->WorldRect();
                            if (inherited.Clipped)
                            {
                                whole = whole.Intersect(inherited.Clip);
                            }
                            seenByLabel.emplace_back(above, control(*above, *selectable, toWindow(sorted, whole)));
                        }
                        break;
                    }
                }
            },
            [&](CCanvas& nested) { visit(nested, sorted); });
    };
    for (auto* canvas : CCanvas::SortedCanvases())
    {
        visit(*canvas, *canvas);
    }
    for (auto& [object, info] : seenByLabel)
    {
        // Checked only after the full walk, because a control's own graphic may be met later than
        // its label.
        if (!listedControls.contains(object))
        {
            elements.push_back(std::move(info));
        }
    }
    return elements;
}

} // namespace Platform
