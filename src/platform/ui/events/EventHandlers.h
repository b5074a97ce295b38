#pragma once

#include "platform/app/Window.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/events/PointerEventData.h"

#include <string>

namespace Platform
{

/// Handlers of pointer events; a component implements those it needs. Events go to the deepest object hit
/// that has a handler, climbing from the object that was hit.
class IPointerEnterHandler
{
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(SPointerEventData& data) = 0;
};

class IPointerExitHandler
{
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(SPointerEventData& data) = 0;
};

class IPointerDownHandler
{
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(SPointerEventData& data) = 0;
};

class IPointerUpHandler
{
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(SPointerEventData& data) = 0;
};

/// A press and release on the same handler, with no drag between.
class IPointerClickHandler
{
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(SPointerEventData& data) = 0;
};

/// Sent on press to the object that would take a drag; it may switch the drag threshold off for this pointer.
class IInitializePotentialDragHandler
{
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(SPointerEventData& data) = 0;
};

class IBeginDragHandler
{
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(SPointerEventData& data) = 0;
};

class IDragHandler
{
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(SPointerEventData& data) = 0;
};

class IEndDragHandler
{
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(SPointerEventData& data) = 0;
};

class IScrollHandler
{
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(SPointerEventData& data) = 0;
};

/// The selected object is the one that takes typed text (a text field being edited).
class ISelectHandler
{
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

class IDeselectHandler
{
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

/// Typed text and editing keys, sent to the selected object.
class ITextInputHandler
{
public:
    virtual ~ITextInputHandler() = default;
    virtual void OnTextInput(const std::string& text) = 0;
    virtual void OnKey(EWindowKey key) = 0;
};

namespace UiEvents
{

/// Calls the handler on every active, enabled component of the object that implements it; false when none does.
template <class THandler, class F>
bool Execute(CObject* object, F&& call)
{
    if (!object || object->IsDestroyed() || !object->ActiveInHierarchy())
    {
        return false;
    }
    // A snapshot: handlers may add, remove or destroy components while the event runs.
    std::vector<CRef<CComponent>> targets;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i)
    {
        auto& component = object->ComponentAt(i);
        if (dynamic_cast<THandler*>(&component) && component.IsActiveAndEnabled())
        {
            targets.emplace_back(&component);
        }
    }
    bool handled = false;
    for (const auto& target : targets)
    {
        if (auto* component = target.Get(); component && component->IsActiveAndEnabled())
        {
            handled = true;
            // A handler that throws is logged; the others and the rest of the touch go on.
            try
            {
                call(*dynamic_cast<THandler*>(component));
            }
            catch (...)
            {
                LogCurrentException("UI event handler on " + object->Name());
            }
        }
    }
    return handled;
}

/// The object that would take the event: the start object or its nearest ancestor with such a handler.
template <class THandler>
CObject* FindHandler(CObject* start)
{
    for (CObject* object = start; object; object = object->Parent())
    {
        if (object->IsDestroyed() || !object->ActiveInHierarchy())
        {
            continue;
        }
        for (std::size_t i = 0; i < object->ComponentCount(); ++i)
        {
            auto& component = object->ComponentAt(i);
            if (dynamic_cast<THandler*>(&component) && component.IsActiveAndEnabled())
            {
                return object;
            }
        }
    }
    return nullptr;
}

/// Sends the event to FindHandler's object; returns it, or null when nothing took the event.
template <class THandler, class F>
CObject* ExecuteHierarchy(CObject* start, F&& call)
{
    CObject* target = FindHandler<THandler>(start);
    if (target)
    {
        Execute<THandler>(target, std::forward<F>(call));
    }
    return target;
}

} // namespace UiEvents

} // namespace Platform
