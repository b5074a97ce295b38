#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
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

    void SavePreset(const std::string& name, const std::string& userJson);
    std::optional<std::string> Preset(const std::string& name);

private:
    struct SImpl;
    std::unique_ptr<SImpl> _impl;
    std::mutex _lock;
};

} // namespace LocalServer
