/*
 * Maps a value in a range to a fraction of a track and back. Pointer input becomes a fraction,
 * then a value, and UpdateVisuals turns the value into anchors for the fill and the handle.
 */
#include "platform/ui/events/Slider.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/graphics/UiGraphic.h"

namespace Platform
{

float CSlider::Clamped(float value) const
{
    // The range may run backwards, while std::clamp needs its low limit first.
    float low = std::min(_minValue, _maxValue);
    float high = std::max(_minValue, _maxValue);
    value = std::clamp(value, low, high);
    return _wholeNumbers ? std::round(value) : value;
}

float CSlider::NormalizedValue() const
{
    if (_maxValue == _minValue)
    {
        return 0;
    }
    // Also holds for a backwards range: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void CSlider::SetNormalizedValue(float value)
{
    SetValue(_minValue + (_maxValue - _minValue) * value);
}

void CSlider::SetRange(float minValue, float maxValue)
{
    _minValue = minValue;
    _maxValue = maxValue;
    Set(_value, true);
    // The value may stay the same while its fraction changes: 5 is half of 0 to 10 but a quarter
    // of 0 to 20.
    UpdateVisuals();
}

void CSlider::UpdateVisuals()
{
    int axis = TrackAxis(_direction);
    bool reverse = IsTrackReversed(_direction);
    float fraction = NormalizedValue();
    if (auto* fill = _fillRect.Get())
    {
        vec2 low{0};
        vec2 high{1};
        if (reverse)
        {
            low[axis] = 1 - fraction;
        }
        else
        {
            high[axis] = fraction;
        }
        fill->SetAnchors(low, high);
    }
    if (auto* handle = _handleRect.Get())
    {
        vec2 low{0};
        vec2 high{1};
        // Equal anchors pin the handle to a point: a fraction of 0.25 puts it at 0.75 when
        // reversed, where the fill covers 0.75 to 1.
        low[axis] = high[axis] = reverse ? 1 - fraction : fraction;
        handle->SetAnchors(low, high);
    }
}

void CSlider::FollowPointer(vec2 screenPosition)
{
    // The track is what the handle or the fill moves within.
    CRectTransform* track = nullptr;
    if (auto* handle = _handleRect.Get())
    {
        track = handle->ParentRect();
    }
    if (!track)
    {
        if (auto* fill = _fillRect.Get())
        {
            track = fill->ParentRect();
        }
    }
    if (!track)
    {
        track = &CRectTransform::Of(Object());
    }
    // Without a fraction the value stays as it is.
    if (auto fraction = TrackFraction(*track, screenPosition, _direction))
    {
        SetNormalizedValue(std::clamp(*fraction, 0.0f, 1.0f));
    }
}

void CSlider::OnPointerDown(SPointerEventData& data)
{
    CSelectable::OnPointerDown(data);
    if (IsInteractable())
    {
        FollowPointer(data.Position);
    }
}

REGISTER_COMPONENT(CSlider);

} // namespace Platform
