/*
 * Registers the panel as a component and adds no behaviour here.
 */
#include "game/ui/map/WeaponReadyPanel.h"

#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CWeaponReadyPanel);

} // namespace Morvik
