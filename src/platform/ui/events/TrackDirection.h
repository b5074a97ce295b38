#pragma once

#include "platform/core/EnumNames.h"
#include "platform/math/Math.h"

#include <optional>

namespace Platform
{

class CRectTransform;

/// Which way the value of a slider or a scrollbar grows along its track.
enum class ETrackDirection
{
    LeftToRight,
    RightToLeft,
    BottomToTop,
    TopToBottom,
};
ENUM_NAMES(ETrackDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

/// 0 for a horizontal track, 1 for a vertical one.
int TrackAxis(ETrackDirection direction);
/// Whether the value grows right to left or top to bottom.
bool IsTrackReversed(ETrackDirection direction);
/// Where along the track a screen position lies: 0 at the end the value grows from, 1 at the other, beyond them
/// outside the track; nothing when the track has no length.
std::optional<float> TrackFraction(const CRectTransform& track, vec2 screenPosition, ETrackDirection direction);

} // namespace Platform
