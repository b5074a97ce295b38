/*
 * Turns store receipts into JSON text and back, and signs and checks them with a 32-byte key kept
 * in a file. Parsing judges only the form of a receipt, so a parsed one still has to pass
 * Verifies, which signs the fields again and compares. Signing and checking share SignedMessage,
 * so a change to its layout invalidates signatures made before. LoadOrCreate reads the key through
 * Load and falls back to a new random key when that fails with CStoreKeyError.
 */
#include "data/store/StoreReceipt.h"

#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/crypto/HmacSha256.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"

namespace ServerData
{

namespace StoreReceiptDetail
{

namespace fs = std::filesystem;

// Ids are the store's own short texts; a receipt that is much larger than four of them is not one.
constexpr std::size_t MaxIdLength = 256;
// Counted in bytes over the whole JSON text, before it is parsed.
constexpr std::size_t MaxReceiptLength = 4096;
// HMAC-SHA256 yields 32 bytes, and each takes two hexadecimal digits.
constexpr std::size_t SignatureLength = 64;

// An empty text passes, so the caller checks the length too.
bool IsLowerHex(std::string_view text)
{
    for (char c : text)
    {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
        {
            return false;
        }
    }
    return true;
}

// The result points into the receipt's JSON and is valid only as long as that is. Null covers a
// missing, non-text, empty or overlong member; an id of exactly 256 bytes still passes.
const std::string* FindId(const Platform::CJson& receipt, std::string_view name)
{
    const Platform::CJson* value = receipt.Find(name);
    if (!value || !value->IsString() || value->AsString().empty() || value->AsString().size() > MaxIdLength)
    {
        return nullptr;
    }
    return &value->AsString();
}

// Each field is written with its length before it, so that no two different receipts sign the same message (a
// product id ending where a transaction id could begin).
std::string SignedMessage(const SStoreReceipt& receipt)
{
    // Transaction "T1", product "gem" and time 5 give "2:T1|3:gem|5".
    return Platform::Format("{0}:{1}|{2}:{3}|{4}", receipt.TransactionId.size(), receipt.TransactionId, receipt.ProductId.size(),
                            receipt.ProductId, receipt.PurchaseTimeInMs);
}

void MakeOwnerOnly(const fs::path& file)
{
    auto others = fs::perms::group_all | fs::perms::others_all;
    if ((fs::status(file).permissions() & others) != fs::perms::none)
    {
        Platform::LogWarning("{} was readable by others; it is owner-only again", file.string());
        // Replace sets exactly these two bits, so execute bits go as well.
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    }
}

CStoreKey Create(const fs::path& file)
{
    CStoreKey key = CStoreKey::MakeRandom();
    // The key goes to the file before it is returned, so that a later start can load the same one.
    Platform::CDataFolder::WriteFileAtomically(file, key.ToText());
    return key;
}

} // namespace StoreReceiptDetail

std::string StoreReceiptText(const SStoreReceipt& receipt)
{
    Platform::CJson text = Platform::CJson::MakeObject();
    text.Set("TransactionId", receipt.TransactionId);
    text.Set("ProductId", receipt.ProductId);
    text.Set("PurchaseTimeInMs", receipt.PurchaseTimeInMs);
    text.Set("Signature", receipt.Signature);
    return text.Dump();
}

std::optional<SStoreReceipt> ParseStoreReceipt(std::string_view text)
{
    using namespace StoreReceiptDetail;
    // Refuses an oversized text before any parsing work is spent on it.
    if (text.size() > MaxReceiptLength)
    {
        return std::nullopt;
    }
    Platform::CJson json;
    try
    {
        json = Platform::CJson::Parse(text, 4);
    }
    catch (const Platform::CJsonParseError&)
    {
        return std::nullopt;
    }
    if (!json.IsObject())
    {
        return std::nullopt;
    }
    const std::string* transaction = FindId(json, "TransactionId");
    const std::string* product = FindId(json, "ProductId");
    const Platform::CJson* time = json.Find("PurchaseTimeInMs");
    const Platform::CJson* signature = json.Find("Signature");
    // The order matters: each pointer is tested before it is used, and the signature's length
    // before its digits. A time of 0 passes, -1 does not. Members other than these four are not
    // looked at.
    if (!transaction || !product || !time || !time->IsInteger() || time->AsInt() < 0 || !signature || !signature->IsString() ||
        signature->AsString().size() != SignatureLength || !IsLowerHex(signature->AsString()))
    {
        return std::nullopt;
    }
    // Copies the texts out of json, which the pointers lead into and which is gone when the
    // function returns.
    return SStoreReceipt{*transaction, *product, time->AsInt(), signature->AsString()};
}

CStoreKey CStoreKey::MakeRandom()
{
    std::array<std::uint8_t, Size> key{};
    Platform::FillSecureRandom(key);
    return CStoreKey(key);
}

std::string CStoreKey::Sign(const SStoreReceipt& receipt) const
{
    return Platform::HmacSha256Hex(_key, StoreReceiptDetail::SignedMessage(receipt));
}

bool CStoreKey::Verifies(const SStoreReceipt& receipt) const
{
    // A plain == may stop at the first difference, and its timing would then show how many leading
    // digits were right.
    return Platform::ConstantTimeEquals(Sign(receipt), receipt.Signature);
}

std::string CStoreKey::ToText() const
{
    Platform::CJson text = Platform::CJson::MakeObject();
    // The 32 bytes become 64 digits, the length Load insists on.
    text.Set("Key", Platform::ToLowerHex(_key));
    return text.Dump();
}

CStoreKey CStoreKey::Load(const std::filesystem::path& file)
{
    std::error_code error;
    // With the error_code overload a missing file does not throw filesystem_error, which
    // LoadOrCreate would not catch; it becomes a CStoreKeyError below.
    auto size = std::filesystem::file_size(file, error);
    if (error)
    {
        throw CStoreKeyError("the store key " + file.string() + " is missing or cannot be read");
    }
    constexpr std::uintmax_t maxSize = 4096;
    // The size is tested first, so a huge file is never read. Too large and unreadable both leave
    // text empty and share one error.
    const auto text = size <= maxSize ? Platform::ReadFile(file) : std::nullopt;
    if (!text)
    {
        throw CStoreKeyError("the store key " + file.string() + " is damaged or cannot be read");
    }
    // Only builds the exception; the callers below throw it.
    const auto damaged = [&](std::string_view why)
    { return CStoreKeyError("the store key " + file.string() + " is damaged: " + std::string(why)); };
    Platform::CJson json;
    try
    {
        json = Platform::CJson::Parse(*text, 4);
    }
    catch (const Platform::CJsonParseError&)
    {
        throw damaged("it is not JSON");
    }
    // JSON that is not an object gives null here and fails the same way as a missing "Key".
    const Platform::CJson* hex = json.IsObject() ? json.Find("Key") : nullptr;
    if (!hex || !hex->IsString() || hex->AsString().size() != Size * 2)
    {
        throw damaged("it has no \"Key\" of 64 hexadecimal digits");
    }
    std::array<std::uint8_t, Size> key{};
    const std::string& digits = hex->AsString();
    for (std::size_t i = 0; i < Size; ++i)
    {
        int high = Platform::HexDigitValue(digits[2 * i]);
        int low = Platform::HexDigitValue(digits[2 * i + 1]);
        if (high < 0 || low < 0)
        {
            throw damaged("its \"Key\" holds a character that is not hexadecimal");
        }
        // The first digit of a pair is the high one: "1f" gives 1 * 16 + 15 = 31.
        key[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return CStoreKey(key);
}

CStoreKey CStoreKey::LoadOrCreate(const std::filesystem::path& dataFolder)
{
    const std::filesystem::path file = dataFolder / FileName;
    // A missing file is the normal first start, so the key is made without a warning.
    if (!std::filesystem::exists(file))
    {
        return StoreReceiptDetail::Create(file);
    }
    try
    {
        CStoreKey key = Load(file);
        // Reached only when the key loaded; a damaged file is replaced instead.
        StoreReceiptDetail::MakeOwnerOnly(file);
        return key;
    }
    catch (const CStoreKeyError& error)
    {
        Platform::LogWarning("{}; a new one is made, and the receipts signed with the old one no longer verify", error.what());
        return StoreReceiptDetail::Create(file);
    }
}

} // namespace ServerData
