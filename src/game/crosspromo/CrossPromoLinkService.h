#pragma once

namespace Morvik
{

/// Builds the links that open the partner game.
// PENDING: the cross-promotion is to come with its own feature; no partner game exists on this machine.
class CCrossPromoLinkService final
{
};

} // namespace Morvik
