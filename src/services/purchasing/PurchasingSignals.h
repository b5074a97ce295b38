#pragma once

#include "platform/core/text/EnumNames.h"
#include "engine/events/EventBusSignal.h"
#include "services/purchasing/PurchaseMetaData.h"

#include <optional>
#include <string>

namespace Tessaro
{

/// Why a purchase did not go through.
enum class EPurchaseFailureReason : int
{
    None = 0,
    Cancelled = 1,
    InternalError = 2,
    InternalPurchaseIsEmpty = 3,
};
ENUM_NAMES(EPurchaseFailureReason, None, Cancelled, InternalError, InternalPurchaseIsEmpty)

/// The store can sell.
struct CPurchasingInitializedSignal final : OrvaneEngine::IEventBusSignal
{
};

/// A purchase was handed to the store; the waiting screen shows.
struct CPurchaseInitiatedSignal final : OrvaneEngine::IEventBusSignal
{
    CPurchaseInitiatedSignal(std::optional<CPurchaseMetadata> metaData, std::string productId)
        : MetaData(std::move(metaData)), ProductId(std::move(productId))
    {
    }

    std::optional<CPurchaseMetadata> MetaData;
    std::string ProductId;
};

/// The store charged for a purchase and its registration with the server has started; the waiting screen hides.
struct CPurchaseProcessedSignal final : OrvaneEngine::IEventBusSignal
{
    CPurchaseProcessedSignal(std::string productId, std::optional<CPurchaseMetadata> metaData)
        : ProductId(std::move(productId)), MetaData(std::move(metaData))
    {
    }

    std::string ProductId;
    std::optional<CPurchaseMetadata> MetaData;
};

/// The server registered a purchase: its contents are to be granted. Also for purchases made earlier and delivered
/// late. The store keeps the purchase open until the game confirms the grant is saved (`IPurchasing::ConfirmGranted`).
struct CPurchaseCompletedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CPurchaseCompletedSignal(std::string productId, std::optional<CPurchaseMetadata> metaData = std::nullopt,
                                      bool restoredPurchase = false)
        : ProductId(std::move(productId)), MetaData(std::move(metaData)), RestoredPurchase(restoredPurchase)
    {
    }

    std::string ProductId;
    /// The offer and purchase ids of an offer's product; none for a subscription.
    std::optional<CPurchaseMetadata> MetaData;
    bool RestoredPurchase;
};

/// Right after the completion of the purchase the player started in this run.
struct CPurchaseValidatedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CPurchaseValidatedSignal(std::string productId, std::optional<CPurchaseMetadata> metaData = std::nullopt)
        : ProductId(std::move(productId)), MetaData(std::move(metaData))
    {
    }

    std::string ProductId;
    std::optional<CPurchaseMetadata> MetaData;
};

/// Right after the completion of any other purchase: one paid earlier whose grant nobody waits for.
struct CFailedPurchaseResolvedSignal final : OrvaneEngine::IEventBusSignal
{
    CFailedPurchaseResolvedSignal(std::string productId, std::optional<CPurchaseMetadata> metaData, bool subscription = false,
                                  bool restoredPurchase = false)
        : ProductId(std::move(productId)), MetaData(std::move(metaData)), Subscription(subscription), RestoredPurchase(restoredPurchase)
    {
    }

    std::string ProductId;
    /// For a subscription, the offer and purchase id its registration found.
    std::optional<CPurchaseMetadata> MetaData;
    bool Subscription;
    bool RestoredPurchase;
};

/// A purchase did not go through. The product tells whether it is the one the player waits for.
struct CPurchaseFailedSignal final : OrvaneEngine::IEventBusSignal
{
    CPurchaseFailedSignal(std::string productId, EPurchaseFailureReason failureReason, bool deferred = false)
        : ProductId(std::move(productId)), FailureReason(failureReason), Deferred(deferred)
    {
    }

    std::string ProductId;
    EPurchaseFailureReason FailureReason;
    /// The payment waits for approval: the wait ends as a cancel, but the purchase arrives once it is approved.
    bool Deferred;
};

/// The store answered a restore of earlier purchases.
struct CPurchasesRestoredSignal final : OrvaneEngine::IEventBusSignal
{
    CPurchasesRestoredSignal(bool result, std::string errorMessage) : Result(result), ErrorMessage(std::move(errorMessage)) {}

    bool Result;
    std::string ErrorMessage;
};

} // namespace Tessaro
