/*
 * Turns each request hit into one reply hit. Handle wraps Dispatch and makes replies out of its
 * exceptions; Dispatch picks a case by hit id, finds the account by session token, uid or device
 * id, changes the store and builds the answer. Tokens and uids reach the store only as digests, so
 * looking one up means digesting it first. An account's player is kept as a stored text plus later
 * batch items, and the two are merged before the player is compared, saved as a preset or searched
 * for live events.
 */
#include "server/HitHandler.h"

#include "platform/core/Log.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/crypto/Sha256.h"
#include "platform/device/DataFolder.h"
#include "data/net/hits/AccountHits.h"
#include "data/net/hits/ConnectHits.h"
#include "data/net/hits/DebugHits.h"
#include "data/net/hits/ExceptionHits.h"
#include "data/net/hits/ModifiedDataBatchHits.h"
#include "data/net/hits/PingHits.h"
#include "data/net/hits/RefreshTokenHits.h"
#include "data/net/hits/ShopHits.h"
#include "data/net/hits/UserUpdateHits.h"
#include "server/liveevents/LiveEventRecords.h"
#include "server/shop/ShopCatalogue.h"
#include "server/store/UserMerge.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <iterator>
#include <optional>

namespace LocalServer
{

using namespace ServerData;

// The text is 64 lowercase characters long, two for each byte. Connect relies on that length when
// it cuts a public id out of one.
std::string MakeSecret()
{
    std::array<std::uint8_t, 32> bytes{};
    Platform::FillSecureRandom(bytes);
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    for (auto byte : bytes)
    {
        // The high half goes first: byte 0x3F gives '3' and then 'f'.
        text += Digits[byte >> 4];
        text += Digits[byte & 0xF];
    }
    return text;
}

// The same secret gives the same digest each time, which is what makes lookup by digest possible.
// LiveEventsToSend uses it as well, to tell whether an answer has changed.
std::string DigestOf(const std::string& secret)
{
    return Platform::CSha256::Hex(secret);
}

namespace
{

/// How far a player has come: completed missions and tutorials.
int ProgressOf(const CUserDto& user)
{
    // Each nullable level is tested before it is opened, and a missing one adds nothing. Three
    // completed missions and two tutorials give 5.
    int progress = 0;
    if (user.PlayModes() && user.PlayModes()->CampaignDto() && user.PlayModes()->CampaignDto()->Chapters())
    {
        for (const auto& chapter : *user.PlayModes()->CampaignDto()->Chapters())
        {
            for (const auto& mission : chapter.ActiveNormalMissions().value_or(std::vector<CMissionDto>{}))
            {
                progress += mission.IsComplete() ? 1 : 0;
            }
        }
    }
    if (user.Progress() && user.Progress()->CompletedTutorials())
    {
        progress += static_cast<int>(user.Progress()->CompletedTutorials()->size());
    }
    return progress;
}

// The division drops the time of day: 100,000,000 ms lies in day 1, so the answer is 2 *
// 86,400,000 = 172,800,000. Exactly at midnight the answer is the following midnight, not the
// present moment.
std::int64_t NextUtcMidnight(std::int64_t nowInMs)
{
    return (nowInMs / CHitHandler::DayInMs + 1) * CHitHandler::DayInMs;
}

} // namespace

SShopState CHitHandler::ShopStateOf(std::int64_t accountId, std::int64_t nowInMs, bool serving)
{
    SShopState state;
    // Whole days since the Unix epoch. Treasure steps are looked up under this number, so the
    // chain opens afresh at UTC midnight.
    state.Day = nowInMs / DayInMs;
    state.BoughtByOffer = _store.PurchaseCounts(accountId);
    state.StepsBoughtToday = _store.TreasureStepsBought(accountId, state.Day);
    // The store is told only when serving, because && stops at a false left side. A purchase
    // request therefore does not use up the day's first showing.
    state.IsNewDay = serving && _store.NoteTreasureDayServed(accountId, state.Day);
    return state;
}

std::shared_ptr<IHit> CHitHandler::BuyTreasureStep(std::int64_t accountId, const std::string& offerGuid, std::int64_t nowInMs)
{
    const SShopState state = ShopStateOf(accountId, nowInMs, false);
    const auto chain = TreasureChain();
    // The chain's order decides what is open. With steps A, B and C and only A bought today, B is
    // the one open step and C is refused until B is booked.
    const auto firstOpen =
        std::ranges::find_if(chain, [&](const SCatalogueEntry* step) { return !state.StepsBoughtToday.contains(std::string(step->Guid)); });
    if (firstOpen != chain.end() && (*firstOpen)->Guid == offerGuid)
    {
        // A paid step is booked when its purchase is accepted, so that a payment cancelled after this answer leaves the
        // step open; a free one is bought here.
        if ((*firstOpen)->PriceKind == ECataloguePrice::Free)
        {
            // Booked under the day the check above used, so both speak of the same chain even if
            // midnight passes in between.
            _store.BookTreasureStep(accountId, state.Day, offerGuid);
        }
        return std::make_shared<CBuyTreasureJourneyItemResponse>();
    }
    // The same request again after its free step was bought: the step before the first open one.
    const auto lastBought = firstOpen == chain.begin() ? chain.end() : std::prev(firstOpen);
    // Once the whole chain is bought, firstOpen is the end and the step before it is the last one,
    // so a repeat of that step is recognised too. An empty chain leaves lastBought at the end and
    // matches nothing.
    if (lastBought != chain.end() && (*lastBought)->Guid == offerGuid && (*lastBought)->PriceKind == ECataloguePrice::Free)
    {
        return std::make_shared<CBuyTreasureJourneyItemResponse>();
    }
    Platform::LogWarning("server: treasure step {} is not the next one open today", offerGuid);
    return std::make_shared<CErrorResponse>();
}

// The store is held by reference, here and in the purchase check's constructor call, so it must
// outlive the handler.
CHitHandler::CHitHandler(CAccountStore& store, CClock clock, std::optional<CStoreKey> storeKey)
    : _store(store), _clock(std::move(clock)), _purchases(store, std::move(storeKey))
{
}

std::optional<CLiveEventsDto> CHitHandler::LiveEventsToSend(std::int64_t accountId, std::int64_t nowInMs, bool always)
{
    const auto stored = _store.User(accountId);
    // An account without a stored player still gets an answer, built from an empty text in place
    // of its merged records.
    CLiveEventsDto answer = LiveEventsAnswer(stored ? MergedLiveEvents(*stored, _store.BatchItems(accountId)) : std::string(), nowInMs);
    // The digest is noted before `always` is looked at. What connect sends is thus remembered, and
    // a batch that follows with the same events stays silent about them.
    const bool changed = _store.NoteLiveEventsSent(accountId, DigestOf(WriteWireText(answer)));
    if (!changed && !always)
    {
        return std::nullopt;
    }
    return answer;
}

std::optional<CModifiedUserDataDto> CHitHandler::ChangesOf(std::vector<CPurchaseDto> accepted, std::optional<CLiveEventsDto> liveEvents)
{
    // Callers treat the empty result differently: the user update passes it on, while the batch
    // answer puts an empty object in its place.
    if (accepted.empty() && !liveEvents)
    {
        return std::nullopt;
    }
    CNullableArray<CPurchaseDto> purchases;
    if (!accepted.empty())
    {
        purchases = std::move(accepted);
    }
    return CModifiedUserDataDto(std::nullopt, false, std::nullopt, std::nullopt, std::nullopt, std::move(purchases), std::move(liveEvents),
                                "", false);
}

// Each std::exception ends here as a reply, so one failing hit does not keep the other hits of its
// packet from being answered.
std::shared_ptr<IHit> CHitHandler::Handle(const IHit& request)
{
    // The filesystem error has to be caught first: it derives from std::exception, and the general
    // handler would otherwise take it and give the wrong reply.
    try
    {
        return Dispatch(request);
    }
    catch (const std::filesystem::filesystem_error& error)
    {
        // A full or read-only disk under the store is no fault of the request: the client is told its data could not
        // be kept, and sends it again later.
        Platform::LogWarning("server: hit {} not stored: {}", request.HitId(), Platform::CDataFolder::DescribeError(error));
        return std::make_shared<CDataServerUnreachableResponse>();
    }
    catch (const std::exception& error)
    {
        // The message names no secret: store and wire errors describe places, not values.
        Platform::LogWarning("server: hit {} failed: {}", request.HitId(), error.what());
        return std::make_shared<CErrorResponse>();
    }
}

std::shared_ptr<IHit> CHitHandler::Dispatch(const IHit& request)
{
    // Read once, so that session expiry, shop day, deletion time and the times in the answer agree
    // within one hit.
    const std::int64_t now = _clock();
    // The session of a token, extended by every use; none for an unknown or expired one.
    auto session = [&](const std::string& token) -> std::optional<SAccount>
    {
        // An empty text has a digest like any other, so it is turned away before the lookup.
        if (token.empty())
        {
            return std::nullopt;
        }
        auto account = _store.FindByTokenDigest(DigestOf(token));
        // The end is exclusive: a token that expires at exactly this millisecond is already dead.
        if (!account || account->TokenExpiresInMs <= now)
        {
            return std::nullopt;
        }
        // The session slides: each use moves its end to 20 minutes from now. The account handed
        // back was read before that and still shows the old expiry.
        _store.ExtendToken(account->Id, now + SessionLengthInMs);
        return account;
    };
    auto openSession = [&](const SAccount& account)
    {
        std::string token = MakeSecret();
        // The store receives only the digest, so the returned text must go out in this answer; it
        // cannot be read back later.
        _store.SetToken(account.Id, DigestOf(token), now + SessionLengthInMs);
        return token;
    };

    // The casts below are to references, so a hit whose type does not fit its id throws
    // std::bad_cast, and Handle turns that into an error reply.
    switch (static_cast<EHit>(request.HitId()))
    {
    case EHit::PingRequest:
        return std::make_shared<CPingResponse>();

    // The order of the steps matters: the account and its uid are settled first, a pending
    // deletion ends the request, and the device's player is stored before the live events are
    // gathered, because those are read back from the store.
    case EHit::ConnectRequest:
    {
        const auto& hit = dynamic_cast<const CConnectRequest&>(request);
        const std::string uid = hit.Auth ? hit.Auth->UserAuthUid() : std::string();
        std::string deviceId = hit.Auth ? hit.Auth->DeviceId() : std::string();
        // The device id in Auth wins; the one in DeviceData only fills the gap.
        if (deviceId.empty() && hit.DeviceData)
        {
            deviceId = hit.DeviceData->DeviceId();
        }
        std::optional<SAccount> account;
        if (!uid.empty())
        {
            account = _store.FindByUidDigest(DigestOf(uid));
        }
        // Tried only when no uid came or the uid is unknown, so a valid uid wins over the device
        // it is used on.
        if (!account && !deviceId.empty())
        {
            account = _store.FindByDeviceId(deviceId);
        }
        // The uid is only ever stored as its digest, so a known account gets a fresh one whenever the game did not
        // send its own; the old one stops working.
        std::string answerUid = uid;
        if (!account)
        {
            // A uid the store does not know is not adopted: the new account gets one made here,
            // and the client learns it from the answer.
            answerUid = MakeSecret();
            // Cut from a second secret, so the public id reveals nothing of the uid. The short
            // form is its first 8 characters.
            const std::string publicId = MakeSecret().substr(0, 24);
            account = _store.Create(DigestOf(answerUid), deviceId, publicId, publicId.substr(0, 8));
        }
        else if (auto owner = uid.empty() ? std::nullopt : _store.FindByUidDigest(DigestOf(uid)); !owner || owner->Id != account->Id)
        {
            // Reached when the account was found by its device id, since a uid that finds the
            // account also passes the owner test above.
            answerUid = MakeSecret();
            _store.SetUidDigest(account->Id, DigestOf(answerUid));
        }
        // Zero means that no deletion is pending. The reply carries the time left, not the date:
        // two days into the 14 it is 12 days, or 1,036,800,000 ms. No session is opened and no
        // player is stored.
        if (account->DeletionAtInMs > 0)
        {
            return std::make_shared<CAccountDeletionPendingResponse>(account->DeletionAtInMs - now);
        }
        // A device that is behind what the server keeps (its save was lost, or it is another device) is offered the
        // server's player; one that continues the stored player replaces it.
        std::optional<CUserDto> conflict;
        if (auto stored = account->HasUser ? _store.User(account->Id) : std::nullopt; stored && hit.DeviceUser)
        {
            // The batch items are merged in first, or progress that arrived in batches would be
            // missing from the comparison.
            auto merged = ReadWireText<CUserDto>(MergedUser(*stored, _store.BatchItems(account->Id)));
            // Only a server player strictly ahead makes a conflict. With 12 against 9 the server's
            // is offered; with 12 against 12 the device's player is stored.
            if (ProgressOf(merged) > ProgressOf(*hit.DeviceUser))
            {
                conflict = std::move(merged);
            }
        }
        // During a conflict the stored player stays as it is, so the one offered to the client is
        // not lost. UseLocalUserRequest can replace it later.
        if (hit.DeviceUser && !conflict)
        {
            _store.ReplaceUser(account->Id, UserWithAdmittedLiveEvents(WriteWireText(*hit.DeviceUser), now));
        }
        const std::string token = openSession(*account);
        CServerUserDto user(CIdentificationDto(account->PublicId, account->PublicIdShort, ""),
                            OffersFor(ShopStateOf(account->Id, now, true)), LiveEventsToSend(account->Id, now, true), CUserAuthDto(token),
                            std::nullopt, "");
        auto answer = std::make_shared<CConnectResponse>();
        answer->ConflictUser = std::move(conflict);
        answer->User = std::move(user);
        // Either the uid the client sent or the one made above. A new one is sent out here and
        // nowhere else.
        answer->AuthData = CAuthDataResponseDto(answerUid, std::vector<EAuthType>{EAuthType::DeviceId});
        answer->ServerTimeInMs = now;
        answer->DayRefreshTimeInMs = NextUtcMidnight(now);
        return answer;
    }

    case EHit::RefreshTokenRequest:
    {
        const auto& hit = dynamic_cast<const CRefreshTokenRequest&>(request);
        auto account = session(hit.CommunicationToken);
        auto owner = hit.UserAuthUid.empty() ? std::nullopt : _store.FindByUidDigest(DigestOf(hit.UserAuthUid));
        // Token and uid must lead to the same account. The reply carries no token, because the
        // session lookup has already extended the existing one.
        if (!account || !owner || owner->Id != account->Id)
        {
            return std::make_shared<CInvalidCommunicationTokenResponse>();
        }
        return std::make_shared<CRefreshTokenResponse>();
    }

    case EHit::UserUpdateRequest:
    {
        const auto& hit = dynamic_cast<const CUserUpdateRequest&>(request);
        auto account = session(hit.CommunicationToken);
        // Sent back in the reply: the same token while its session lives, the new one if the uid
        // had to open a session.
        std::string token = hit.CommunicationToken;
        if (!account)
        {
            // Without a live session the account's uid, which is as secret as a token, opens a new one.
            const std::string uid = hit.Auth ? hit.Auth->UserAuthUid() : std::string();
            account = uid.empty() ? std::nullopt : _store.FindByUidDigest(DigestOf(uid));
            if (!account)
            {
                return std::make_shared<CInvalidCommunicationTokenResponse>();
            }
            token = openSession(*account);
        }
        if (!hit.User)
        {
            return std::make_shared<CErrorResponse>();
        }
        // A refused purchase is left out of the stored player too: it stays pending on the device.
        std::vector<CPurchaseDto> accepted;
        // One flag for each uploaded purchase, in upload order. If the second of three is refused,
        // this holds true, false, true and `accepted` holds two. Without a purchase list it stays
        // empty.
        std::vector<bool> keep;
        if (hit.User->Purchases() && hit.User->Purchases()->UserPurchases())
        {
            for (const auto& purchase : *hit.User->Purchases()->UserPurchases())
            {
                keep.push_back(IsAccepted(_purchases.Check(account->Id, purchase, now)));
                if (keep.back())
                {
                    accepted.push_back(purchase);
                }
            }
        }
        _store.ReplaceUser(account->Id, UserKeepingPurchases(UserWithAdmittedLiveEvents(WriteWireText(*hit.User), now), keep));
        // Live events are left out of this reply; connect and the batch answer bring them.
        return std::make_shared<CUserUpdateResponse>(token, ChangesOf(std::move(accepted), std::nullopt));
    }

    case EHit::UseLocalUserRequest:
    {
        const auto& hit = dynamic_cast<const CUseLocalUserRequest&>(request);
        auto account = session(hit.CommunicationToken);
        if (!account)
        {
            return std::make_shared<CInvalidCommunicationTokenResponse>();
        }
        if (hit.User)
        {
            // Unlike connect, this compares no progress: a player behind the stored one replaces
            // it too. A hit without a player changes nothing and still succeeds.
            _store.ReplaceUser(account->Id, UserWithAdmittedLiveEvents(WriteWireText(*hit.User), now));
        }
        return std::make_shared<CUseLocalUserResponse>();
    }

    case EHit::ModifiedDataBatchRequest:
    {
        const auto& hit = dynamic_cast<const CModifiedDataBatchRequest&>(request);
        auto account = session(hit.CommunicationToken);
        if (!account)
        {
            return std::make_shared<CInvalidCommunicationTokenResponse>();
        }
        // Batch items are changes to a stored player, so without one there is nothing to merge
        // them into.
        if (!account->HasUser)
        {
            return std::make_shared<CUserDataMissingResponse>();
        }
        // Every accepted purchase is echoed, also one the server had already: its first answer may have been lost.
        std::vector<CAccountStore::SBatchItem> items;
        std::vector<CPurchaseDto> accepted;
        // Items are judged one by one: a refused purchase or an item that is not admitted is
        // dropped, and the rest of the batch is still stored.
        for (auto& item : BatchItemsOf(hit, now))
        {
            if (item.Field == "Purchases")
            {
                auto purchase = ReadWireText<CPurchaseDto>(item.Json);
                if (!IsAccepted(_purchases.Check(account->Id, purchase, now)))
                {
                    continue;
                }
                accepted.push_back(std::move(purchase));
            }
            // The item is moved away here, so its field and text must be read before this point.
            if (auto admitted = AdmittedLiveEventItem(std::move(item), now))
            {
                items.push_back(std::move(*admitted));
            }
        }
        // Must come before LiveEventsToSend, which reads the batch items back from the store;
        // otherwise the answer would lack what this batch brought.
        _store.MergeBatch(account->Id, items);
        auto changes = ChangesOf(std::move(accepted), LiveEventsToSend(account->Id, now, false));
        return std::make_shared<CModifiedDataBatchResponse>(changes ? std::move(*changes) : ReadWireText<CModifiedUserDataDto>("{}"));
    }

    case EHit::DailyResetRequest:
    {
        const auto& hit = dynamic_cast<const CDailyResetRequest&>(request);
        auto account = session(hit.CommunicationToken);
        if (!account)
        {
            return std::make_shared<CInvalidCommunicationTokenResponse>();
        }
        // Notes the day as served, just as connect does, so only the first of the two on a given
        // day can find it new.
        return std::make_shared<CDailyResetResponse>(OffersFor(ShopStateOf(account->Id, now, true)));
    }

    case EHit::BuyTreasureJourneyItemRequest:
    {
        const auto& hit = dynamic_cast<const CBuyTreasureJourneyItemRequest&>(request);
        auto account = session(hit.CommunicationToken);
        if (!account)
        {
            return std::make_shared<CInvalidCommunicationTokenResponse>();
        }
        return BuyTreasureStep(account->Id, hit.OfferGuid, now);
    }

    case EHit::DeleteAccountRequest:
    {
        const auto& hit = dynamic_cast<const CDeleteAccountRequest&>(request);
        auto account = session(hit.CommunicationToken);
        if (!account)
        {
            return std::make_shared<CInvalidCommunicationTokenResponse>();
        }
        // A repeated request keeps the first date, so asking again does not push the deletion
        // further away.
        if (account->DeletionAtInMs == 0)
        {
            _store.SetDeletion(account->Id, now + DeletionGraceInMs);
        }
        return std::make_shared<CDeleteAccountResponse>();
    }

    case EHit::CancelAccountDeletionRequest:
    {
        const auto& hit = dynamic_cast<const CCancelAccountDeletionRequest&>(request);
        // Identified by uid and not by token, because connect opens no session while a deletion is
        // pending.
        auto account = hit.UserAuthUid.empty() ? std::nullopt : _store.FindByUidDigest(DigestOf(hit.UserAuthUid));
        if (!account)
        {
            return std::make_shared<CInvalidAuthResponse>();
        }
        // Zero is the value that connect and the deletion request read as "none pending".
        // Cancelling when nothing is pending succeeds as well.
        _store.SetDeletion(account->Id, 0);
        return std::make_shared<CCancelAccountDeletionResponse>();
    }

    case EHit::SavePresetRequest:
    {
        const auto& hit = dynamic_cast<const CSavePresetRequest&>(request);
        auto account = session(hit.CommunicationToken);
        if (!account)
        {
            return std::make_shared<CInvalidCommunicationTokenResponse>();
        }
        auto user = _store.User(account->Id);
        if (!user)
        {
            return std::make_shared<CUserDataMissingResponse>();
        }
        // Saved as one merged text, because fetching a preset reads it back as a complete player
        // with no batch items to add.
        _store.SavePreset(hit.PresetName, MergedUser(*user, _store.BatchItems(account->Id)));
        return std::make_shared<CSavePresetResponse>();
    }

    case EHit::FetchUserPresetRequest:
    {
        const auto& hit = dynamic_cast<const CFetchUserPresetRequest&>(request);
        auto preset = hit.Auth ? _store.Preset(hit.Auth->PresetName()) : std::nullopt;
        if (!preset)
        {
            return std::make_shared<CUserDataMissingResponse>();
        }
        return std::make_shared<CFetchUserPresetResponse>(ReadWireText<CUserDto>(*preset));
    }

    case EHit::DeleteUserRequest:
    {
        const auto& hit = dynamic_cast<const CDeleteUserRequest&>(request);
        const std::string uid = hit.Auth ? hit.Auth->UserAuthUid() : std::string();
        auto account = uid.empty() ? std::nullopt : _store.FindByUidDigest(DigestOf(uid));
        if (!account)
        {
            return std::make_shared<CInvalidAuthResponse>();
        }
        // Done at once, without the 14 days that DeleteAccountRequest grants.
        _store.Delete(account->Id);
        return std::make_shared<CDeleteUserResponse>();
    }

    case EHit::ConfigureServerRequest:
    {
        const auto& hit = dynamic_cast<const CConfigureServerRequest&>(request);
        // Held between 0 and 30 seconds: -5 becomes 0 and 45 becomes 30. The field is atomic
        // because the server reads it outside the lock under which hits are handled.
        _fakeLatencyInSecs = std::clamp(hit.FakeLatencyInSecs, 0, 30);
        return std::make_shared<CConfigureServerResponse>();
    }

    default:
        // Duels, account linking and cross-promotion are not served yet.
        return std::make_shared<CErrorResponse>();
    }
}

} // namespace LocalServer
