/*
 * Two layers: CSingular decides what is reported, and the local SDK turns each report into a JSON
 * line. Purchases, custom events and custom revenue pass through IsSilenced first; ad revenue and
 * the user id do not. SDK methods build their own fields and leave the "kind" mark and the file
 * append to Write.
 */
#include "services/attribution/Singular.h"

#include "engine/build/Platform.h"

namespace Tessaro
{

namespace
{

/// A null map of values is an empty one.
Platform::CJson ValuesOrEmpty(const Platform::CJson& values)
{
    // Gives records an empty object under "values" instead of null when the caller has none.
    return values.IsNull() ? Platform::CJson::MakeObject() : values;
}

} // namespace

CLocalAttributionSdk::CLocalAttributionSdk(const std::filesystem::path& dataFolder) : _file(dataFolder / "attribution.jsonl", MaxFileBytes)
{
}

void CLocalAttributionSdk::Start()
{
    Write("start", Platform::CJson::MakeObject());
}

void CLocalAttributionSdk::SetCustomUserId(std::string_view userId)
{
    Platform::CJson record = Platform::CJson::MakeObject();
    record.Set("userId", userId);
    Write("user", std::move(record));
}

void CLocalAttributionSdk::Event(std::string_view name, const Platform::CJson& values)
{
    Platform::CJson record = Platform::CJson::MakeObject();
    record.Set("name", name);
    // The caller's values stay nested under their own key, so a value called "name" or "kind"
    // cannot clash with the record's fields.
    record.Set("values", values);
    Write("event", std::move(record));
}

void CLocalAttributionSdk::CustomRevenue(std::string_view name, std::string_view currency, double amount, const Platform::CJson& values)
{
    Platform::CJson record = Platform::CJson::MakeObject();
    record.Set("name", name);
    record.Set("currency", currency);
    record.Set("amount", amount);
    record.Set("values", values);
    Write("revenue", std::move(record));
}

void CLocalAttributionSdk::AdRevenue(std::string_view adPlatform, std::string_view currency, double revenue, std::string_view network,
                                     std::string_view unitId)
{
    Platform::CJson record = Platform::CJson::MakeObject();
    record.Set("adPlatform", adPlatform);
    record.Set("currency", currency);
    record.Set("revenue", revenue);
    record.Set("network", network);
    record.Set("unitId", unitId);
    Write("adRevenue", std::move(record));
}

void CLocalAttributionSdk::InAppPurchase(const SPurchaseOrder& order, bool isRestored)
{
    Platform::CJson record = Platform::CJson::MakeObject();
    record.Set("productId", order.ProductId);
    record.Set("transactionId", order.TransactionId);
    record.Set("price", order.Price);
    record.Set("currency", order.Currency);
    record.Set("isRestored", isRestored);
    Write("purchase", std::move(record));
}

// Takes the record by value so that it can add the kind; callers move theirs in. No caller may use
// "kind" as a field of its own.
void CLocalAttributionSdk::Write(std::string_view kind, Platform::CJson record)
{
    record.Set("kind", kind);
    _file.Append(record.Dump());
}

// Repeated calls do nothing. In the editor the service counts as initialized although the SDK is
// not started.
void CSingular::Init()
{
    if (_isInitialized)
    {
        return;
    }
    _isInitialized = true;
    if (!OrvaneEngine::CPlatform::IsEditor)
    {
        _sdk.Start();
    }
}

void CSingular::Init(std::string_view userId, bool isTestUser)
{
    // The user is set before the start, so the SDK has the id when it starts.
    SetUser(userId, isTestUser);
    Init();
}

void CSingular::SetUser(std::string_view userId, bool isTestUser)
{
    // Overwrites the mark in both directions, so it also decides whether later events and
    // purchases are reported.
    _isTestUser = isTestUser;
    _sdk.SetCustomUserId(userId);
}

void CSingular::SendEvent(std::string_view eventName, const Platform::CJson& eventValues)
{
    if (!IsSilenced())
    {
        _sdk.Event(eventName, ValuesOrEmpty(eventValues));
    }
}

void CSingular::LogCustomRevenue(double revenue, std::string_view eventName, const Platform::CJson& eventValues)
{
    if (!IsSilenced())
    {
        // Amounts are recorded as US dollars without conversion: 4.99 with null values becomes
        // amount 4.99, currency "USD" and an empty "values" object.
        _sdk.CustomRevenue(eventName, "USD", revenue, ValuesOrEmpty(eventValues));
    }
}

// Has no silence check, so testers' impressions and those in the editor are recorded too.
void CSingular::LogAdRevenue(double revenue, std::string_view networkName, std::string_view unitId)
{
    _sdk.AdRevenue(networkName, "USD", revenue, "AppLovin MAX", unitId);
}

void CSingular::LogInAppPurchase(const SPurchaseOrder& order, bool isRestored)
{
    if (!IsSilenced())
    {
        _sdk.InAppPurchase(order, isRestored);
    }
}

// Either condition is enough. It is evaluated on every call, so a changed tester mark counts from
// the next report on; records already written stay.
bool CSingular::IsSilenced() const
{
    return OrvaneEngine::CPlatform::IsEditor || _isTestUser;
}

} // namespace Tessaro
