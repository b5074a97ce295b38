#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "services/purchasing/RunningPurchase.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace OrvaneEngine
{
class ICrashlytics;
}

namespace Tessaro
{

/// Keeps, for each product bought for an offer, the purchase the store is handling, in the device preferences, so
/// that a purchase the store delivers again after the game died still knows its offer and purchase id.
/// One record a product: a purchase of another product never touches it, and once the store has reported a purchase
/// its record stays until that purchase is confirmed.
class CRunningPurchaseHandler final
{
public:
    static constexpr std::string_view PrefsKey = "running_purch_key";

    explicit CRunningPurchaseHandler(OrvaneEngine::ICrashlytics& crashlytics) : _crashlytics(crashlytics) {}

    /// Stores a new purchase of a product; false, changing nothing, while the store still holds a reported one of it.
    bool Set(CRunningPurchase purchase);
    /// The product's running purchase, read back from the preferences when this run has not seen them yet.
    std::optional<CRunningPurchase> Get(std::string_view productId);
    void Clear(std::string_view productId, std::string_view reason);
    /// The store has reported the product's purchase: its record is kept until it is confirmed.
    void MarkReported(std::string_view productId) { _reported.emplace(productId); }
    bool IsReported(std::string_view productId) const { return _reported.contains(std::string(productId)); }
    const std::vector<CRunningPurchase>& All();

    /// The stored text as records: a list of them, or the single record of earlier builds. Throws on damaged text.
    static std::vector<CRunningPurchase> Parse(std::string_view json);
    static std::string Write(const std::vector<CRunningPurchase>& purchases);

private:
    void TryReload();
    void Persist();

    OrvaneEngine::ICrashlytics& _crashlytics;
    std::vector<CRunningPurchase> _purchases;
    std::set<std::string, std::less<>> _reported;
    bool _loaded = false;
};

} // namespace Tessaro
