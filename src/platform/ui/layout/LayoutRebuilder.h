#pragma once

#include <cstddef>

namespace Platform
{

class CRectTransform;

/// Runs layouts: sizes are asked for bottom up and set top down, widths first and then heights.
/// Changes mark the topmost layout above them; the UI system rebuilds what was marked once a frame, in the
/// before-canvas phase, so untouched canvases cost nothing.
class CLayoutRebuilder final
{
public:
    CLayoutRebuilder() = delete;

    /// Marks the layout that holds this rectangle for the next rebuild.
    static void MarkLayoutForRebuild(CRectTransform& rect);
    /// Lays out this rectangle's layout now (tests, and code that must measure at once).
    static void ForceRebuildImmediate(CRectTransform& root);
    /// Rebuilds everything marked; the before-canvas phase calls it.
    static void RebuildPending();
    static std::size_t PendingCount();
};

} // namespace Platform
