#pragma once

#include "engine/events/EventBusSignal.h"

#include <string>

namespace Tessaro
{

/// What the game hands the store with a purchase, so that a completion can be told apart.
struct CPurchaseMetadata
{
    CPurchaseMetadata(std::string offerId, std::string purchaseId) : OfferId(std::move(offerId)), PurchaseId(std::move(purchaseId)) {}

    std::string OfferId;
    std::string PurchaseId;
};

/// The store can sell.
struct CPurchasingInitializedSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The store delivered a product; also for purchases made earlier and delivered late.
struct CPurchaseCompletedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CPurchaseCompletedSignal(std::string productId) : ProductId(std::move(productId)) {}

    std::string ProductId;
};

/// A purchase did not go through.
struct CPurchaseFailedSignal final : OrvaneEngine::IEventBusSignal
{
    CPurchaseFailedSignal(std::string productId, std::string reason) : ProductId(std::move(productId)), Reason(std::move(reason)) {}

    std::string ProductId;
    std::string Reason;
};

/// The game server accepted the receipt of a purchase.
struct CPurchaseValidatedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CPurchaseValidatedSignal(std::string productId) : ProductId(std::move(productId)) {}

    std::string ProductId;
};

} // namespace Tessaro
