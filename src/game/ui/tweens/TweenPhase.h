#pragma once

#include "platform/math/Math.h"
#include "platform/tween/Ease.h"

namespace Platform
{
class CObject;
class CSequence;
class CTransform;
} // namespace Platform

namespace Morvik
{

/// Where a loop of the given cycle stands at the game's scaled time now, so that everything looping alike is in step.
float TweenPhaseNow(float cycle);

/// The game's pulses: the transform grows to the size and shrinks back to the start scale, each way over the
/// duration, in an endless loop that the owner's end stops. It is made paused, for its strategy to place and start.
Platform::CSequence MakeScalePulse(Platform::CObject& owner, Platform::CTransform& transform, Platform::vec3 size,
                                   Platform::vec3 startScale, float duration, Platform::EEase ease);

} // namespace Morvik
