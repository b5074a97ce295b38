/*
 * Switches the component's own object off at construction, on at open start and off again at close
 * end.
 */
#include "engine/menus/parts/UiMenuAutoDisableObject.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/utils/EngineObjectExtensions.h"

namespace OrvaneEngine
{

void CUiMenuAutoDisableObject::Construct()
{
    _gObject = Object();
    CEngineObjectExtensions::SetActiveObject(*_gObject, false);
}

void CUiMenuAutoDisableObject::OnMenuOpenStart()
{
    CEngineObjectExtensions::SetActiveObject(*_gObject, true);
}

void CUiMenuAutoDisableObject::OnMenuCloseEnd()
{
    // Waits for the end of closing, so the object stays active while the menu closes.
    CEngineObjectExtensions::SetActiveObject(*_gObject, false);
}

REGISTER_COMPONENT(CUiMenuAutoDisableObject);

} // namespace OrvaneEngine
