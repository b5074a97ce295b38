#pragma once

namespace Morvik
{

/// Claims the reward for enlisting in the partner game.
// PENDING: the cross-promotion is to come with its own feature; no partner game exists on this machine.
class CCrossPromoEnlistmentClaimService final
{
};

} // namespace Morvik
