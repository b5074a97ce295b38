#pragma once

#include "platform/app/Window.h"
#include "platform/core/lifetime/Lifetime.h"
#include "platform/ui/events/PointerEventData.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Platform
{

class CInputSystem;
struct SPointerInput;

/// Sends touches to the UI: it finds what a pointer is over (canvases in their order, masks and canvas groups
/// respected) and delivers enter, exit, down, up, click, drag and scroll events to the handlers there, and typed
/// text to the selected object. Filters consulted before delivery drop hits they refuse, which is how input
/// locks keep touches to a few objects.
class CUiEventSystem final : public CLifetimeOwner
{
public:
    /// Keeps a hit when it returns true.
    using CRaycastFilter = std::function<bool(const SUiRaycastHit& hit)>;

    CUiEventSystem() = default;
    ~CUiEventSystem();

    /// Takes pointers, the wheel, text and keys from the input system.
    void Listen(CInputSystem& input);

    /// How far, in screen pixels, a press must move before it becomes a drag.
    float PixelDragThreshold() const { return _dragThreshold; }
    void SetPixelDragThreshold(float pixels) { _dragThreshold = pixels; }

    /// Adds a filter that lasts until its owner ends; every filter must keep a hit for it to count.
    void AddRaycastFilter(const CLifetimeOwner& owner, CRaycastFilter filter);
    /// Everything under a screen point that the filters keep, topmost first.
    std::vector<SUiRaycastHit> RaycastAll(vec2 screenPosition) const;
    /// The same without filters: what is drawn there.
    std::vector<SUiRaycastHit> RaycastUnfiltered(vec2 screenPosition) const;
    bool IsPointerOverUi(vec2 screenPosition) const { return !RaycastAll(screenPosition).empty(); }

    /// The object that takes typed text, if any.
    CObject* Selected() const { return _selected.Get(); }
    void SetSelected(CObject* object);

    /// The state of a pointer that is or was down.
    const SPointerEventData* Pointer(int pointerId) const;

    /// Asks the input system for typed text (a text field is being edited).
    void SetTextInputActive(bool active);

    void HandlePointer(const SPointerInput& input);
    /// A wheel step at a screen position: a scroll for the handler under it.
    void HandleScroll(float notches, vec2 screenPosition);
    void HandleText(const std::string& text);
    void HandleKey(EWindowKey key);

private:
    /// The filters whose owners still live, copied: a filter may add or end another while it runs.
    std::vector<CRaycastFilter> LiveFilters() const;
    /// Whether every filter keeps the hit.
    bool Admits(const SUiRaycastHit& hit) const;
    void UpdateHover(SPointerEventData& pointer, CObject* target);
    void ProcessDrag(SPointerEventData& pointer);
    void Release(SPointerEventData& pointer, bool cancelled);

    struct SFilter
    {
        CRaycastFilter Filter;
        std::shared_ptr<bool> Alive;
    };
    std::vector<SFilter> _filters;
    std::map<int, SPointerEventData> _pointers;
    CRef<CObject> _selected;
    float _dragThreshold = 10;
    CInputSystem* _input = nullptr;
};

} // namespace Platform
