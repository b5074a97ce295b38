#pragma once

#include "platform/core/Signal.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/Selectable.h"
#include "platform/ui/events/TrackDirection.h"

namespace Platform
{

/// A value between a minimum and a maximum, set by pressing or dragging along the slider. It stretches a fill
/// rectangle up to the value and places a handle there, both by their anchors within their parents.
class CSlider final : public CSelectable, public IInitializePotentialDragHandler, public IDragHandler
{
public:
    float Value() const { return _value; }
    /// Clamped to the range (and rounded for whole numbers); raises ValueChanged when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float minValue, float maxValue);

    void OnPointerDown(SPointerEventData& data) override;
    void OnInitializePotentialDrag(SPointerEventData& data) override;
    void OnDrag(SPointerEventData& data) override;

    CSignal<float> ValueChanged;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    float Clamped(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void FollowPointer(const SPointerEventData& data);

    COptionalRef<CRectTransform> _fillRect;
    COptionalRef<CRectTransform> _handleRect;
    ETrackDirection _direction = ETrackDirection::LeftToRight;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    float _value = 0;

    AUTHORED_FIELDS_EXTEND(CSlider, CSelectable, _fillRect, _handleRect, _direction, _minValue, _maxValue, _wholeNumbers, _value)
};

} // namespace Platform
