// The server's check of an uploaded store purchase: the purchase token (a receipt's text) and the offer it claims, as
// the game's upload hands them over. The first byte picks the offer and whether the rest is the token as it stands or
// the fields of a receipt that the store then signs, so that inputs also reach the product, offer and ledger rules.
// Whatever the input, nothing may throw, an unsigned text is never taken, and a purchase taken once is only ever
// taken again as the same purchase.

#include "server/shop/PurchaseCheck.h"

#include "data/records/purchases/PurchaseDto.h"
#include "data/store/StoreReceipt.h"
#include "server/shop/ShopCatalogue.h"
#include "server/store/AccountStore.h"
#include "support/TempFolder.h"
#include "FuzzSupport.h"

#include <cstdlib>

namespace
{

using namespace ServerData;

struct SFuzzedLedger
{
    const TestSupport::CTempFolder Folder{"fuzz-ledger"};
    LocalServer::CAccountStore Store{Folder.Path() / "server.db"};
    const CStoreKey Key = CStoreKey::MakeRandom();
    LocalServer::CPurchaseCheck Check{Store, Key};
    const std::int64_t AccountId = Store.Create("uid", "device", "public", "pub").Id;
};

/// A receipt of the text's lines: transaction, product and time, signed by the store.
std::string SignedReceipt(const CStoreKey& key, std::string_view text)
{
    SStoreReceipt receipt;
    const auto firstEnd = text.find('\n');
    receipt.TransactionId = std::string(text.substr(0, firstEnd));
    const std::string_view rest = firstEnd == std::string_view::npos ? std::string_view() : text.substr(firstEnd + 1);
    const auto secondEnd = rest.find('\n');
    receipt.ProductId = std::string(rest.substr(0, secondEnd));
    const std::string_view time = secondEnd == std::string_view::npos ? std::string_view() : rest.substr(secondEnd + 1);
    for (const char digit : time.substr(0, 15))
    {
        receipt.PurchaseTimeInMs = receipt.PurchaseTimeInMs * 10 + (digit >= '0' && digit <= '9' ? digit - '0' : 0);
    }
    receipt.Signature = key.Sign(receipt);
    return StoreReceiptText(receipt);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
    {
        return 0;
    }
    MorvikFuzz::QuietLog();
    static SFuzzedLedger ledger;
    const auto& entries = LocalServer::ShopCatalogue();
    const bool sign = data[0] & 0x80;
    const std::size_t pick = data[0] & 0x7F;
    const std::string offer = pick < entries.size() ? std::string(entries[pick].Guid) : "not-an-offer";
    const std::string_view text = MorvikFuzz::TextOf(data + 1, size - 1);
    const std::string token = sign ? SignedReceipt(ledger.Key, text) : std::string(text);
    const CPurchaseDto purchase(EInAppPrice::None, "fuzz", token, std::nullopt, 0, offer, "purchase-" + std::to_string(pick),
                                EStoreId::Android);

    const auto first = ledger.Check.Check(ledger.AccountId, purchase, 0);
    if (!sign && LocalServer::IsAccepted(first))
    {
        std::abort();
    }
    const auto again = ledger.Check.Check(ledger.AccountId, purchase, 0);
    if (LocalServer::IsAccepted(first) && again != LocalServer::EPurchaseVerdict::Repeated)
    {
        std::abort();
    }
    return 0;
}
