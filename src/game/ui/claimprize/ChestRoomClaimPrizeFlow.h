#pragma once

#include "game/ui/claimprize/ClaimPrizeFlow.h"

namespace Morvik
{

/// Claims the chest room's prize once it is open.
// PENDING: claiming the prize is to come with the event screens.
class CChestRoomClaimPrizeFlow final : public IClaimPrizeFlow
{
};

} // namespace Morvik
