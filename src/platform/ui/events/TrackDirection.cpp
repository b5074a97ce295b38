/*
 * Maps a screen position to a fraction along a track, through canvas and local space, for
 * horizontal or vertical tracks that grow either way.
 */
#include "platform/ui/events/TrackDirection.h"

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
    // Guards the division below against an empty track.
    if (rect.Size[axis] <= 0)
    {
        return std::nullopt;
    }
    // On a track from 0 to 80, a local 100 gives 1.25, or -0.25 when reversed; the result is not
    // clamped.
    const float fraction = (local[axis] - rect.Min[axis]) / rect.Size[axis];
    return IsTrackReversed(direction) ? 1 - fraction : fraction;
}

} // namespace Platform
