#pragma once

#include "engine/bake/ContentBaker.h"

#include <string>
#include <vector>

namespace OrvaneEngine
{

/// Adds the steps that make output from one source file, by where it lies and what it is.
void PlanStepsFor(const std::string& source, const SBakeSettings& settings, std::vector<SBakeStep>& steps);
/// Adds the steps that read many sources at once: atlases, and the check of every layout and scene.
void AddWholeContentSteps(const std::vector<std::string>& sources, const SBakeSettings& settings, std::vector<SBakeStep>& steps);

/// Copies a source to the output unchanged.
void CopySource(const SBakeSettings& settings, const std::string& source);

} // namespace OrvaneEngine
