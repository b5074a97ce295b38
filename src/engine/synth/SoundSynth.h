#pragma once

#include "engine/synth/SoundRecipe.h"

#include <vector>

namespace OrvaneEngine
{

/// Renders a recipe: one interleaved buffer per variant (samples -1 to 1), every layer mixed, a loop folded so
/// that its end runs into its start, and all variants scaled together so the loudest peaks at the recipe's peak.
/// The same recipe always renders the same samples.
std::vector<std::vector<float>> SynthesizeSound(const SSoundRecipe& recipe);

} // namespace OrvaneEngine
