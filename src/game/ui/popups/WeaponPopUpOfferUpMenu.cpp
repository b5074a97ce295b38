#include "game/ui/popups/WeaponPopUpOfferUpMenu.h"

#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CWeaponPopUpOfferUpMenu);

} // namespace Morvik
