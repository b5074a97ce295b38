/*
 * Registers the marker components for the content checks; they run no code here.
 */
#include "engine/menus/parts/UiValidator.h"

#include "platform/content/Template.h"

namespace OrvaneEngine
{

REGISTER_COMPONENT(CMenuValidator);
REGISTER_COMPONENT(CNonMenuUiValidator);
REGISTER_COMPONENT(CSkipRayCastTargetValidation);

} // namespace OrvaneEngine
