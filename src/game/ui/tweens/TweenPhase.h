#pragma once

namespace Morvik
{

/// Where a loop of the given cycle stands at the game's scaled time now, so that everything looping alike is in step.
float TweenPhaseNow(float cycle);

} // namespace Morvik
