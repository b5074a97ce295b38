#include "services/purchasing/LocalStore.h"

#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/core/text/Format.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"
#include "engine/prices/PricesParser.h"
#include "engine/time/UnixTime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace Tessaro
{

namespace LocalStoreDetail
{

using OrvaneEngine::ECurrencyType;

// An order file holds a handful of short orders; one far larger is damaged, and is not read.
constexpr std::uintmax_t MaxOrdersFileSize = 1 << 20;

const char* StateName(SLocalStoreOrder::EState state)
{
    return state == SLocalStoreOrder::EState::Deferred ? "Deferred" : "Charged";
}

// What the phone's store listing says of each subscription beyond its price: the period it renews after and the
// introduction a new subscriber gets, if any.
struct SSubscriptionListing
{
    std::string_view ProductId;
    std::string_view FreeTrialPeriod;
    /// The first period's price as a share of the full one; 0 for none.
    double IntroductoryShare = 0;
};
constexpr std::array<SSubscriptionListing, 2> SubscriptionListings = {{
    {"qvn.premiumsubscription_trial", "P3D", 0},
    {"qvn.premiumsubscription_launchcheaper", "", 0.6},
}};

std::string SubscriptionTerms(std::string_view productId, double price, std::string_view currency)
{
    Platform::CJson terms = Platform::CJson::MakeObject();
    // Weekly, as the game's subscription pop-up prices it.
    terms.Set("BillingPeriod", "P1W");
    for (const auto& listing : SubscriptionListings)
    {
        if (listing.ProductId != productId)
        {
            continue;
        }
        if (!listing.FreeTrialPeriod.empty())
        {
            terms.Set("FreeTrialPeriod", listing.FreeTrialPeriod);
            terms.Set("IntroductoryPrice", CLocalStore::FormatPrice(0, currency));
            terms.Set("IntroductoryPriceAmount", 0);
        }
        if (listing.IntroductoryShare > 0)
        {
            const double introduction = std::floor(price * listing.IntroductoryShare) + 0.99;
            terms.Set("IntroductoryPrice", CLocalStore::FormatPrice(introduction, currency));
            terms.Set("IntroductoryPriceAmount", introduction);
            terms.Set("IntroductoryPriceCycles", 1);
        }
    }
    return terms.Dump();
}

/// What the payment sheet charges now: a subscription's introductory price while it has one, as a phone's store
/// sheet shows the first period's price, else the product's price.
std::string SheetPrice(const SStoreProduct& product)
{
    if (!product.SubscriptionTerms.empty())
    {
        const auto terms = Platform::CJson::Parse(product.SubscriptionTerms);
        if (std::string introduction = terms.GetString("IntroductoryPrice", ""); !introduction.empty())
        {
            return introduction;
        }
    }
    return product.LocalizedPriceString;
}

std::string RandomHex(std::size_t bytes)
{
    std::vector<std::uint8_t> random(bytes);
    Platform::FillSecureRandom(random);
    return Platform::ToLowerHex(random);
}

} // namespace LocalStoreDetail

CLocalStore::CLocalStore(SSettings settings, const OrvaneEngine::IPricesParser& prices, ServerData::CStoreKey key)
    : _settings(std::move(settings)), _prices(prices), _key(key)
{
}

std::string CLocalStore::FormatPrice(double amount, std::string_view currency)
{
    // How a phone's store writes a price in the currency its region pays in: the sign and where it stands, the
    // decimal and grouping marks, and whether the currency has cents at all.
    struct SStyle
    {
        std::string_view Currency;
        std::string_view Before;
        std::string_view After;
        char Decimal;
        char Group;
        bool Whole;
    };
    static constexpr std::array<SStyle, 24> styles{{
        {"USD", "$", "", '.', ',', false},     {"CAD", "$", "", '.', ',', false},    {"AUD", "$", "", '.', ',', false},
        {"MXN", "$", "", '.', ',', false},     {"GBP", "£", "", '.', ',', false},    {"EUR", "", " €", ',', '.', false},
        {"JPY", "¥", "", '.', ',', true},      {"KRW", "₩", "", '.', ',', true},     {"BRL", "R$ ", "", ',', '.', false},
        {"INR", "₹", "", '.', ',', false},     {"PLN", "", " zł", ',', ' ', false},  {"TRY", "₺", "", ',', '.', false},
        {"CHF", "CHF ", "", '.', '\'', false}, {"SEK", "", " kr", ',', ' ', false},  {"NOK", "kr ", "", ',', ' ', false},
        {"DKK", "", " kr.", ',', '.', false},  {"IDR", "Rp ", "", ',', '.', true},   {"THB", "฿", "", '.', ',', false},
        {"ZAR", "R", "", '.', ' ', false},     {"SAR", "SAR ", "", '.', ',', false}, {"AED", "AED ", "", '.', ',', false},
        {"CLP", "$", "", ',', '.', true},      {"VND", "", " ₫", ',', '.', true},    {"PYG", "₲ ", "", ',', '.', true},
    }};
    const auto style = std::ranges::find(styles, currency, &SStyle::Currency);
    const bool known = style != styles.end();
    const bool whole = known && style->Whole;
    // Whole units from the cents the price is rounded to, so the grouping below never meets a float's tail.
    const auto cents = static_cast<long long>(std::llround(std::max(0.0, amount) * (whole ? 1.0 : 100.0)));
    std::string digits = std::to_string(whole ? cents : cents / 100);
    const char group = known ? style->Group : ',';
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
    {
        digits.insert(static_cast<std::size_t>(at), 1, group);
    }
    if (!whole)
    {
        const long long fraction = cents % 100;
        digits += known ? style->Decimal : '.';
        digits += static_cast<char>('0' + fraction / 10);
        digits += static_cast<char>('0' + fraction % 10);
    }
    if (!known)
    {
        return digits + " " + std::string(currency);
    }
    return std::string(style->Before) + digits + std::string(style->After);
}

void CLocalStore::SetSheet(ILocalPaymentSheet* sheet)
{
    if (_sheetOpen && sheet != _sheet)
    {
        OnChosen(_sheetProduct, EPaymentSheetChoice::Cancel);
    }
    _sheet = sheet;
}

void CLocalStore::Initialize(const std::vector<std::pair<std::string, EStoreProductType>>& catalogue, IStoreListener& listener)
{
    _listener = &listener;
    if (_starting)
    {
        return;
    }
    _starting = true;
    Start(catalogue).Forget();
}

Platform::CTask<> CLocalStore::Start(std::vector<std::pair<std::string, EStoreProductType>> catalogue)
{
    // A phone's store answers after a moment, never from inside the call.
    co_await Platform::DelayUnscaled(_settings.InitializationSeconds);
    _starting = false;
    if (_settings.FailsInitialization && _settings.FailsInitialization())
    {
        _listener->OnInitializeFailed(std::string("The store's services are unavailable on this device"));
        co_return;
    }
    for (const auto& [productId, type] : catalogue)
    {
        _products.insert_or_assign(productId, MakeProduct(productId, type));
    }
    LoadOrders();
    // Payments waiting for approval are approved at the next start, and charged then.
    bool approved = false;
    for (auto& order : _orders.Open)
    {
        if (order.State == SLocalStoreOrder::EState::Deferred)
        {
            order.State = SLocalStoreOrder::EState::Charged;
            order.Receipt = NewReceipt(order.Receipt.ProductId);
            approved = true;
        }
    }
    if (approved)
    {
        SaveOrders();
    }
    _initialized = true;
    _listener->OnInitialized();
    // Every order not yet confirmed comes again, oldest first. A copy: the listener may confirm while it is told.
    const auto open = _orders.Open;
    for (const auto& order : open)
    {
        if (_products.contains(order.Receipt.ProductId))
        {
            _listener->OnPurchaseProcessed(Delivery(order));
        }
    }
}

SStoreProduct CLocalStore::MakeProduct(const std::string& productId, EStoreProductType type) const
{
    using OrvaneEngine::ECurrencyType;
    const ECurrencyType currency = _prices.CurrencyOfCountry(_settings.Region).value_or(ECurrencyType::USD);
    auto& prices = const_cast<OrvaneEngine::IPricesParser&>(_prices);
    double amount = prices.TryGetPriceOrDefault(productId, currency);
    ECurrencyType shown = currency;
    if (amount <= 0 && currency != ECurrencyType::USD)
    {
        amount = prices.TryGetPriceOrDefault(productId, ECurrencyType::USD);
        shown = ECurrencyType::USD;
    }
    SStoreProduct product;
    product.ProductId = productId;
    product.IsoCurrencyCode = std::string(Platform::EnumName(shown));
    product.LocalizedPrice = amount;
    product.LocalizedPriceString = FormatPrice(amount, product.IsoCurrencyCode);
    // A product the tables do not price is listed but cannot be bought.
    product.AvailableToPurchase = amount > 0;
    if (type == EStoreProductType::Subscription)
    {
        product.SubscriptionTerms = LocalStoreDetail::SubscriptionTerms(productId, amount, product.IsoCurrencyCode);
    }
    return product;
}

const SStoreProduct* CLocalStore::GetProduct(const std::string& productId) const
{
    const auto found = _products.find(productId);
    return _initialized && found != _products.end() ? &found->second : nullptr;
}

std::vector<SStoreOrder> CLocalStore::Orders() const
{
    std::vector<SStoreOrder> orders = _confirmed;
    for (const auto& order : _orders.Open)
    {
        if (order.State == SLocalStoreOrder::EState::Charged)
        {
            orders.push_back({order.Receipt.TransactionId, order.Receipt.ProductId});
        }
    }
    return orders;
}

SLocalStoreOrder* CLocalStore::OpenOrder(std::string_view productId)
{
    const auto found = std::ranges::find_if(_orders.Open, [productId](const auto& order) { return order.Receipt.ProductId == productId; });
    return found == _orders.Open.end() ? nullptr : &*found;
}

Platform::CTask<> CLocalStore::Answer(std::function<void()> answer)
{
    co_await Platform::NextFrame();
    answer();
}

void CLocalStore::InitiatePurchase(const std::string& productId)
{
    const auto fail = [this, productId](EStoreFailureReason reason, std::string message)
    { Answer([this, productId, reason, message] { _listener->OnPurchaseFailed({productId, reason, message}); }).Forget(); };
    const SStoreProduct* product = GetProduct(productId);
    if (!product || !product->AvailableToPurchase)
    {
        fail(EStoreFailureReason::ProductUnavailable, "The product is not for sale");
        return;
    }
    if (_sheetOpen)
    {
        fail(EStoreFailureReason::ExistingPurchasePending, "Another payment is in progress");
        return;
    }
    // A product with an open order is owned until the game confirms it: a charged one is handed over again.
    if (const SLocalStoreOrder* open = OpenOrder(productId))
    {
        fail(EStoreFailureReason::ExistingPurchasePending, "The product is already owned");
        if (open->State == SLocalStoreOrder::EState::Charged)
        {
            Answer([this, order = *open] { _listener->OnPurchaseProcessed(Delivery(order)); }).Forget();
        }
        return;
    }
    if (!_sheet)
    {
        fail(EStoreFailureReason::Unknown, "The store has no payment sheet to show");
        return;
    }
    _sheetOpen = true;
    _sheetProduct = productId;
    std::string title = _prices.TitleOf(productId);
    _sheet->Present({productId, title.empty() ? productId : title, LocalStoreDetail::SheetPrice(*product)},
                    [this, productId](EPaymentSheetChoice choice) { OnChosen(productId, choice); });
}

void CLocalStore::OnChosen(const std::string& productId, EPaymentSheetChoice choice)
{
    if (!_sheetOpen || productId != _sheetProduct)
    {
        return;
    }
    _sheetOpen = false;
    switch (choice)
    {
    case EPaymentSheetChoice::Pay:
    {
        // The order is on disk before anyone hears of it, so a kill from here on finds it at the next start.
        SLocalStoreOrder order{NewReceipt(productId), SLocalStoreOrder::EState::Charged};
        _orders.Open.push_back(order);
        SaveOrders();
        Answer([this, order] { _listener->OnPurchaseProcessed(Delivery(order)); }).Forget();
        break;
    }
    case EPaymentSheetChoice::Defer:
    {
        _orders.Open.push_back({NewReceipt(productId), SLocalStoreOrder::EState::Deferred});
        SaveOrders();
        Answer([this, productId] { _listener->OnPurchaseDeferred(productId); }).Forget();
        break;
    }
    case EPaymentSheetChoice::Cancel:
        Answer([this, productId] { _listener->OnPurchaseFailed({productId, EStoreFailureReason::UserCancelled, "Cancelled by the user"}); })
            .Forget();
        break;
    case EPaymentSheetChoice::Decline:
        // A phone's store takes the order first and fails it once the payment is refused.
        Answer([this, productId]
               { _listener->OnOrderFailed({{productId}, EStoreFailureReason::PaymentDeclined, "The payment was declined"}); })
            .Forget();
        break;
    }
}

ServerData::SStoreReceipt CLocalStore::NewReceipt(const std::string& productId)
{
    // The number keeps ids apart on this device, the random part across devices and a lost order file.
    ServerData::SStoreReceipt receipt;
    receipt.TransactionId = Platform::Format("LOCAL.{0}-{1}", _orders.NextNumber++, LocalStoreDetail::RandomHex(8));
    receipt.ProductId = productId;
    receipt.PurchaseTimeInMs = OrvaneEngine::CUnixTime::TimestampInMs();
    receipt.Signature = _key.Sign(receipt);
    return receipt;
}

SStoreProduct CLocalStore::Delivery(const SLocalStoreOrder& order) const
{
    SStoreProduct product = _products.at(order.Receipt.ProductId);
    const std::string receipt = ServerData::StoreReceiptText(order.Receipt);
    product.Receipt = receipt;
    product.PurchaseToken = receipt;
    product.TransactionId = order.Receipt.TransactionId;
    return product;
}

void CLocalStore::ConfirmPendingPurchase(const std::string& productId)
{
    const auto before = _orders.Open.size();
    std::erase_if(_orders.Open,
                  [&](const SLocalStoreOrder& order)
                  {
                      if (order.Receipt.ProductId != productId || order.State != SLocalStoreOrder::EState::Charged)
                      {
                          return false;
                      }
                      _confirmed.push_back({order.Receipt.TransactionId, order.Receipt.ProductId});
                      return true;
                  });
    if (_orders.Open.size() != before)
    {
        SaveOrders();
    }
}

void CLocalStore::RestorePurchases(std::function<void(bool, std::string)> done)
{
    Answer([done = std::move(done)] { done(false, "Nothing to restore"); }).Forget();
}

void CLocalStore::LoadOrders()
{
    const std::filesystem::path file = _settings.DataFolder / OrdersFileName;
    std::error_code error;
    if (!std::filesystem::exists(file, error))
    {
        return;
    }
    try
    {
        const auto size = std::filesystem::file_size(file);
        const auto text = size <= LocalStoreDetail::MaxOrdersFileSize ? Platform::ReadFile(file) : std::nullopt;
        if (!text)
        {
            throw std::runtime_error("it cannot be read or is far too large");
        }
        _orders = ParseOrders(*text);
    }
    catch (const std::exception& damage)
    {
        // The store's own record is lost; the game still holds what it registered.
        Platform::LogWarning("The store's order file {0} is damaged ({1}); it reads as empty", file.string(), damage.what());
        _orders = {};
    }
}

void CLocalStore::SaveOrders()
{
    try
    {
        Platform::CDataFolder::WriteFileAtomically(_settings.DataFolder / OrdersFileName, WriteOrders(_orders));
    }
    catch (const std::exception& error)
    {
        Platform::LogError("The store's orders could not be written: {0}", error.what());
    }
}

std::string CLocalStore::WriteOrders(const SLocalStoreOrders& orders)
{
    Platform::CJson list = Platform::CJson::MakeArray();
    for (const auto& order : orders.Open)
    {
        Platform::CJson item = Platform::CJson::MakeObject();
        item.Set("TransactionId", order.Receipt.TransactionId);
        item.Set("ProductId", order.Receipt.ProductId);
        item.Set("PurchaseTimeInMs", order.Receipt.PurchaseTimeInMs);
        item.Set("Signature", order.Receipt.Signature);
        item.Set("State", LocalStoreDetail::StateName(order.State));
        list.AsArray().push_back(std::move(item));
    }
    Platform::CJson text = Platform::CJson::MakeObject();
    text.Set("NextNumber", orders.NextNumber);
    text.Set("Orders", std::move(list));
    return text.Dump();
}

SLocalStoreOrders CLocalStore::ParseOrders(std::string_view text)
{
    const Platform::CJson json = Platform::CJson::Parse(text, 8);
    const Platform::CJson* next = json.IsObject() ? json.Find("NextNumber") : nullptr;
    const Platform::CJson* list = json.IsObject() ? json.Find("Orders") : nullptr;
    if (!next || !next->IsInteger() || next->AsInt() < 1 || !list || !list->IsArray())
    {
        throw std::runtime_error("it is not an object with a NextNumber and a list of Orders");
    }
    SLocalStoreOrders orders;
    orders.NextNumber = next->AsInt();
    for (const auto& item : list->AsArray())
    {
        const Platform::CJson* state = item.IsObject() ? item.Find("State") : nullptr;
        if (!state || !state->IsString() || (state->AsString() != "Charged" && state->AsString() != "Deferred"))
        {
            throw std::runtime_error("an order has no State of Charged or Deferred");
        }
        // An order is its receipt and a state: the receipt's own reader says what a well-formed one is.
        Platform::CJson receipt = item;
        receipt.AsObject().Erase("State");
        auto parsed = ServerData::ParseStoreReceipt(receipt.Dump());
        if (!parsed)
        {
            throw std::runtime_error("an order is not a store receipt");
        }
        orders.Open.push_back(
            {std::move(*parsed), state->AsString() == "Deferred" ? SLocalStoreOrder::EState::Deferred : SLocalStoreOrder::EState::Charged});
    }
    return orders;
}

} // namespace Tessaro
