#include "game/ui/popups/PopUpOfferMenu.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"

namespace Morvik
{

REGISTER_COMPONENT(CPopUpOfferMenu);

} // namespace Morvik
