#pragma once

#include <cstdint>

namespace Platform
{

/// Counts changes to the shape of every scene: an object made, moved to another parent or place among its siblings,
/// switched on or off in the hierarchy, or destroyed, and a component added, enabled, disabled or destroyed. A walk
/// over a tree that finds the count unchanged may reuse what it found there last time. Scenes live on the main
/// thread only, so a plain count does.
std::uint64_t HierarchyVersion();
/// Objects and components call this as their shape changes.
void NoteHierarchyChanged();

} // namespace Platform
