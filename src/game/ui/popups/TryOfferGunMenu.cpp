#include "game/ui/popups/TryOfferGunMenu.h"

#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CTryOfferGunMenu);

} // namespace Morvik
