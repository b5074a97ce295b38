#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Task.h"
#include "data/store/StoreReceipt.h"
#include "services/purchasing/Store.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace OrvaneEngine
{
class IPricesParser;
}

namespace Tessaro
{

/// What the player chose on the stand-in store's payment sheet.
enum class EPaymentSheetChoice
{
    Pay,
    Cancel,
    Decline,
    Defer,
};

/// What the payment sheet shows: the product as the store lists it and its price in the device's currency.
struct SPaymentSheetRequest
{
    std::string ProductId;
    std::string Title;
    std::string Price;
};

/// The payment sheet the stand-in store shows over the game, as a phone's store does: it answers once, with the
/// player's choice.
class ILocalPaymentSheet
{
public:
    virtual ~ILocalPaymentSheet() = default;
    virtual void Present(const SPaymentSheetRequest& request, std::function<void(EPaymentSheetChoice)> chosen) = 0;
};

/// An order the stand-in store took: charged and waiting for the game's confirmation, or deferred until approved.
struct SLocalStoreOrder
{
    enum class EState
    {
        Charged,
        Deferred,
    };

    ServerData::SStoreReceipt Receipt;
    EState State = EState::Charged;

    bool operator==(const SLocalStoreOrder&) const = default;
};

/// The orders the stand-in store keeps open, and the number of the next one.
struct SLocalStoreOrders
{
    std::int64_t NextNumber = 1;
    std::vector<SLocalStoreOrder> Open;

    bool operator==(const SLocalStoreOrders&) const = default;
};

/// The device's store on this machine, behaving as a phone's: it starts a moment after it is asked, prices each
/// product in the device region's currency from the game's price tables (US dollars where the region is unknown),
/// and sells through a payment sheet drawn over the game. A paid order is written to the data folder before it is
/// reported with a receipt signed under the store key, and comes again at every start until the game confirms it,
/// oldest first. Every answer comes in a later frame, never from inside the call that asked.
class CLocalStore final : public IStore, public Platform::CLifetimeOwner
{
public:
    static constexpr std::string_view OrdersFileName = "store-orders.json";

    struct SSettings
    {
        std::filesystem::path DataFolder;
        /// The device's region as a two-letter country code ("DE"); empty or unknown prices in US dollars.
        std::string Region;
        /// Asked at every start: true makes the start fail, as a phone without its store's services would.
        std::function<bool()> FailsInitialization;
        double InitializationSeconds = 0.5;
    };

    CLocalStore(SSettings settings, const OrvaneEngine::IPricesParser& prices, ServerData::CStoreKey key);

    /// The sheet purchases are shown on; without one every purchase fails. A sheet taken away while it is up counts
    /// as the player's cancel.
    void SetSheet(ILocalPaymentSheet* sheet);
    bool IsSheetOpen() const { return _sheetOpen; }

    void Initialize(const std::vector<std::pair<std::string, EStoreProductType>>& catalogue, IStoreListener& listener) override;
    const SStoreProduct* GetProduct(const std::string& productId) const override;
    std::vector<SStoreOrder> Orders() const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& productId) override;
    /// Android's store has nothing to restore.
    bool CanRestore() const override { return false; }
    void RestorePurchases(std::function<void(bool, std::string)> done) override;
    /// Only Apple's store describes introductory offers so.
    std::string GetIntroductoryPrice(const std::string&) const override { return {}; }

    /// The open orders as stored. Throws std::runtime_error on a text that is not such a list.
    static SLocalStoreOrders ParseOrders(std::string_view text);
    static std::string WriteOrders(const SLocalStoreOrders& orders);
    /// A price as the device's store writes it for the currency its region pays in: "$0.99", "1,99 €", "¥150",
    /// "R$ 4,99", "Rp 16.000"; a currency without a style of its own is "3.99 XYZ".
    static std::string FormatPrice(double amount, std::string_view currency);

private:
    Platform::CTask<> Start(std::vector<std::pair<std::string, EStoreProductType>> catalogue);
    Platform::CTask<> Answer(std::function<void()> answer);
    void LoadOrders();
    void SaveOrders();
    SStoreProduct MakeProduct(const std::string& productId, EStoreProductType type) const;
    SStoreProduct Delivery(const SLocalStoreOrder& order) const;
    void OnChosen(const std::string& productId, EPaymentSheetChoice choice);
    SLocalStoreOrder* OpenOrder(std::string_view productId);
    ServerData::SStoreReceipt NewReceipt(const std::string& productId);

    SSettings _settings;
    const OrvaneEngine::IPricesParser& _prices;
    ServerData::CStoreKey _key;
    IStoreListener* _listener = nullptr;
    ILocalPaymentSheet* _sheet = nullptr;
    std::map<std::string, SStoreProduct, std::less<>> _products;
    SLocalStoreOrders _orders;
    /// This run's confirmed orders, still part of the store's history.
    std::vector<SStoreOrder> _confirmed;
    bool _initialized = false;
    bool _starting = false;
    bool _sheetOpen = false;
    std::string _sheetProduct;
};

} // namespace Tessaro
