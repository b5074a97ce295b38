#pragma once

namespace Morvik
{

/// The layers the renderer treats apart from physics.
class CRenderingLayer final
{
public:
    /// The layer whose opaque renderers the renderer outlines in red: the character outline of the actors switches an
    /// object onto it and back. Named "RedOutline" in the layer table the first time it is asked for.
    static int RedOutline();
};

} // namespace Morvik
