/*
 * Decides on each enable whether a panel lies inside its canvas and sets the object's local scale
 * to match. OnEnable looks up whichever rect it lacks, has Fits compare the world rects, then
 * restores scale 1 or derives an even factor from the sizes. Without both rects it leaves the
 * scale alone.
 */
#include "engine/uifit/UiRectScalerToFitScreen.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace OrvaneEngine
{

using namespace Platform;

void CUiRectScalerToFitScreen::OnEnable()
{
    if (!_rectTransform.Get())
    {
        _rectTransform = Object().GetComponent<CRectTransform>();
    }
    if (!_canvasRect.Get() && _rectTransform.Get())
    {
        if (auto* canvas = _rectTransform->Canvas())
        {
            _canvasRect = canvas->Object().GetComponent<CRectTransform>();
        }
    }
    if (!_rectTransform.Get() || !_canvasRect.Get())
    {
        return;
    }
    auto& transform = Object().Transform();
    if (Fits())
    {
        transform.SetLocalScale(vec3(1));
        return;
    }
    vec2 canvas = _canvasRect->Size();
    vec2 panel = _rectTransform->SizeDelta();
    // Both axes count here, whichever the inside test looked at.
    float scale = std::min(canvas.x / panel.x, canvas.y / panel.y);
    // Above 1 the panel is smaller than the canvas and sticks out only through its position, so it
    // is not enlarged: 800 by 600 in 1000 by 900 gives 1.25.
    if (scale > 1)
    {
        return;
    }
    transform.SetLocalScale(vec3(scale, scale, 1));
}

bool CUiRectScalerToFitScreen::Fits() const
{
    SRect canvas = _canvasRect->WorldRect();
    SRect panel = _rectTransform->WorldRect();
    // An axis that is switched off counts as fitting, and touching edges count as inside.
    bool across = !_considerWidth || (canvas.Min.x <= panel.Min.x && canvas.Max().x >= panel.Max().x);
    bool upright = !_considerHeight || (canvas.Min.y <= panel.Min.y && canvas.Max().y >= panel.Max().y);
    return across && upright;
}

REGISTER_COMPONENT(CUiRectScalerToFitScreen);

} // namespace OrvaneEngine
