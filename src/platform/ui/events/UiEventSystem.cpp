/*
 * Turns raw pointer, wheel, text and key input into calls on UI handlers. Each pointer event is
 * first raycast through the filters, and the topmost hit becomes its target. A press picks the
 * object that will get the up and click and the one that may be dragged; later moves and the
 * release work from that state, kept per pointer id. Text and keys skip the raycast and go to the
 * selected object.
 */
#include "platform/ui/events/UiEventSystem.h"

#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/events/EventHandlers.h"
#include "platform/ui/graphics/UiGraphic.h"

#include <algorithm>

namespace Platform
{

namespace
{

// Nested canvases are entered where the visit meets them, so one list holds the whole tree in
// visiting order and can be walked backwards for topmost first.
void CollectRaycastCandidates(CCanvas& canvas, std::vector<std::pair<CUiGraphic*, SCanvasInherited>>& out)
{
    canvas.VisitElements([&](CUiGraphic& graphic, const SCanvasInherited& inherited) { out.emplace_back(&graphic, inherited); },
                         [&](CCanvas& nested) { CollectRaycastCandidates(nested, out); });
}

/// A clip of no area (masks that do not meet, or a mask padded shut) lets no pointer through, not even on its line.
bool ClipLetsThrough(const SRect& clip, vec2 point)
{
    return clip.Size.x > 0 && clip.Size.y > 0 && clip.Contains(point);
}

} // namespace

CUiEventSystem::~CUiEventSystem()
{
    // Ended here, while the members still exist, so that no connected signal or other lifetime
    // callback reaches a system already partly destroyed.
    Lifetime().End();
}

void CUiEventSystem::Listen(CInputSystem& input)
{
    _input = &input;
    input.Pointer.Connect(*this, [this](const SPointerInput& pointer) { HandlePointer(pointer); });
    // The wheel signal carries no position, so the pointer's current one is used.
    input.Zoom.Connect(*this, [this](float notches) { HandleScroll(notches, _input->PointerPosition()); });
    input.Text.Connect(*this, [this](const std::string& text) { HandleText(text); });
    input.Key.Connect(*this, [this](EWindowKey key) { HandleKey(key); });
}

void CUiEventSystem::AddRaycastFilter(const CLifetimeOwner& owner, CRaycastFilter filter)
{
    // The filter's entry owns this flag and the owner's callback holds it weakly, so the callback
    // does nothing once the entry is gone. It only marks the filter dead and leaves the list
    // alone, because an owner may end while filters run; HandlePointer erases the entry later.
    auto alive = std::make_shared<bool>(true);
    std::weak_ptr<bool> weak = alive;
    owner.Lifetime().OnEnd(
        [weak]
        {
            if (auto flag = weak.lock())
            {
                *flag = false;
            }
        });
    _filters.push_back({std::move(filter), std::move(alive)});
}

std::vector<SUiRaycastHit> CUiEventSystem::RaycastUnfiltered(vec2 screenPosition) const
{
    std::vector<SUiRaycastHit> hits;
    auto canvases = CCanvas::SortedCanvases();
    std::vector<std::pair<CUiGraphic*, SCanvasInherited>> candidates;
    // Canvases and their graphics are both walked backwards, which puts the topmost hit first;
    // HandlePointer and HandleScroll rely on that by taking the front.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
    {
        candidates.clear();
        CollectRaycastCandidates(**canvas, candidates);
        vec2 point = (*canvas)->ScreenToCanvas(screenPosition);
        for (auto it = candidates.rbegin(); it != candidates.rend(); ++it)
        {
            auto& [graphic, inherited] = *it;
            // The clip is tested in canvas space, before the point is converted to the graphic's
            // own space for the tests below.
            if (!graphic->RaycastTarget() || !inherited.BlocksRaycasts || (inherited.Clipped && !ClipLetsThrough(inherited.Clip, point)))
            {
                continue;
            }
            auto& rect = graphic->RectTransform();
            vec2 local = rect.CanvasToLocal(point);
            // The rectangle must contain the point before the graphic's own hit test is asked.
            if (!rect.Rect().Contains(local) || !graphic->IsRaycastHit(local))
            {
                continue;
            }
            SUiRaycastHit hit;
            hit.Graphic = CRef<CUiGraphic>(graphic);
            hit.Object = CRef<CObject>(&graphic->Object());
            hit.Canvas = CRef<CCanvas>(*canvas);
            hit.ScreenPosition = screenPosition;
            hit.CanvasPosition = point;
            hits.push_back(std::move(hit));
        }
    }
    return hits;
}

std::vector<CUiEventSystem::CRaycastFilter> CUiEventSystem::LiveFilters() const
{
    std::vector<CRaycastFilter> filters;
    for (const auto& entry : _filters)
    {
        if (*entry.Alive)
        {
            filters.push_back(entry.Filter);
        }
    }
    return filters;
}

bool CUiEventSystem::Admits(const SUiRaycastHit& hit) const
{
    const auto filters = LiveFilters();
    // With no live filters this is true, so everything is admitted.
    return std::ranges::all_of(filters, [&hit](const CRaycastFilter& filter) { return filter(hit); });
}

std::vector<SUiRaycastHit> CUiEventSystem::RaycastAll(vec2 screenPosition) const
{
    auto hits = RaycastUnfiltered(screenPosition);
    const auto filters = LiveFilters();
    if (filters.empty())
    {
        return hits;
    }
    // The filters were copied once for the whole list, so each hit is judged by the same set.
    std::erase_if(hits, [&filters](const SUiRaycastHit& hit)
                  { return !std::ranges::all_of(filters, [&hit](const CRaycastFilter& filter) { return filter(hit); }); });
    return hits;
}

void CUiEventSystem::SetSelected(CObject* object)
{
    // Selecting the selected object again sends no events.
    if (object == _selected.Get())
    {
        return;
    }
    CObject* previous = _selected.Get();
    // Changed before the handlers run, so Selected() already gives the new object inside
    // OnDeselect. The old object is told first: going from one text field to another switches text
    // input off and then on, so it ends on.
    _selected = CRef<CObject>(object);
    UiEvents::Execute<IDeselectHandler>(previous, [](IDeselectHandler& handler) { handler.OnDeselect(); });
    UiEvents::Execute<ISelectHandler>(object, [](ISelectHandler& handler) { handler.OnSelect(); });
}

void CUiEventSystem::SetTextInputActive(bool active)
{
    // Before Listen there is no input system, and the request is dropped.
    if (_input)
    {
        _input->SetTextInputActive(active);
    }
}

const SPointerEventData* CUiEventSystem::Pointer(int pointerId) const
{
    // A lookup that adds no entry for an unknown id. Entries stay after release, so a lifted
    // pointer can still be found.
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second;
}

void CUiEventSystem::HandlePointer(const SPointerInput& input)
{
    std::erase_if(_filters, [](const SFilter& filter) { return !*filter.Alive; });
    // The first event of an id creates its state. References into a std::map stay valid when other
    // ids are added, so handlers may cause that while this one is in use.
    auto& pointer = _pointers[input.PointerId];
    pointer.PointerId = input.PointerId;
    pointer.Position = input.Position;
    pointer.Delta = input.Delta;
    auto hits = RaycastAll(input.Position);
    // A pointer over nothing gets an empty hit, which clears the previous target.
    pointer.CurrentRaycast = hits.empty() ? SUiRaycastHit{} : hits.front();
    CObject* target = pointer.CurrentRaycast.Object.Get();
    switch (input.Phase)
    {
    case EPointerPhase::Down:
    {
        pointer.PressPosition = input.Position;
        pointer.PressTime = input.Time;
        pointer.PressRaycast = pointer.CurrentRaycast;
        pointer.EligibleForClick = true;
        pointer.Dragging = false;
        // Set again on every press before the drag handlers are initialised, so a handler can turn
        // it off for this press alone, as CTrackControl does.
        pointer.UseDragThreshold = true;
        pointer.Delta = vec2(0);
        UpdateHover(pointer, target);
        // Pressing anything but the selected object ends the selection.
        if (UiEvents::FindHandler<ISelectHandler>(target) != _selected.Get())
        {
            // Done before the press is delivered, so an object that selects itself in
            // OnPointerDown keeps the selection.
            SetSelected(nullptr);
        }
        CObject* pressed =
            UiEvents::ExecuteHierarchy<IPointerDownHandler>(target, [&](IPointerDownHandler& handler) { handler.OnPointerDown(pointer); });
        if (!pressed)
        {
            // An object that handles clicks but not presses still becomes the pressed one, or
            // Release would never click it.
            pressed = UiEvents::FindHandler<IPointerClickHandler>(target);
        }
        if (pressed == pointer.PointerPress.Get() && input.Time - pointer.ClickTime < 0.3)
        {
            ++pointer.ClickCount;
        }
        else
        {
            pointer.ClickCount = 1;
        }
        pointer.ClickTime = input.Time;
        pointer.PointerPress = CRef<CObject>(pressed);
        pointer.RawPointerPress = CRef<CObject>(target);
        // A drag goes to its handler only if the filters would let a touch on the handler itself through: a press on
        // the one marker that an input lock allows must not scroll the map around it, which the lock holds still and
        // which could carry the marker off the screen.
        CObject* drag = UiEvents::FindHandler<IDragHandler>(target);
        SUiRaycastHit onDrag = pointer.CurrentRaycast;
        onDrag.Object = CRef<CObject>(drag);
        // The filters judge a copy of the hit that names the drag handler instead of the object
        // under the finger; a refusal leaves the press without a drag.
        pointer.PointerDrag = CRef<CObject>(drag && Admits(onDrag) ? drag : nullptr);
        UiEvents::Execute<IInitializePotentialDragHandler>(pointer.PointerDrag.Get(), [&](IInitializePotentialDragHandler& handler)
                                                           { handler.OnInitializePotentialDrag(pointer); });
        break;
    }
    case EPointerPhase::Move:
        UpdateHover(pointer, target);
        ProcessDrag(pointer);
        break;
    case EPointerPhase::Up:
        // The raycast above was made at the release position, so Release judges the click by where
        // the finger lifts.
        Release(pointer, false);
        break;
    case EPointerPhase::Cancel:
        Release(pointer, true);
        break;
    }
}

void CUiEventSystem::Release(SPointerEventData& pointer, bool cancelled)
{
    CObject* target = pointer.CurrentRaycast.Object.Get();
    CObject* pressed = pointer.PointerPress.Get();
    // The pressed object gets its up event wherever the pointer is now, and on a cancel too.
    UiEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& handler) { handler.OnPointerUp(pointer); });
    CObject* clickHandler = UiEvents::FindHandler<IPointerClickHandler>(target);
    // A click needs the release to be over the object that was pressed, or over a child that leads
    // up to it: pressing a button and lifting beside it gives an up but no click.
    if (!cancelled && pressed && pressed == clickHandler && pointer.EligibleForClick)
    {
        UiEvents::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& handler) { handler.OnPointerClick(pointer); });
    }
    if (pointer.Dragging)
    {
        UiEvents::Execute<IEndDragHandler>(pointer.PointerDrag.Get(), [&](IEndDragHandler& handler) { handler.OnEndDrag(pointer); });
    }
    // Cleared only after the handlers have run, so they still see the press and drag they are told
    // about.
    pointer.EligibleForClick = false;
    pointer.Dragging = false;
    pointer.PointerPress.Reset();
    pointer.RawPointerPress.Reset();
    pointer.PointerDrag.Reset();
    // A finger that lifts is over nothing.
    UpdateHover(pointer, nullptr);
}

void CUiEventSystem::ProcessDrag(SPointerEventData& pointer)
{
    CObject* dragged = pointer.PointerDrag.Get();
    if (!dragged)
    {
        return;
    }
    if (!pointer.Dragging)
    {
        // Measured from the press and not from the last move, so slow movement adds up: with a
        // threshold of 10, a move to 6 pixels waits and a further one to 12 starts the drag.
        float moved = glm::length(pointer.Position - pointer.PressPosition);
        if (pointer.UseDragThreshold && moved < _dragThreshold)
        {
            return;
        }
        UiEvents::Execute<IBeginDragHandler>(dragged, [&](IBeginDragHandler& handler) { handler.OnBeginDrag(pointer); });
        // The move that starts a drag also delivers its first OnDrag below.
        pointer.Dragging = true;
    }
    // Once something else drags, the press is over and no click will come.
    if (pointer.PointerPress.Get() != dragged)
    {
        // The up event is sent now because the press is forgotten here and Release will not send
        // it. When the pressed object is itself the dragged one, this is skipped and a click can
        // still follow.
        UiEvents::Execute<IPointerUpHandler>(pointer.PointerPress.Get(), [&](IPointerUpHandler& handler) { handler.OnPointerUp(pointer); });
        pointer.EligibleForClick = false;
        pointer.PointerPress.Reset();
        pointer.RawPointerPress.Reset();
    }
    // Read again from the pointer, since the handlers that just ran may have destroyed the object.
    UiEvents::Execute<IDragHandler>(pointer.PointerDrag.Get(), [&](IDragHandler& handler) { handler.OnDrag(pointer); });
}

void CUiEventSystem::UpdateHover(SPointerEventData& pointer, CObject* target)
{
    // The target and everything above it are hovered now; whatever was hovered before and is not, is left.
    // Kept as a list of references, so an object destroyed under the finger leaves nothing stale behind.
    std::vector<CRef<CObject>> chain;
    // With no target the chain is empty, so everything hovered is left.
    for (CObject* object = target; object; object = object->Parent())
    {
        chain.emplace_back(object);
    }
    auto contains = [](const std::vector<CRef<CObject>>& list, const CRef<CObject>& object)
    { return std::find(list.begin(), list.end(), object) != list.end(); };
    std::vector<CRef<CObject>> leaving;
    for (const auto& object : pointer.Hovered)
    {
        // References to destroyed objects are dropped without an exit event.
        if (object && !contains(chain, object))
        {
            leaving.push_back(object);
        }
    }
    std::vector<CRef<CObject>> entering;
    for (const auto& object : chain)
    {
        // Moving between two children of one panel exits the first and enters the second; the
        // panel is in both chains and gets neither event.
        if (!contains(pointer.Hovered, object))
        {
            entering.push_back(object);
        }
    }
    // The new state is stored before any handler runs. Exits come before enters, and both go from
    // the innermost object outwards.
    pointer.Hovered = chain;
    pointer.PointerEnter = CRef<CObject>(target);
    for (const auto& object : leaving)
    {
        UiEvents::Execute<IPointerExitHandler>(object.Get(), [&](IPointerExitHandler& handler) { handler.OnPointerExit(pointer); });
    }
    for (const auto& object : entering)
    {
        UiEvents::Execute<IPointerEnterHandler>(object.Get(), [&](IPointerEnterHandler& handler) { handler.OnPointerEnter(pointer); });
    }
}

void CUiEventSystem::HandleScroll(float notches, vec2 screenPosition)
{
    auto hits = RaycastAll(screenPosition);
    if (hits.empty())
    {
        return;
    }
    // A scroll uses fresh event data, so it does not disturb the press or drag state of any
    // pointer.
    SPointerEventData data;
    data.Position = screenPosition;
    data.Scroll = notches;
    data.CurrentRaycast = hits.front();
    // Starts at the topmost hit and looks up its parents, so a list scrolls when the wheel turns
    // over one of its items.
    UiEvents::ExecuteHierarchy<IScrollHandler>(hits.front().Object.Get(), [&](IScrollHandler& handler) { handler.OnScroll(data); });
}

void CUiEventSystem::HandleText(const std::string& text)
{
    // Offered to the selected object alone, without trying its parents.
    UiEvents::Execute<ITextInputHandler>(_selected.Get(), [&](ITextInputHandler& handler) { handler.OnTextInput(text); });
}

void CUiEventSystem::HandleKey(EWindowKey key)
{
    UiEvents::Execute<ITextInputHandler>(_selected.Get(), [&](ITextInputHandler& handler) { handler.OnKey(key); });
}

} // namespace Platform
