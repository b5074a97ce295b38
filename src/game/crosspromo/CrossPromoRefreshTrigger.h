#pragma once

namespace Morvik
{

/// Asks for the cross-promotion state again when the game comes back to the front.
// PENDING: the cross-promotion is to come with its own feature; no partner game exists on this machine.
class CCrossPromoRefreshTrigger final
{
};

} // namespace Morvik
