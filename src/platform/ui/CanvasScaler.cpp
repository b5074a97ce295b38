/*
 * Works out how many screen pixels one canvas unit covers.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/content/Template.h"

namespace Platform
{

float CCanvasScaler::ScaleFor(vec2 screenPixels, vec2 reference, ECanvasMatch match)
{
    if (reference.x <= 0 || reference.y <= 0 || screenPixels.x <= 0 || screenPixels.y <= 0)
    {
        // A zero side would give a zero or infinite scale, and CCanvas divides by the scale.
        return 1;
    }
    float byWidth = screenPixels.x / reference.x;
    float byHeight = screenPixels.y / reference.y;
    switch (match)
    {
    case ECanvasMatch::Width:
        return byWidth;
    case ECanvasMatch::Height:
        return byHeight;
    case ECanvasMatch::Fit:
        break;
    }
    // For 1080 x 2400 over 1080 x 1920 the ratios are 1 and 1.25; the smaller keeps the whole
    // reference visible.
    return std::min(byWidth, byHeight);
}

REGISTER_COMPONENT(CCanvasScaler);

} // namespace Platform
