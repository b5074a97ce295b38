#include "game/ui/claimprize/ClaimPrizeMenu.h"

#include "game/messages/ProgressionSignals.h"
#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CClaimPrizeMenu);

} // namespace Morvik
