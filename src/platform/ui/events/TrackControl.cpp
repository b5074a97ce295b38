/*
 * Turns a finger's position on a track into a fraction, and keeps the value that sliders and
 * scrollbars share. Both setters go through Set, which clamps, stores, redraws and then optionally
 * signals. Drags reach the derived control through FollowPointer.
 */
#include "platform/ui/events/TrackControl.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Platform
{

int TrackAxis(ETrackDirection direction)
{
    return direction == ETrackDirection::LeftToRight || direction == ETrackDirection::RightToLeft ? 0 : 1;
}

bool IsTrackReversed(ETrackDirection direction)
{
    return direction == ETrackDirection::RightToLeft || direction == ETrackDirection::TopToBottom;
}

std::optional<float> TrackFraction(const CRectTransform& track, vec2 screenPosition, ETrackDirection direction)
{
    CCanvas* canvas = track.Canvas();
    const vec2 point = canvas ? canvas->ScreenToCanvas(screenPosition) : screenPosition;
    const vec2 local = track.CanvasToLocal(point);
    const SRect rect = track.Rect();
    const int axis = TrackAxis(direction);
    if (rect.Size[axis] <= 0)
    {
        return std::nullopt;
    }
    // With a minimum of -100 and a length of 200, a local 50 gives 0.75, or 0.25 when reversed.
    const float fraction = (local[axis] - rect.Min[axis]) / rect.Size[axis];
    return IsTrackReversed(direction) ? 1 - fraction : fraction;
}

void CTrackControl::SetValue(float value)
{
    Set(value, true);
}

void CTrackControl::SetValueWithoutNotify(float value)
{
    Set(value, false);
}

void CTrackControl::Set(float value, bool notify)
{
    value = Clamped(value);
    // Compared after clamping, so dragging on past an end raises no repeated signals.
    if (value == _value)
    {
        return;
    }
    _value = value;
    // The visuals are updated before listeners run.
    UpdateVisuals();
    if (notify)
    {
        ValueChanged(_value);
    }
}

CRectTransform& CTrackControl::Track() const
{
    if (auto* handle = _handleRect.Get())
    {
        if (auto* track = handle->ParentRect())
        {
            return *track;
        }
    }
    return CRectTransform::Of(Object());
}

void CTrackControl::OnInitializePotentialDrag(SPointerEventData& data)
{
    // The value follows the finger from its first movement.
    data.UseDragThreshold = false;
}

void CTrackControl::OnDrag(SPointerEventData& data)
{
    if (IsInteractable())
    {
        FollowPointer(data.Position);
    }
}

void CTrackControl::Awake()
{
    CSelectable::Awake();
    // Clamps the authored value without a signal; OnEnable draws it.
    _value = Clamped(_value);
}

void CTrackControl::OnEnable()
{
    CSelectable::OnEnable();
    UpdateVisuals();
}

} // namespace Platform
