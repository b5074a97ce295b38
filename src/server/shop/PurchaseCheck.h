#pragma once

#include "platform/core/text/EnumNames.h"
#include "data/store/StoreReceipt.h"
#include "server/store/AccountStore.h"

#include <cstdint>
#include <optional>

namespace ServerData
{
class IUserPurchaseData;
}

namespace LocalServer
{

/// The server's verdict on one store purchase the game uploads.
enum class EPurchaseVerdict
{
    /// Booked now.
    Accepted,
    /// The same purchase again: accepted as before, counted once.
    Repeated,
    /// The token is not a receipt, or the purchase names no purchase id.
    Malformed,
    /// The receipt's signature is not the store's (or the server has no store key).
    Forged,
    /// No offer of the shop has the purchase's offer id, or the offer is not sold for money.
    UnknownOffer,
    /// The receipt is for another product than the offer's price.
    WrongProduct,
    /// The offer has no buys left: its limit is reached, or the treasure step was bought that day.
    UsedUp,
    /// The receipt was booked under another account or purchase id.
    ReceiptTaken,
};
ENUM_NAMES(EPurchaseVerdict, Accepted, Repeated, Malformed, Forged, UnknownOffer, WrongProduct, UsedUp, ReceiptTaken)

constexpr bool IsAccepted(EPurchaseVerdict verdict)
{
    return verdict == EPurchaseVerdict::Accepted || verdict == EPurchaseVerdict::Repeated;
}

/// Decides whether the server takes a store purchase, and books it in the ledger when it does: its receipt verifies
/// under the store key and names the product of its offer's price, the offer is one the shop sells to every account,
/// buys are left, and the receipt is new or already this account's under the same purchase id.
class CPurchaseCheck final
{
public:
    /// Without a store key no receipt verifies.
    CPurchaseCheck(CAccountStore& store, std::optional<ServerData::CStoreKey> storeKey);

    /// A refusal is logged with the offer and the reason, never with the receipt.
    EPurchaseVerdict Check(std::int64_t accountId, const ServerData::IUserPurchaseData& purchase, std::int64_t nowInMs);

private:
    EPurchaseVerdict Verdict(std::int64_t accountId, const ServerData::IUserPurchaseData& purchase, std::int64_t nowInMs);

    CAccountStore& _store;
    std::optional<ServerData::CStoreKey> _storeKey;
};

} // namespace LocalServer
