#pragma once

namespace Morvik
{

/// Registers the player with the cross-promotion service.
// PENDING: the cross-promotion is to come with its own feature; no partner game exists on this machine.
class CCrossPromoRegistrationService final
{
};

} // namespace Morvik
