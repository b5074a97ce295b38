#pragma once

namespace OrvaneEngine
{

/// How wide a menu panel may grow on a wide screen, and the margin it keeps on a narrow one.
class IMenuHorizontalMaximumSizeProvider
{
public:
    virtual ~IMenuHorizontalMaximumSizeProvider() = default;
    virtual float MaximumSize() const = 0;
    /// Added to the parent's width below the maximum; negative keeps a margin.
    virtual float BorderOffset() const = 0;
};

} // namespace OrvaneEngine
