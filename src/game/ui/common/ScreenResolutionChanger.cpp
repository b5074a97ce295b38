/*
 * Chooses in Awake whether the canvas scaler on the same object follows the screen's width or its
 * height.
 */
#include "game/ui/common/ScreenResolutionChanger.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace Morvik
{

using namespace Platform;

void CScreenResolutionChanger::Awake()
{
    _canvasScaler = Object().GetComponent<CCanvasScaler>();
    RebuildScale();
}

void CScreenResolutionChanger::RebuildScale()
{
    if (!_canvasScaler)
    {
        return;
    }
    vec2 screen = CCanvas::ScreenSize();
    // A 1080 by 2400 screen gives 0.45 and matches the width; 1080 by 1920 gives 0.5625 and
    // matches the height, as does exactly 0.5.
    float ratio = screen.y > 0 ? screen.x / screen.y : 1.0f;
    _canvasScaler->SetMatch(ratio < ThresholdAspectRatio ? ECanvasMatch::Width : ECanvasMatch::Height);
}

REGISTER_COMPONENT(CScreenResolutionChanger);

} // namespace Morvik
