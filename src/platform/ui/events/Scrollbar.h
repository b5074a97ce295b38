#pragma once

#include "platform/core/Signal.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/Selectable.h"
#include "platform/ui/events/TrackDirection.h"
#include "platform/ui/graphics/UiGraphic.h"

namespace Platform
{

/// A handle that slides along a track: its length is the share of the content in view (size), its place how far
/// the content is scrolled (value, 0 to 1). Dragging the handle, or pressing the track, moves it; a scroll view
/// that names it keeps both in step with its content.
class CScrollbar final : public CSelectable, public IInitializePotentialDragHandler, public IDragHandler
{
public:
    float Value() const { return _value; }
    /// Clamped to 0 to 1 (and to the steps, when there are any); raises ValueChanged when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float Size() const { return _size; }
    void SetSize(float size);
    int NumberOfSteps() const { return _numberOfSteps; }
    ETrackDirection Direction() const { return _direction; }
    /// 0 for a horizontal bar, 1 for a vertical one.
    int Axis() const { return TrackAxis(_direction); }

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
    CRectTransform& Track() const;
    /// Where along the track (0 to 1) a screen position lies.
    float TrackFraction(vec2 screenPosition) const;
    /// Puts the handle's middle, less the grab offset, under the pointer.
    void FollowPointer(vec2 screenPosition);

    COptionalRef<CRectTransform> _handleRect;
    ETrackDirection _direction = ETrackDirection::LeftToRight;
    float _value = 0;
    float _size = 0.2f;
    /// 0 or 1: any value; more: only that many evenly spaced values.
    int _numberOfSteps = 0;

    /// How far from the handle's middle the finger took it, as a share of the track.
    float _grabOffset = 0;

    AUTHORED_FIELDS_EXTEND(CScrollbar, CSelectable, _handleRect, _direction, _value, _size, _numberOfSteps)
};

} // namespace Platform
