#include "game/ui/popups/SubscriptionOfferMenu.h"

#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CSubscriptionOfferMenu);

} // namespace Morvik
