#pragma once

#include "platform/core/text/EnumNames.h"

#include <functional>

namespace Platform
{

/// The standard easing curves. Each maps a progress from 0 to 1 to a shaped fraction that starts at 0 and ends at 1;
/// back and elastic curves overshoot on the way. Out-quad is the game's default.
enum class EEase
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
ENUM_NAMES(EEase, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart,
           InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack,
           InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce)

inline constexpr EEase DefaultEase = EEase::OutQuad;

/// How far a back curve overshoots and how an elastic curve swings. A period of 0 takes the curve's usual one.
struct SEaseShape
{
    float Overshoot = 1.70158f;
    float Amplitude = 1.0f;
    float Period = 0.0f;
};

/// The shaped fraction of a progress t (clamped to 0..1).
float Ease(EEase ease, float t, const SEaseShape& shape = {});

/// A caller's own curve from progress to fraction, for blends and authored curves.
using CEaseFunction = std::function<float(float)>;

} // namespace Platform
