/*
 * Takes a batch of server answers down to single changes in the player's parts. SyncHits walks the
 * batch in order, SyncHit picks out the answers that carry modified data, and ProcessModifiedData
 * hands each section of that data to the part of CUser that holds it. The class keeps no state, so
 * when two answers touch the same holding, the later one is applied last.
 */
#include "game/player/ServerResponseDataSync.h"

#include "platform/core/Log.h"
#include "data/net/IHit.h"
#include "data/records/offers/OffersDto.h"
#include "data/records/user/ModifiedUserDataDto.h"
#include "game/player/ClientErrorProcessor.h"
#include "game/player/User.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/purchases/UserPurchases.h"

namespace Morvik
{

void CServerResponseDataSync::SyncHits(const std::vector<std::shared_ptr<ServerData::IHit>>& hits, CUser& user)
{
    for (const auto& hit : hits)
    {
        if (hit)
        {
            SyncHit(*hit, user);
        }
    }
}

void CServerResponseDataSync::SyncHit(const ServerData::IHit& hit, CUser& user)
{
    if (const auto* modified = dynamic_cast<const ServerData::IIHaveModifiedData*>(&hit))
    {
        ProcessModifiedData(user, modified->GetModifiedData());
    }
}

void CServerResponseDataSync::ProcessModifiedData(CUser& user, const ServerData::CModifiedUserDataDto* data)
{
    using namespace ServerData;
    if (!data)
    {
        return;
    }
    // The mark is only ever set here; an answer without it does not clear an earlier one.
    if (data->UserIsTester())
    {
        user.SetUserTester();
    }
    // The server's values are absolute: each holding takes the server's value.
    for (const auto& entity : data->Entities().value_or(std::vector<std::shared_ptr<IOwnedValueEntityDto>>{}))
    {
        // A null element fails all three casts and is skipped, so entity->Id() is reached only for
        // a real object.
        if (const auto* consumable = dynamic_cast<const IConsumableOwnedValueEntity*>(entity.get()))
        {
            user.OwnedValueEntities().Sync(SOwnedEntityRecord::Consumable(entity->Id(), consumable->Count()));
        }
        else if (const auto* expirable = dynamic_cast<const IExpirableOwnedValueEntity*>(entity.get()))
        {
            user.OwnedValueEntities().Sync(SOwnedEntityRecord::Expirable(entity->Id(), expirable->ExpirationTimeInMs()));
        }
        else if (const auto* tag = dynamic_cast<const ITagOwnedValueEntity*>(entity.get()))
        {
            user.OwnedValueEntities().Sync(SOwnedEntityRecord::Tag(entity->Id(), tag->IsOwned()));
        }
    }
    // With the overwrite flag set, a missing full list is passed on as a default-constructed
    // COffersDto, and the modified offers are not read.
    if (data->OverwriteOffers())
    {
        user.Offers().ServerSetup(data->FullOffers().value_or(COffersDto()), true);
    }
    else
    {
        // New offers join; an offer already held keeps its own state, which only a full rebuild replaces.
        for (const auto& offer : data->ModifiedOffers().value_or(std::vector<std::shared_ptr<IClientOfferDto>>{}))
        {
            user.Offers().Sync(offer);
        }
    }
    // An absent list and an empty one are treated alike: Purchases().Sync is not called.
    if (const auto& purchases = data->Purchases(); purchases && !purchases->empty())
    {
        std::vector<SPurchaseRecord> records;
        for (const auto& purchase : *purchases)
        {
            records.push_back(SPurchaseRecord::Of(purchase));
        }
        // The records live only until the end of this block, so the pointer is good for the
        // duration of the call alone.
        user.Purchases().Sync(&records);
    }
    if (const auto& liveEvents = data->LiveEvents())
    {
        user.LiveEvents().Sync(&*liveEvents);
    }
    // Runs for each non-null data, after the model has taken the changes.
    CClientErrorProcessor::HandleClientError(data->ErrorMessage());
}

} // namespace Morvik
