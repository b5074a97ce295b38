/*
 * Registers the armory scene's installer as a component, adding no bindings.
 */
#include "game/composition/ArmoryInstaller.h"

#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CArmoryInstaller);

} // namespace Morvik
