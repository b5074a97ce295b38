#pragma once

namespace Morvik
{

/// Keeps the cross-promotion payload that a link opened the game with until it is claimed.
// PENDING: the cross-promotion is to come with its own feature; no partner game exists on this machine.
class CCrossPromoPayloadStorage final
{
};

} // namespace Morvik
