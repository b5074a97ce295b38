/*
 * Turns one uploaded purchase into a verdict through a chain of checks, each refusing with its own
 * reason, and ends by booking it in the account store. Check is the way in and adds the log line;
 * Verdict does the work. The checks against the receipt and the catalogue come first, so
 * BookPurchase is reached only by a purchase that passed them all.
 */
#include "server/shop/PurchaseCheck.h"

#include "platform/core/Log.h"
#include "platform/crypto/Sha256.h"
#include "data/records/purchases/PurchaseDto.h"
#include "data/values/store/InAppPrices.h"
#include "data/values/store/Subscriptions.h"
#include "server/HitHandler.h"
#include "server/shop/ShopCatalogue.h"

#include <stdexcept>

namespace LocalServer
{

using namespace ServerData;

namespace
{

/// Whether the store product is what the entry costs: its price point's product, or for a subscription the product of
/// one of its price variants.
bool SellsProduct(const SCatalogueEntry& entry, const std::string& productId)
{
    static const CInAppPrices prices;
    static const CSubscriptions subscriptions;
    try
    {
        const EInAppPrice price = prices.GetPriceId(productId);
        if (entry.PriceKind == ECataloguePrice::Subscription)
        {
            // IsSubscription is asked first, so a one-time product sent for a subscription entry
            // is turned down before its subscription is looked up.
            return subscriptions.IsSubscription(price) && subscriptions.GetSubscription(price).first == entry.Subscription;
        }
        return price == entry.Price;
    }
    catch (const std::runtime_error&)
    {
        // A product the price table does not know.
        return false;
    }
}

} // namespace

CPurchaseCheck::CPurchaseCheck(CAccountStore& store, std::optional<CStoreKey> storeKey) : _store(store), _storeKey(std::move(storeKey)) {}

EPurchaseVerdict CPurchaseCheck::Check(std::int64_t accountId, const IUserPurchaseData& purchase, std::int64_t nowInMs)
{
    const EPurchaseVerdict verdict = Verdict(accountId, purchase, nowInMs);
    if (!IsAccepted(verdict))
    {
        Platform::LogWarning("server: purchase {} of offer {} refused: {}", purchase.PurchaseId(), purchase.OfferId(),
                             Platform::EnumName(verdict));
    }
    return verdict;
}

EPurchaseVerdict CPurchaseCheck::Verdict(std::int64_t accountId, const IUserPurchaseData& purchase, std::int64_t nowInMs)
{
    const auto receipt = ParseStoreReceipt(purchase.PurchaseToken());
    if (!receipt || purchase.PurchaseId().empty())
    {
        return EPurchaseVerdict::Malformed;
    }
    // A missing key is tested before it is used and ends in the same verdict as a bad signature.
    // The fields of the receipt are relied on only after this point.
    if (!_storeKey || !_storeKey->Verifies(*receipt))
    {
        return EPurchaseVerdict::Forged;
    }
    const SCatalogueEntry* entry = FindCatalogueEntry(purchase.OfferId());
    // Being listed is not enough: the free treasure step and the display-only premium card are
    // catalogue entries too, and neither can be paid for.
    if (!entry || entry->DisplayOnly || entry->PriceKind == ECataloguePrice::Free)
    {
        return EPurchaseVerdict::UnknownOffer;
    }
    if (!SellsProduct(*entry, receipt->ProductId))
    {
        return EPurchaseVerdict::WrongProduct;
    }
    // A treasure step belongs to the chain of the day it was paid on, however late the purchase arrives.
    const CAccountStore::SLedgerPurchase booked{Platform::CSha256::Hex(receipt->TransactionId),
                                                purchase.PurchaseId(),
                                                purchase.OfferId(),
                                                receipt->ProductId,
                                                receipt->PurchaseTimeInMs / CHitHandler::DayInMs,
                                                nowInMs};
    // The buy limit and the step flag go in with the booking, which leaves the comparison with
    // earlier buys to the store. The ledger gets a SHA-256 digest of the transaction id; equal ids
    // give equal digests, so a receipt can still be recognised.
    switch (_store.BookPurchase(accountId, booked, entry->MaxBuyCount, entry->TreasureStep))
    {
    case CAccountStore::EBooking::New:
        return EPurchaseVerdict::Accepted;
    case CAccountStore::EBooking::Repeat:
        return EPurchaseVerdict::Repeated;
    case CAccountStore::EBooking::ReceiptTaken:
        return EPurchaseVerdict::ReceiptTaken;
    // Leaves the switch for the return below, so a value that has no case here is refused as well.
    case CAccountStore::EBooking::UsedUp:
        break;
    }
    return EPurchaseVerdict::UsedUp;
}

} // namespace LocalServer
