#pragma once

#include "data/net/IHit.h"
#include "server/shop/PurchaseCheck.h"
#include "server/shop/ShopCatalogue.h"
#include "server/store/AccountStore.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ServerData
{
class CLiveEventsDto;
class CModifiedUserDataDto;
class CPurchaseDto;
} // namespace ServerData

namespace LocalServer
{

/// Answers one request hit at a time against the store. Every answer is built only after the store has committed
/// what the hit changed. A hit that comes again (the game retries a packet up to three times) changes nothing more:
/// values are absolute, items are merged by their key and a session is extended, not replaced.
class CHitHandler final
{
public:
    using CClock = std::function<std::int64_t()>;

    /// The clock gives Unix milliseconds; tests move it. The store key checks purchase receipts: without one, every
    /// purchase is refused.
    CHitHandler(CAccountStore& store, CClock clock, std::optional<ServerData::CStoreKey> storeKey = std::nullopt);

    std::shared_ptr<ServerData::IHit> Handle(const ServerData::IHit& request);

    /// The delay the debug hit asked for, in seconds.
    int FakeLatencyInSecs() const { return _fakeLatencyInSecs; }

    static constexpr std::int64_t SessionLengthInMs = 20 * 60 * 1000;
    static constexpr std::int64_t DeletionGraceInMs = 14LL * 24 * 60 * 60 * 1000;
    static constexpr std::int64_t DayInMs = 24 * 60 * 60 * 1000;

private:
    std::shared_ptr<ServerData::IHit> Dispatch(const ServerData::IHit& request);
    /// What the account has bought, for the day of nowInMs; serving notes that the day's chain goes out.
    SShopState ShopStateOf(std::int64_t accountId, std::int64_t nowInMs, bool serving);
    /// Answers the request for the first open step of today's chain; anything else is a mismatch and an error reply.
    std::shared_ptr<ServerData::IHit> BuyTreasureStep(std::int64_t accountId, const std::string& offerGuid, std::int64_t nowInMs);
    /// The live events an account is told at a time, noted as sent. Unless `always` (the connect answer carries them
    /// whatever went before), none when the account was last sent the same: the same instances, records and active one.
    std::optional<ServerData::CLiveEventsDto> LiveEventsToSend(std::int64_t accountId, std::int64_t nowInMs, bool always);
    /// The changes a reply brings: the purchases an upload accepted, new or not (the game marks them as the server's),
    /// and the live events when they changed; none when there are neither.
    static std::optional<ServerData::CModifiedUserDataDto> ChangesOf(std::vector<ServerData::CPurchaseDto> accepted,
                                                                     std::optional<ServerData::CLiveEventsDto> liveEvents);

    CAccountStore& _store;
    CClock _clock;
    CPurchaseCheck _purchases;
    std::atomic<int> _fakeLatencyInSecs = 0;
};

/// A fresh secret of 32 random bytes as hexadecimal text.
std::string MakeSecret();
/// The digest under which a secret is stored.
std::string DigestOf(const std::string& secret);

} // namespace LocalServer
