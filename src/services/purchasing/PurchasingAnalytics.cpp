/*
 * Turns purchasing failures into named analytics events. Every event method fills the one shared
 * parameter table and sends it at once, so the table must be cleared first, or keys of the
 * previous event would travel with the next. The shared table also means that the methods must not
 * overlap on two threads.
 */
#include "services/purchasing/PurchasingAnalytics.h"

#include "platform/core/text/EnumNames.h"

namespace Tessaro
{

void CPurchasingAnalytics::InitializeFailed(std::string_view error, std::string_view message)
{
    _parameters.Clear();
    _parameters.Insert("Error", std::string(error));
    _parameters.Insert("Message", std::string(message));
    _analytics.SendData("InitializeFailed", _parameters);
}

void CPurchasingAnalytics::PurchasingFailed(const SStoreFailure& failure)
{
    _parameters.Clear();
    _parameters.Insert("ProductId", failure.ProductId);
    _parameters.Insert("Reason", std::string(ReasonName(failure.Reason)));
    _parameters.Insert("Message", failure.Message);
    _analytics.SendData("PurchasingFailed", _parameters);
}

void CPurchasingAnalytics::PurchaseFailed(const std::string& productId, EPurchaseFailureReason reason,
                                          const std::optional<CPurchaseMetadata>& metaData)
{
    _parameters.Clear();
    _parameters.Insert("ProductId", productId);
    _parameters.Insert("FailureReason", Platform::EnumName(reason));
    // The key is present even without metadata, with empty text. An offer "gold" is sent as
    // "OfferId: gold"; the purchase id is left out.
    _parameters.Insert("MetaData", metaData ? "OfferId: " + metaData->OfferId : std::string());
    _analytics.SendData("PurchaseFailed", _parameters);
}

std::string_view CPurchasingAnalytics::ReasonName(EStoreFailureReason reason)
{
    switch (reason)
    {
    case EStoreFailureReason::UserCancelled:
        return "UserCancelled";
    case EStoreFailureReason::PaymentDeclined:
        return "PaymentDeclined";
    case EStoreFailureReason::ProductUnavailable:
        return "ProductUnavailable";
    case EStoreFailureReason::ExistingPurchasePending:
        return "ExistingPurchasePending";
    // Shares the final return with any value outside the enum, so the function returns a name for
    // every input.
    case EStoreFailureReason::Unknown:
        break;
    }
    return "Unknown";
}

} // namespace Tessaro
