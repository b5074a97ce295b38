#pragma once

namespace Morvik
{

/// Delivers offer claims whose screen went away before the delivery.
// PENDING: it is to come with the store purchases; a claim here is delivered at once.
class COrphanedOfferClaimHandler final
{
};

} // namespace Morvik
