#pragma once

#include "platform/content/Fields.h"
#include "platform/core/text/EnumNames.h"
#include "platform/scene/Component.h"

namespace Platform
{

/// Which side of the reference resolution the screen is matched by.
enum class ECanvasMatch
{
    /// The whole reference area fits the screen (a 9:16 letterbox); the canvas grows along the other side.
    Fit,
    /// The canvas is as wide as the reference; its height follows the screen.
    Width,
    /// The canvas is as tall as the reference; its width follows the screen.
    Height,
};
ENUM_NAMES(ECanvasMatch, Fit, Width, Height)

/// Sizes a root canvas for any screen: 1080 x 1920 units on a 9:16 screen of any resolution, and on other
/// shapes the reference area still fits while the canvas reaches to the screen's edges.
class CCanvasScaler final : public CComponent
{
public:
    /// Screen pixels per canvas unit.
    static float ScaleFor(vec2 screenPixels, vec2 reference, ECanvasMatch match);
    float ScaleFor(vec2 screenPixels) const { return ScaleFor(screenPixels, _referenceResolution, _match); }

    ECanvasMatch Match() const { return _match; }
    void SetMatch(ECanvasMatch match) { _match = match; }

private:
    vec2 _referenceResolution{1080, 1920};
    ECanvasMatch _match = ECanvasMatch::Fit;

    AUTHORED_FIELDS(CCanvasScaler, _referenceResolution, _match)
};

} // namespace Platform
