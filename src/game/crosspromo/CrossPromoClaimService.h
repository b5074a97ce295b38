#pragma once

namespace Morvik
{

/// Claims the rewards of the partner game's cross-promotion.
// PENDING: the cross-promotion is to come with its own feature; no partner game exists on this machine.
class CCrossPromoClaimService final
{
};

} // namespace Morvik
