#pragma once

#include "platform/ui/events/TrackControl.h"
#include "platform/ui/graphics/UiGraphic.h"

namespace Platform
{

/// A handle that slides along a track: its length is the share of the content in view (size), its place how far
/// the content is scrolled (value, 0 to 1). Dragging the handle, or pressing the track, moves it; a scroll view
/// that names it keeps both in step with its content.
class CScrollbar final : public CTrackControl
{
public:
    float Size() const { return _size; }
    void SetSize(float size);
    /// 0 for a horizontal bar, 1 for a vertical one.
    int Axis() const { return TrackAxis(_direction); }

    void OnPointerDown(SPointerEventData& data) override;

protected:
    void Awake() override;

private:
    /// Clamped to 0 to 1, and to the steps when there are any.
    float Clamped(float value) const override;
    void UpdateVisuals() override;
    /// Where along the track (0 to 1) a screen position lies.
    float TrackFraction(vec2 screenPosition) const;
    /// Puts the handle's middle, less the grab offset, under the pointer.
    void FollowPointer(vec2 screenPosition) override;

    float _size = 0.2f;
    /// 0 or 1: any value; more: only that many evenly spaced values.
    int _numberOfSteps = 0;

    /// How far from the handle's middle the finger took it, as a share of the track.
    float _grabOffset = 0;

    AUTHORED_FIELDS_EXTEND(CScrollbar, CTrackControl, _size, _numberOfSteps)
};

} // namespace Platform
