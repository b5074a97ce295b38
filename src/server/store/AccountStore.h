#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace LocalServer
{

/// The store cannot be opened or written.
class CStoreError final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// One account as stored. Secrets are kept only as digests: the uid's and the token's.
struct SAccount
{
    std::int64_t Id = 0;
    std::string DeviceId;
    std::string PublicId;
    std::string PublicIdShort;
    std::int64_t TokenExpiresInMs = 0;
    /// 0 unless the account awaits deletion at that time.
    std::int64_t DeletionAtInMs = 0;
    bool HasUser = false;
};

/// The stand-in server's accounts, players and batch items in one SQLite file. Every call is one transaction that is
/// committed before it returns, so an answer is only ever sent for what is on disk. Calls are serialised.
class CAccountStore final
{
public:
    /// Opens or creates the file; throws CStoreError, or std::filesystem::filesystem_error when the disk refuses it.
    explicit CAccountStore(const std::filesystem::path& file);
    ~CAccountStore();
    CAccountStore(const CAccountStore&) = delete;
    CAccountStore& operator=(const CAccountStore&) = delete;

    std::optional<SAccount> FindByUidDigest(const std::string& uidDigest);
    std::optional<SAccount> FindByDeviceId(const std::string& deviceId);
    std::optional<SAccount> FindByTokenDigest(const std::string& tokenDigest);
    SAccount Create(const std::string& uidDigest, const std::string& deviceId, const std::string& publicId,
                    const std::string& publicIdShort);
    /// Gives the account a new uid (its old one stops working).
    void SetUidDigest(std::int64_t accountId, const std::string& uidDigest);
    void SetToken(std::int64_t accountId, const std::string& tokenDigest, std::int64_t expiresInMs);
    void ExtendToken(std::int64_t accountId, std::int64_t expiresInMs);
    void SetDeletion(std::int64_t accountId, std::int64_t deletionAtInMs);
    void Delete(std::int64_t accountId);

    /// Replaces the stored player and forgets the batch items laid over the old one.
    void ReplaceUser(std::int64_t accountId, const std::string& userJson);
    std::optional<std::string> User(std::int64_t accountId);

    struct SBatchItem
    {
        std::string Field;
        std::string Key;
        std::string Json;
    };
    /// Writes the items over those of the same field and key, all at once; returns which of them were new.
    std::vector<bool> MergeBatch(std::int64_t accountId, const std::vector<SBatchItem>& items);
    std::vector<SBatchItem> BatchItems(std::int64_t accountId);

    /// A store purchase as the ledger keeps it: the receipt only as its digest.
    struct SLedgerPurchase
    {
        std::string ReceiptDigest;
        std::string PurchaseId;
        std::string OfferGuid;
        std::string ProductId;
        /// The server day the purchase was made on; a treasure step is bought for that day.
        std::int64_t Day = 0;
        std::int64_t AcceptedAtInMs = 0;
    };
    enum class EBooking
    {
        /// Booked now.
        New,
        /// The same receipt of the same account and purchase id was booked before; it counts once.
        Repeat,
        /// The receipt was booked under another account or purchase id.
        ReceiptTaken,
        /// The offer has no buys left.
        UsedUp,
    };
    /// Books a purchase unless its receipt was booked under another account or purchase id, or the offer is used up:
    /// lifetime buys against maxBuys, or, for a treasure step, the step already bought on that day.
    EBooking BookPurchase(std::int64_t accountId, const SLedgerPurchase& purchase, std::optional<int> maxBuys, bool treasureStep);
    /// The account's booked purchases by offer GUID.
    std::map<std::string, int> PurchaseCounts(std::int64_t accountId);

    /// Marks a treasure step bought on a day; false when it already was.
    bool BookTreasureStep(std::int64_t accountId, std::int64_t day, const std::string& offerGuid);
    std::set<std::string> TreasureStepsBought(std::int64_t accountId, std::int64_t day);
    /// Notes that the account was sent the chain of a day; true the first time for that day.
    bool NoteTreasureDayServed(std::int64_t accountId, std::int64_t day);

    /// Notes the digest of the live events an account was last sent; true when it differs from the one noted before
    /// (or none was), that is when the account has not been sent these yet.
    bool NoteLiveEventsSent(std::int64_t accountId, const std::string& digest);

    void SavePreset(const std::string& name, const std::string& userJson);
    std::optional<std::string> Preset(const std::string& name);

private:
    struct SImpl;
    std::unique_ptr<SImpl> _impl;
    std::mutex _lock;
};

} // namespace LocalServer
