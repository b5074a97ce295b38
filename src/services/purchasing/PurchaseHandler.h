#pragma once

#include "services/purchasing/PurchaseMetaData.h"

#include <optional>
#include <string>

namespace Tessaro
{

struct SStoreProduct;

/// What the pipeline asks of the handler of one kind of product: how a purchase of it starts, what the game attached
/// to the purchase under way, and what the store's confirmation of it ends.
class IPurchaseHandler
{
public:
    virtual ~IPurchaseHandler() = default;
    /// Announces a purchase about to be handed to the store; false, announcing nothing, when it must not start.
    virtual bool InitiatePurchase(const SStoreProduct& product, const IPurchaseMetaData& metaData) = 0;
    /// What the game attached to the product's purchase under way; none for a product bought without it.
    virtual std::optional<CPurchaseMetadata> GetCurrentPurchaseMetaData(const std::string& productId) = 0;
    /// The store has been told the product's purchase is finished.
    virtual void ConfirmPurchase(const std::string& productId) = 0;
};

} // namespace Tessaro
