#include "game/ui/popups/SubscriptionTryGunMenu.h"

#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CSubscriptionTryGunMenu);

} // namespace Morvik
