/*
 * Keeps accounts, their user records, purchases and treasure progress in one SQLite database
 * behind a single connection. The public methods take _lock first, so statements of two threads
 * never mix on that connection. Writes run inside SImpl::Transaction, which commits or rolls back
 * as a whole, while reads prepare a statement and step through it directly. SQL goes through
 * CStatement, which turns a failed prepare or step into an exception by way of ThrowStoreFailure.
 * The constructor opens the database and creates absent tables before any other method can run.
 */
#include "server/store/AccountStore.h"

#include <sqlite3.h>

#include <cerrno>
#include <system_error>

namespace LocalServer
{

namespace
{

/// A disk that is full, read-only or closed to this user fails the store as it fails the data folder's other files,
/// so the program names the folder's fault in one line; anything else is the store's own CStoreError.
[[noreturn]] void ThrowStoreFailure(sqlite3* db, const std::string& what, const std::filesystem::path& file)
{
    // The text is copied out of SQLite here, before the throw unwinds into a rollback or a close
    // that would replace it. A null handle means sqlite3_open could not even allocate one, so
    // there is nothing to ask for a message.
    const std::string message = what + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
    // The low byte is the primary result code; masking drops extended detail, so each kind of I/O
    // error compares equal to SQLITE_IOERR below.
    const int code = db ? sqlite3_errcode(db) & 0xff : SQLITE_NOMEM;
    // A full database is reported as ENOSPC whatever the system error says, so SQLITE_FULL always
    // takes the filesystem_error path.
    const int systemError = code == SQLITE_FULL ? ENOSPC : db ? sqlite3_system_errno(db) : 0;
    const bool onDisk =
        code == SQLITE_FULL || code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_IOERR || code == SQLITE_PERM;
    // Both conditions are needed: SQLITE_READONLY with a system error of 0, for example, has no
    // errno to report and ends as a CStoreError.
    if (onDisk && systemError != 0)
    {
        throw std::filesystem::filesystem_error(message, file, std::error_code(systemError, std::generic_category()));
    }
    throw CStoreError(message);
}

// Asks the connection for its path, so statements can name the file in an error without carrying
// it around. A null name gives an empty path.
std::filesystem::path StoreFileOf(sqlite3* db)
{
    const char* name = sqlite3_db_filename(db, "main");
    return name ? std::filesystem::path(name) : std::filesystem::path();
}

// Owns one prepared statement for the length of a scope. Parameters are bound from 1 and must be
// set before the first Step; columns are read from 0 and only after a Step that returned true.
// Used as a temporary, it is finalised at the end of the full expression, which is before the
// surrounding transaction commits.
class CStatement final
{
public:
    CStatement(sqlite3* db, const char* sql) : _db(db)
    {
        // On failure SQLite leaves _statement null, so throwing here leaks nothing although the
        // destructor will not run.
        if (sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr) != SQLITE_OK)
        {
            ThrowStoreFailure(db, "store statement failed", StoreFileOf(db));
        }
    }
    ~CStatement() { sqlite3_finalize(_statement); }
    CStatement(const CStatement&) = delete;
    CStatement& operator=(const CStatement&) = delete;

    CStatement& Bind(int index, const std::string& text)
    {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the string may go away before Step.
        // The length is passed explicitly, so the text need not end at its first zero byte.
        sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    CStatement& Bind(int index, std::int64_t value)
    {
        sqlite3_bind_int64(_statement, index, value);
        return *this;
    }
    /// True while there is a row.
    bool Step()
    {
        const int result = sqlite3_step(_statement);
        if (result == SQLITE_ROW)
        {
            return true;
        }
        // Whatever is neither a row nor the end is a failure, including a broken UNIQUE constraint
        // or a lock that outlasted the busy timeout.
        if (result != SQLITE_DONE)
        {
            ThrowStoreFailure(_db, "store write failed", StoreFileOf(_db));
        }
        return false;
    }
    std::int64_t Int(int column) { return sqlite3_column_int64(_statement, column); }
    std::string Text(int column)
    {
        // The text is fetched before its byte count, because the fetch may convert the value and
        // the count must describe the converted form. NULL comes back as an empty string, so a
        // caller that must tell them apart asks IsNull first.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column))) : std::string();
    }
    bool IsNull(int column) { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }

private:
    sqlite3* _db;
    sqlite3_stmt* _statement = nullptr;
};

// FindWhere reads these by position, 0 to 6, so a change in order or number must be made there
// too. The last column is only a 0 or 1, which spares loading the whole user record to learn
// whether there is one.
constexpr const char* AccountColumns = "id, device_id, public_id, public_id_short, token_expires_ms, deletion_at_ms, user_json IS NOT NULL";

} // namespace

// Holds the connection and the helpers that assume it is already guarded. None of them takes
// _lock, so a public method can combine them under the one lock it holds.
struct CAccountStore::SImpl
{
    sqlite3* Db = nullptr;

    // Also when the store's constructor throws: a failed open still holds a handle, the one that says why.
    ~SImpl() { sqlite3_close(Db); }

    void Exec(const char* sql)
    {
        if (sqlite3_exec(Db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        {
            ThrowStoreFailure(Db, "store failed", StoreFileOf(Db));
        }
    }

    /// Runs the work in one transaction, rolled back when it throws.
    template <class F>
    auto Transaction(F&& work)
    {
        // IMMEDIATE takes the write lock at the start, so a check followed by a write, as in
        // BookPurchase, cannot have another connection write in between. It stands outside the try
        // because a failed BEGIN leaves nothing to roll back.
        Exec("BEGIN IMMEDIATE");
        try
        {
            // A void result cannot be stored in a variable, so work without a result needs its own
            // branch.
            if constexpr (std::is_void_v<decltype(work())>)
            {
                work();
                Exec("COMMIT");
            }
            else
            {
                // The result is kept until COMMIT has succeeded; if the commit throws, the caller
                // gets the exception and no result. An early return inside the work is an ordinary
                // result and commits too.
                auto result = work();
                Exec("COMMIT");
                return result;
            }
        }
        catch (...)
        {
            // Called directly rather than through Exec, so a failing rollback cannot replace the
            // exception being passed on.
            sqlite3_exec(Db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    // The column name is pasted into the SQL and must therefore be a literal from this code; only
    // the value is bound. At most one row is read, and no match gives nullopt.
    std::optional<SAccount> FindWhere(const std::string& where, const std::string& value)
    {
        CStatement statement(Db, (std::string("SELECT ") + AccountColumns + " FROM accounts WHERE " + where + " = ?1").c_str());
        statement.Bind(1, value);
        if (!statement.Step())
        {
            return std::nullopt;
        }
        SAccount account;
        account.Id = statement.Int(0);
        account.DeviceId = statement.Text(1);
        account.PublicId = statement.Text(2);
        account.PublicIdShort = statement.Text(3);
        account.TokenExpiresInMs = statement.Int(4);
        account.DeletionAtInMs = statement.Int(5);
        account.HasUser = statement.Int(6) != 0;
        return account;
    }
};

CAccountStore::CAccountStore(const std::filesystem::path& file) : _impl(std::make_unique<SImpl>())
{
    if (sqlite3_open(file.string().c_str(), &_impl->Db) != SQLITE_OK)
    {
        ThrowStoreFailure(_impl->Db, "cannot open the server store " + file.string(), file);
    }
    // A lock held by another connection is waited on for up to 5000 ms before a statement fails as
    // busy.
    sqlite3_busy_timeout(_impl->Db, 5000);
    // Write-ahead logging lets other connections read while one writes. With synchronous=FULL the
    // log is synced at each commit, so an accepted purchase should survive a power loss.
    _impl->Exec("PRAGMA journal_mode=WAL");
    _impl->Exec("PRAGMA synchronous=FULL");
    // IF NOT EXISTS leaves a table that is already there untouched, so editing a column here does
    // not change an existing database. token_digest may be NULL, and UNIQUE still admits many
    // accounts without a token. The primary key on receipt_digest lets a receipt be booked once
    // across all accounts.
    _impl->Exec(
        "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, uid_digest TEXT UNIQUE NOT NULL, device_id TEXT NOT NULL,"
        " public_id TEXT NOT NULL, public_id_short TEXT NOT NULL, token_digest TEXT UNIQUE, token_expires_ms INTEGER NOT NULL DEFAULT 0,"
        " deletion_at_ms INTEGER NOT NULL DEFAULT 0, user_json TEXT);"
        "CREATE INDEX IF NOT EXISTS accounts_device ON accounts(device_id);"
        "CREATE TABLE IF NOT EXISTS batch_items (account_id INTEGER NOT NULL, field TEXT NOT NULL, item_key TEXT NOT NULL,"
        " json TEXT NOT NULL, PRIMARY KEY (account_id, field, item_key));"
        "CREATE TABLE IF NOT EXISTS presets (name TEXT PRIMARY KEY, user_json TEXT NOT NULL);"
        // The purchase ledger stands apart from the player's own records, which the game may replace whole.
        "CREATE TABLE IF NOT EXISTS purchase_ledger (receipt_digest TEXT PRIMARY KEY, account_id INTEGER NOT NULL,"
        " purchase_id TEXT NOT NULL, offer_guid TEXT NOT NULL, product_id TEXT NOT NULL, day INTEGER NOT NULL,"
        " accepted_ms INTEGER NOT NULL);"
        "CREATE INDEX IF NOT EXISTS purchase_ledger_offer ON purchase_ledger(account_id, offer_guid);"
        "CREATE TABLE IF NOT EXISTS treasure_steps (account_id INTEGER NOT NULL, day INTEGER NOT NULL, offer_guid TEXT NOT NULL,"
        " PRIMARY KEY (account_id, day, offer_guid));"
        "CREATE TABLE IF NOT EXISTS treasure_days (account_id INTEGER PRIMARY KEY, day INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS live_events_sent (account_id INTEGER PRIMARY KEY, digest TEXT NOT NULL);");
}

// Defined here, where SImpl is complete, because destroying the owning pointer needs the full
// type.
CAccountStore::~CAccountStore() = default;

std::optional<SAccount> CAccountStore::FindByUidDigest(const std::string& uidDigest)
{
    std::lock_guard lock(_lock);
    return _impl->FindWhere("uid_digest", uidDigest);
}

// device_id has an index but no UNIQUE constraint, so when several accounts share a device one of
// them is returned, in no promised order.
std::optional<SAccount> CAccountStore::FindByDeviceId(const std::string& deviceId)
{
    std::lock_guard lock(_lock);
    return _impl->FindWhere("device_id", deviceId);
}

// Expiry plays no part in the lookup; it is returned in TokenExpiresInMs for the caller to
// compare.
std::optional<SAccount> CAccountStore::FindByTokenDigest(const std::string& tokenDigest)
{
    std::lock_guard lock(_lock);
    return _impl->FindWhere("token_digest", tokenDigest);
}

// A uid digest already in use breaks the UNIQUE constraint, so the insert throws and no account is
// added.
SAccount CAccountStore::Create(const std::string& uidDigest, const std::string& deviceId, const std::string& publicId,
                               const std::string& publicIdShort)
{
    std::lock_guard lock(_lock);
    return _impl->Transaction(
        [&]
        {
            CStatement insert(_impl->Db,
                              "INSERT INTO accounts (uid_digest, device_id, public_id, public_id_short) VALUES (?1, ?2, ?3, ?4)");
            insert.Bind(1, uidDigest).Bind(2, deviceId).Bind(3, publicId).Bind(4, publicIdShort).Step();
            // The row was inserted in this same transaction, so the lookup finds it. Reading it
            // back supplies the generated id and the column defaults.
            return *_impl->FindWhere("uid_digest", uidDigest);
        });
}

// An unknown account id changes no row and raises no error, as in the other updates by id. A
// digest held by another account throws.
void CAccountStore::SetUidDigest(std::int64_t accountId, const std::string& uidDigest)
{
    std::lock_guard lock(_lock);
    _impl->Transaction(
        [&] { CStatement(_impl->Db, "UPDATE accounts SET uid_digest = ?2 WHERE id = ?1").Bind(1, accountId).Bind(2, uidDigest).Step(); });
}

// An account has one token at a time: the new digest overwrites the old, which then finds nothing.
void CAccountStore::SetToken(std::int64_t accountId, const std::string& tokenDigest, std::int64_t expiresInMs)
{
    std::lock_guard lock(_lock);
    _impl->Transaction(
        [&]
        {
            CStatement(_impl->Db, "UPDATE accounts SET token_digest = ?2, token_expires_ms = ?3 WHERE id = ?1")
                .Bind(1, accountId)
                .Bind(2, tokenDigest)
                .Bind(3, expiresInMs)
                .Step();
        });
}

// Moves only the expiry, so the token the client already holds keeps working.
void CAccountStore::ExtendToken(std::int64_t accountId, std::int64_t expiresInMs)
{
    std::lock_guard lock(_lock);
    _impl->Transaction(
        [&]
        {
            CStatement(_impl->Db, "UPDATE accounts SET token_expires_ms = ?2 WHERE id = ?1").Bind(1, accountId).Bind(2, expiresInMs).Step();
        });
}

// Only records the time; the rows stay until Delete is called. 0 is the value a new account starts
// with.
void CAccountStore::SetDeletion(std::int64_t accountId, std::int64_t deletionAtInMs)
{
    std::lock_guard lock(_lock);
    _impl->Transaction(
        [&]
        {
            CStatement(_impl->Db, "UPDATE accounts SET deletion_at_ms = ?2 WHERE id = ?1")
                .Bind(1, accountId)
                .Bind(2, deletionAtInMs)
                .Step();
        });
}

void CAccountStore::Delete(std::int64_t accountId)
{
    std::lock_guard lock(_lock);
    _impl->Transaction(
        [&]
        {
            // The tables declare no foreign keys, so each one keyed by account_id has to be listed
            // here, and a new one must be added. SQLite may give a deleted id to a later account,
            // which would inherit any rows left behind.
            for (const char* sql : {"DELETE FROM batch_items WHERE account_id = ?1", "DELETE FROM purchase_ledger WHERE account_id = ?1",
                                    "DELETE FROM treasure_steps WHERE account_id = ?1", "DELETE FROM treasure_days WHERE account_id = ?1",
                                    "DELETE FROM live_events_sent WHERE account_id = ?1", "DELETE FROM accounts WHERE id = ?1"})
            {
                CStatement(_impl->Db, sql).Bind(1, accountId).Step();
            }
        });
}

void CAccountStore::ReplaceUser(std::int64_t accountId, const std::string& userJson)
{
    std::lock_guard lock(_lock);
    _impl->Transaction(
        [&]
        {
            CStatement(_impl->Db, "UPDATE accounts SET user_json = ?2 WHERE id = ?1").Bind(1, accountId).Bind(2, userJson).Step();
            // Batch items belong to the record being replaced, so they go in the same transaction;
            // otherwise old items could be laid over the new record. Purchases and treasure steps
            // are kept.
            CStatement(_impl->Db, "DELETE FROM batch_items WHERE account_id = ?1").Bind(1, accountId).Step();
        });
}

std::optional<std::string> CAccountStore::User(std::int64_t accountId)
{
    std::lock_guard lock(_lock);
    CStatement select(_impl->Db, "SELECT user_json FROM accounts WHERE id = ?1");
    select.Bind(1, accountId);
    // An unknown account and an account with no record yet both give nullopt. IsNull comes before
    // Text, since reading the text may convert the column.
    if (!select.Step() || select.IsNull(0))
    {
        return std::nullopt;
    }
    return select.Text(0);
}

// The result runs parallel to the items: true where the field and key were new to the account,
// false where an older value was replaced. If one batch holds the same new key twice, the answers
// are true, then false, and the second value stays.
std::vector<bool> CAccountStore::MergeBatch(std::int64_t accountId, const std::vector<SBatchItem>& items)
{
    std::lock_guard lock(_lock);
    return _impl->Transaction(
        [&]
        {
            std::vector<bool> added;
            for (const auto& item : items)
            {
                CStatement exists(_impl->Db, "SELECT 1 FROM batch_items WHERE account_id = ?1 AND field = ?2 AND item_key = ?3");
                exists.Bind(1, accountId).Bind(2, item.Field).Bind(3, item.Key);
                // This must be asked before the write below, after which the row would exist in
                // either case.
                added.push_back(!exists.Step());
                CStatement(_impl->Db, "INSERT OR REPLACE INTO batch_items (account_id, field, item_key, json) VALUES (?1, ?2, ?3, ?4)")
                    .Bind(1, accountId)
                    .Bind(2, item.Field)
                    .Bind(3, item.Key)
                    .Bind(4, item.Json)
                    .Step();
            }
            return added;
        });
}

std::vector<CAccountStore::SBatchItem> CAccountStore::BatchItems(std::int64_t accountId)
{
    std::lock_guard lock(_lock);
    // Sorted by field and key, so the order does not depend on when the items arrived.
    CStatement select(_impl->Db, "SELECT field, item_key, json FROM batch_items WHERE account_id = ?1 ORDER BY field, item_key");
    select.Bind(1, accountId);
    std::vector<SBatchItem> items;
    while (select.Step())
    {
        items.push_back({select.Text(0), select.Text(1), select.Text(2)});
    }
    return items;
}

// Decides and records in one transaction, so two requests cannot both take the last purchase left.
// With maxBuys of 1, a first receipt counts 0 earlier purchases and is New; sent again it is
// Repeat; a different receipt counts 1 >= 1 and is UsedUp.
CAccountStore::EBooking CAccountStore::BookPurchase(std::int64_t accountId, const SLedgerPurchase& purchase, std::optional<int> maxBuys,
                                                    bool treasureStep)
{
    std::lock_guard lock(_lock);
    return _impl->Transaction(
        [&]
        {
            CStatement known(_impl->Db, "SELECT account_id, purchase_id FROM purchase_ledger WHERE receipt_digest = ?1");
            known.Bind(1, purchase.ReceiptDigest);
            // The receipt is checked before any limit, so a client resending its last allowed
            // purchase hears Repeat and not UsedUp. The same receipt under another account or
            // purchase id is ReceiptTaken.
            if (known.Step())
            {
                return known.Int(0) == accountId && known.Text(1) == purchase.PurchaseId ? EBooking::Repeat : EBooking::ReceiptTaken;
            }
            // A treasure step is limited by its day and ignores maxBuys. Should the ledger insert
            // further down throw, the rollback removes this step again.
            if (treasureStep)
            {
                CStatement step(_impl->Db, "INSERT OR IGNORE INTO treasure_steps (account_id, day, offer_guid) VALUES (?1, ?2, ?3)");
                step.Bind(1, accountId).Bind(2, purchase.Day).Bind(3, purchase.OfferGuid).Step();
                // An insert ignored for its duplicate key changes 0 rows, which means the step was
                // already taken that day.
                if (sqlite3_changes(_impl->Db) == 0)
                {
                    return EBooking::UsedUp;
                }
            }
            else if (maxBuys)
            {
                CStatement count(_impl->Db, "SELECT COUNT(*) FROM purchase_ledger WHERE account_id = ?1 AND offer_guid = ?2");
                // COUNT(*) without grouping always yields one row, so the result of Step needs no
                // check.
                count.Bind(1, accountId).Bind(2, purchase.OfferGuid).Step();
                if (count.Int(0) >= *maxBuys)
                {
                    return EBooking::UsedUp;
                }
            }
            CStatement(_impl->Db,
                       "INSERT INTO purchase_ledger (receipt_digest, account_id, purchase_id, offer_guid, product_id, day, accepted_ms)"
                       " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
                .Bind(1, purchase.ReceiptDigest)
                .Bind(2, accountId)
                .Bind(3, purchase.PurchaseId)
                .Bind(4, purchase.OfferGuid)
                .Bind(5, purchase.ProductId)
                .Bind(6, purchase.Day)
                .Bind(7, purchase.AcceptedAtInMs)
                .Step();
            return EBooking::New;
        });
}

// Counts ledger rows over all days, treasure steps booked by BookPurchase included. An offer
// without purchases is absent from the map, not 0.
std::map<std::string, int> CAccountStore::PurchaseCounts(std::int64_t accountId)
{
    std::lock_guard lock(_lock);
    CStatement select(_impl->Db, "SELECT offer_guid, COUNT(*) FROM purchase_ledger WHERE account_id = ?1 GROUP BY offer_guid");
    select.Bind(1, accountId);
    std::map<std::string, int> counts;
    while (select.Step())
    {
        counts[select.Text(0)] = static_cast<int>(select.Int(1));
    }
    return counts;
}

// Books a step without a receipt, so nothing enters the ledger. It shares its table with
// BookPurchase: a step taken either way is refused by the other for that day. True means it was
// newly taken.
bool CAccountStore::BookTreasureStep(std::int64_t accountId, std::int64_t day, const std::string& offerGuid)
{
    std::lock_guard lock(_lock);
    return _impl->Transaction(
        [&]
        {
            CStatement(_impl->Db, "INSERT OR IGNORE INTO treasure_steps (account_id, day, offer_guid) VALUES (?1, ?2, ?3)")
                .Bind(1, accountId)
                .Bind(2, day)
                .Bind(3, offerGuid)
                .Step();
            return sqlite3_changes(_impl->Db) > 0;
        });
}

std::set<std::string> CAccountStore::TreasureStepsBought(std::int64_t accountId, std::int64_t day)
{
    std::lock_guard lock(_lock);
    CStatement select(_impl->Db, "SELECT offer_guid FROM treasure_steps WHERE account_id = ?1 AND day = ?2");
    select.Bind(1, accountId).Bind(2, day);
    std::set<std::string> steps;
    while (select.Step())
    {
        steps.insert(select.Text(0));
    }
    return steps;
}

// True only when the day is later than the one stored, or none is stored. With 20000 stored, 20000
// and 19999 return false and change nothing, while 20001 is stored and returns true.
bool CAccountStore::NoteTreasureDayServed(std::int64_t accountId, std::int64_t day)
{
    std::lock_guard lock(_lock);
    return _impl->Transaction(
        [&]
        {
            CStatement(_impl->Db, "INSERT INTO treasure_days (account_id, day) VALUES (?1, ?2)"
                                  " ON CONFLICT(account_id) DO UPDATE SET day = excluded.day WHERE excluded.day > treasure_days.day")
                .Bind(1, accountId)
                .Bind(2, day)
                .Step();
            return sqlite3_changes(_impl->Db) > 0;
        });
}

// Keeps just the last digest per account and returns true when it differs or is the first. The
// sequence A, A, B, A gives true, false, true, true.
bool CAccountStore::NoteLiveEventsSent(std::int64_t accountId, const std::string& digest)
{
    std::lock_guard lock(_lock);
    return _impl->Transaction(
        [&]
        {
            CStatement(_impl->Db,
                       "INSERT INTO live_events_sent (account_id, digest) VALUES (?1, ?2)"
                       " ON CONFLICT(account_id) DO UPDATE SET digest = excluded.digest WHERE excluded.digest <> live_events_sent.digest")
                .Bind(1, accountId)
                .Bind(2, digest)
                .Step();
            return sqlite3_changes(_impl->Db) > 0;
        });
}

// Presets belong to no account, and saving under an existing name overwrites it.
void CAccountStore::SavePreset(const std::string& name, const std::string& userJson)
{
    std::lock_guard lock(_lock);
    _impl->Transaction(
        [&]
        {
            CStatement(_impl->Db, "INSERT OR REPLACE INTO presets (name, user_json) VALUES (?1, ?2)")
                .Bind(1, name)
                .Bind(2, userJson)
                .Step();
        });
}

std::optional<std::string> CAccountStore::Preset(const std::string& name)
{
    std::lock_guard lock(_lock);
    CStatement select(_impl->Db, "SELECT user_json FROM presets WHERE name = ?1");
    select.Bind(1, name);
    if (!select.Step())
    {
        return std::nullopt;
    }
    // user_json is NOT NULL in this table, so a found row needs no NULL check, unlike in User.
    return select.Text(0);
}

} // namespace LocalServer
