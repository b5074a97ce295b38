#include "game/ui/claimprize/ClaimPrizeMenu.h"

#include "platform/content/Template.h"
#include "game/messages/economy/ProgressionSignals.h"

namespace Morvik
{

REGISTER_COMPONENT(CClaimPrizeMenu);

} // namespace Morvik
