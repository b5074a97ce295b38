#pragma once

#include "platform/ui/Color.h"

namespace OrvaneEngine
{

/// Anything that can be coloured as one graphic: a wrapped image or text, or a group of them.
class IUiComponentGraphics
{
public:
    virtual ~IUiComponentGraphics() = default;

    virtual Platform::SColor Color() const = 0;
    virtual Platform::SColor DefaultColor() const = 0;
    virtual bool RaycastTarget() const = 0;
    virtual void SetRaycastTarget(bool value) = 0;
    /// With setAlpha false only red, green and blue change.
    virtual void SetColor(const Platform::SColor& color, bool setAlpha) = 0;
    /// The graphic's own colour fade in unscaled time; the wrapper's cache stays as it is.
    virtual void CrossFadeRendererColor(const Platform::SColor& color, float duration, bool setAlpha) = 0;
};

} // namespace OrvaneEngine
