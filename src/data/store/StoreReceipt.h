#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ServerData
{

/// What the store hands over for a charged purchase, and the game passes on to the server as its receipt (the
/// purchase token): which order, of which product, when, and the store's signature over those three. Its text is
/// the JSON object {"TransactionId", "ProductId", "PurchaseTimeInMs", "Signature"}.
struct SStoreReceipt
{
    std::string TransactionId;
    std::string ProductId;
    std::int64_t PurchaseTimeInMs = 0;
    /// HMAC-SHA256 of the other fields under the store key, 64 lower-case hexadecimal digits.
    std::string Signature;

    bool operator==(const SStoreReceipt&) const = default;
};

/// The receipt's text, as the store hands it over.
std::string StoreReceiptText(const SStoreReceipt& receipt);
/// The receipt a text holds, or nothing when it is not one: not a JSON object of the four members with their kinds,
/// an empty or overlong id, a negative time or a signature that is not written as one. It says nothing of whether
/// the signature is right (CStoreKey::Verifies does).
std::optional<SStoreReceipt> ParseStoreReceipt(std::string_view text);

/// The store key cannot be used: its file is missing or damaged where it must exist.
class CStoreKeyError final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The secret under which the store signs its receipts and the server checks them. It lives outside the code, in the
/// data folder's owner-only store-key.json as {"Key": 64 hexadecimal digits}, made at random on the first start; a
/// separate server reads the same file.
class CStoreKey final
{
public:
    static constexpr std::string_view FileName = "store-key.json";
    static constexpr std::size_t Size = 32;

    explicit CStoreKey(const std::array<std::uint8_t, Size>& key) : _key(key) {}

    /// The key of the data folder's file. When it is missing or damaged a new random one is written owner-only (the
    /// receipts of the old one then no longer verify, so a damaged file is logged); a file readable by others is made
    /// owner-only again.
    static CStoreKey LoadOrCreate(const std::filesystem::path& dataFolder);
    /// The key of an existing file; throws CStoreKeyError when it is missing or damaged.
    static CStoreKey Load(const std::filesystem::path& file);
    static CStoreKey MakeRandom();

    /// The signature of the receipt's transaction, product and time; its own Signature is not read.
    std::string Sign(const SStoreReceipt& receipt) const;
    /// Whether the receipt's signature is this key's over its fields, compared in constant time.
    bool Verifies(const SStoreReceipt& receipt) const;

    std::string ToText() const;

private:
    std::array<std::uint8_t, Size> _key;
};

} // namespace ServerData
