/*
 * Turns a value and a size into the handle's anchors, and a pointer position back into a value.
 * Both are shares of the track, so UpdateVisuals and FollowPointer must stay inverses of each
 * other.
 */
#include "platform/ui/events/Scrollbar.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace Platform
{

REGISTER_COMPONENT(CScrollbar);

float CScrollbar::Clamped(float value) const
{
    value = std::clamp(value, 0.0f, 1.0f);
    if (_numberOfSteps > 1)
    {
        const float steps = static_cast<float>(_numberOfSteps - 1);
        // Five steps leave four gaps: 0.6 becomes 2.4, rounds to 2 and gives 0.5.
        value = std::round(value * steps) / steps;
    }
    return value;
}

void CScrollbar::SetSize(float size)
{
    size = std::clamp(size, 0.0f, 1.0f);
    if (size != _size)
    {
        _size = size;
        UpdateVisuals();
    }
}

void CScrollbar::UpdateVisuals()
{
    auto* handle = _handleRect.Get();
    if (!handle)
    {
        return;
    }
    const int axis = Axis();
    // The handle travels over what its own length leaves of the track.
    float start = _value * (1 - _size);
    if (IsTrackReversed(_direction))
    {
        // With a size of 0.2 and a value of 0.25, start is 0.2 and mirrors to 0.6.
        start = 1 - _size - start;
    }
    vec2 low{0};
    vec2 high{1};
    low[axis] = start;
    high[axis] = start + _size;
    handle->SetAnchors(low, high);
}

float CScrollbar::TrackFraction(vec2 screenPosition) const
{
    return Platform::TrackFraction(Track(), screenPosition, _direction).value_or(0);
}

void CScrollbar::FollowPointer(vec2 screenPosition)
{
    const float travel = 1 - _size;
    // A handle that fills the track has nowhere to go, and dividing by its travel would fail.
    if (travel <= 0)
    {
        return;
    }
    const float handleMiddle = TrackFraction(screenPosition) - _grabOffset;
    // With a size of 0.2, a middle at 0.65 gives 0.55 / 0.8, about 0.69.
    SetValue((handleMiddle - _size / 2) / travel);
}

void CScrollbar::OnPointerDown(SPointerEventData& data)
{
    CSelectable::OnPointerDown(data);
    if (!IsInteractable())
    {
        return;
    }
    const float middle = _value * (1 - _size) + _size / 2;
    const float pressed = TrackFraction(data.Position);
    if (std::abs(pressed - middle) <= _size / 2)
    {
        // On the handle: it keeps its place under the finger.
        _grabOffset = pressed - middle;
        return;
    }
    // On the track: the handle jumps there.
    _grabOffset = 0;
    FollowPointer(data.Position);
}

void CScrollbar::Awake()
{
    CTrackControl::Awake();
    // The authored size has not passed through SetSize's clamp.
    _size = std::clamp(_size, 0.0f, 1.0f);
}

} // namespace Platform
