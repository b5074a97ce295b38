#pragma once

#include "game/ui/claimprize/ClaimPrizeFlow.h"

namespace Morvik
{

/// Claims the side job's prize once it is done.
// PENDING: claiming the prize is to come with the event screens.
class CSideJobClaimPrizeFlow final : public IClaimPrizeFlow
{
};

} // namespace Morvik
