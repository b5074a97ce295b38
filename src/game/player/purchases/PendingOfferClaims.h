#pragma once

namespace Morvik
{

/// Remembers offers paid for whose contents have not reached the player yet.
// PENDING: it is to come with the store purchases; a purchase here is delivered at once.
class CPendingOfferClaims final
{
};

} // namespace Morvik
