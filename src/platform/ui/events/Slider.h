#pragma once

#include "platform/ui/events/TrackControl.h"

namespace Platform
{

/// A value between a minimum and a maximum, set by pressing or dragging along the slider. It stretches a fill
/// rectangle up to the value and places a handle there, both by their anchors within their parents.
class CSlider final : public CTrackControl
{
public:
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float minValue, float maxValue);

    void OnPointerDown(SPointerEventData& data) override;

private:
    /// Clamped to the range, and rounded for whole numbers.
    float Clamped(float value) const override;
    void UpdateVisuals() override;
    void FollowPointer(vec2 screenPosition) override;

    COptionalRef<CRectTransform> _fillRect;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;

    AUTHORED_FIELDS_EXTEND(CSlider, CTrackControl, _fillRect, _minValue, _maxValue, _wholeNumbers)
};

} // namespace Platform
