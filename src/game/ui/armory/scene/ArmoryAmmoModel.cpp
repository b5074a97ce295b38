/*
 * Registers an empty marker component that has no behaviour of its own.
 */
#include "game/ui/armory/scene/ArmoryAmmoModel.h"

#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CArmoryAmmoModel);

} // namespace Morvik
