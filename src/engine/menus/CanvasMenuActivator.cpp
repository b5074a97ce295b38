/*
 * Looks up a menu's canvas and raycaster once, then switches both together whenever the menu is
 * shown or hidden.
 */
#include "engine/menus/CanvasMenuActivator.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "engine/input/EventSystem.h"
#include "engine/input/GraphicRaycaster.h"

namespace OrvaneEngine
{

using namespace Platform;

void CCanvasMenuActivator::Construct()
{
    _canvas = Object().RequireComponent<CCanvas>();
    _rayCaster = Object().RequireComponent<CGraphicRaycaster>();
    // Must follow both lookups, because SetActive goes through the two references they fill.
    SetActive(false);
}

void CCanvasMenuActivator::SetActive(bool state)
{
    _rayCaster->SetEnabled(state);
    _canvas->SetEnabled(state);
}

REGISTER_COMPONENT(CCanvasMenuActivator);

} // namespace OrvaneEngine
