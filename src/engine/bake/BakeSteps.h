#pragma once

#include "engine/bake/ContentBaker.h"

#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace OrvaneEngine
{

/// Adds the steps that make output from one source file, by where it lies and what it is.
void PlanStepsFor(const std::string& source, const SBakeSettings& settings, std::vector<SBakeStep>& steps);
/// Adds the steps that read many sources at once: atlases, and the check of every layout and scene.
void AddWholeContentSteps(const std::vector<std::string>& sources, const SBakeSettings& settings, std::vector<SBakeStep>& steps);

/// Copies a source to the output unchanged.
void CopySource(const SBakeSettings& settings, const std::string& source);

/// The sources below any of the folders, for a step that may read any of them (a tree and what it includes).
std::set<std::string> SourcesBelow(const std::vector<std::string>& sources, std::initializer_list<std::string_view> folders);
/// A step's version with the names of the sources it may read folded in: such a step bakes again when one is added
/// or removed (an include that now finds another file), not only when one it read changes.
std::uint32_t VersionOver(std::uint32_t version, const std::set<std::string>& names);

} // namespace OrvaneEngine
