#pragma once

#include "engine/services/Analytics.h"
#include "services/purchasing/PurchasingSignals.h"
#include "services/purchasing/Store.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tessaro
{

/// The purchasing layer's own failure events: the store that would not start, every failure the store reports (the
/// player's cancel included) and every failed purchase but a cancel. Events go one at a time through one reused
/// table. Only ids and the store's reasons travel: never a purchase token or receipt.
class CPurchasingAnalytics final
{
public:
    /// The reason sent when the store only says that it could not start.
    static constexpr std::string_view UnavailableReason = "PurchasingUnavailable";

    explicit CPurchasingAnalytics(OrvaneEngine::IAnalytics& analytics) : _analytics(analytics) {}

    void InitializeFailed(std::string_view error, std::string_view message);
    void PurchasingFailed(const SStoreFailure& failure);
    void PurchaseFailed(const std::string& productId, EPurchaseFailureReason reason, const std::optional<CPurchaseMetadata>& metaData);

    static std::string_view ReasonName(EStoreFailureReason reason);

private:
    OrvaneEngine::IAnalytics& _analytics;
    OrvaneEngine::CAnalyticsParameters _parameters;
};

} // namespace Tessaro
