#pragma once

namespace Morvik
{

/// Delivers, at the next start, purchases that were paid for but cut off before delivery.
// PENDING: it is to come with the store purchases; the local store never cuts a purchase off.
class CFailedPurchaseRecoveryHandler final
{
};

} // namespace Morvik
