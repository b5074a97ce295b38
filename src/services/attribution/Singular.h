#pragma once

#include "platform/json/Json.h"
#include "services/analytics/JsonLinesFile.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Tessaro
{

/// A completed store order as the attribution service records it.
struct SPurchaseOrder
{
    std::string ProductId;
    std::string TransactionId;
    double Price = 0;
    std::string Currency;
};

/// The attribution service: who the player is, purchases, ad revenue and a few custom events.
class ISingular
{
public:
    virtual ~ISingular() = default;
    /// Starts the service once.
    virtual void Init() = 0;
    virtual void Init(std::string_view userId, bool isTestUser) = 0;
    /// Names the player to the service; false clears an earlier tester mark.
    virtual void SetUser(std::string_view userId, bool isTestUser) = 0;
    /// A custom event; null values stand for none.
    virtual void SendEvent(std::string_view eventName, const Platform::CJson& eventValues) = 0;
    virtual void MarkAsTester() = 0;
    /// A custom revenue event, in dollars.
    virtual void LogCustomRevenue(double revenue, std::string_view eventName, const Platform::CJson& eventValues) = 0;
    /// The revenue of a paid ad impression.
    virtual void LogAdRevenue(double revenue, std::string_view networkName, std::string_view unitId) = 0;
    virtual void LogInAppPurchase(const SPurchaseOrder& order, bool isRestored) = 0;
};

/// The attribution service's SDK, the outside party the service reports to.
class IAttributionSdk
{
public:
    virtual ~IAttributionSdk() = default;
    virtual void Start() = 0;
    virtual void SetCustomUserId(std::string_view userId) = 0;
    virtual void Event(std::string_view name, const Platform::CJson& values) = 0;
    virtual void CustomRevenue(std::string_view name, std::string_view currency, double amount, const Platform::CJson& values) = 0;
    /// An ad-revenue record: the platform it came through, currency, amount, the mediation network and the ad unit.
    virtual void AdRevenue(std::string_view adPlatform, std::string_view currency, double revenue, std::string_view network,
                           std::string_view unitId) = 0;
    virtual void InAppPurchase(const SPurchaseOrder& order, bool isRestored) = 0;
};

/// The SDK's local backend: every record is a line of JSON in the data folder's attribution.jsonl, capped in size.
class CLocalAttributionSdk final : public IAttributionSdk
{
public:
    explicit CLocalAttributionSdk(const std::filesystem::path& dataFolder);

    void Start() override;
    void SetCustomUserId(std::string_view userId) override;
    void Event(std::string_view name, const Platform::CJson& values) override;
    void CustomRevenue(std::string_view name, std::string_view currency, double amount, const Platform::CJson& values) override;
    void AdRevenue(std::string_view adPlatform, std::string_view currency, double revenue, std::string_view network,
                   std::string_view unitId) override;
    void InAppPurchase(const SPurchaseOrder& order, bool isRestored) override;

    static constexpr std::uintmax_t MaxFileBytes = 1 << 20;

private:
    void Write(std::string_view kind, Platform::CJson record);

    CJsonLinesFile _file;
};

/// The attribution service over its SDK: started once, and silent about a tester's purchases and events (but not
/// ad revenue, which the ad networks pay for whoever watches).
class CSingular final : public ISingular
{
public:
    explicit CSingular(IAttributionSdk& sdk) : _sdk(sdk) {}

    void Init() override;
    void Init(std::string_view userId, bool isTestUser) override;
    void SetUser(std::string_view userId, bool isTestUser) override;
    void SendEvent(std::string_view eventName, const Platform::CJson& eventValues) override;
    void MarkAsTester() override { _isTestUser = true; }
    void LogCustomRevenue(double revenue, std::string_view eventName, const Platform::CJson& eventValues) override;
    void LogAdRevenue(double revenue, std::string_view networkName, std::string_view unitId) override;
    void LogInAppPurchase(const SPurchaseOrder& order, bool isRestored) override;

    bool IsInitialized() const { return _isInitialized; }
    bool IsTestUser() const { return _isTestUser; }

private:
    /// What a tester does, or what happens in the editor, is not reported.
    bool IsSilenced() const;

    IAttributionSdk& _sdk;
    bool _isInitialized = false;
    bool _isTestUser = false;
};

} // namespace Tessaro
