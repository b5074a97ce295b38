/*
 * Registers CArmoryInstaller as a component and defines nothing more.
 */
#include "game/ui/armory/scene/ArmoryInstaller.h"

#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CArmoryInstaller);

} // namespace Morvik
