#pragma once

#include "game/ui/claimprize/ClaimPrizeFlow.h"

namespace Morvik
{

/// Claims the blacklist event's prize once the event has ended.
// PENDING: claiming the prize is to come with the event screens.
class CBlacklistClaimPrizeFlow final : public IClaimPrizeFlow
{
};

} // namespace Morvik
