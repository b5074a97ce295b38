/*
 * Holds the player's offers in one map keyed by guid and the group payloads in another, and
 * answers lookups over both. Inject comes first, since every other step works through the
 * references it stores. Setup puts in the client's two offers while nothing is held; ServerSetup
 * and Sync then turn server records into entities through _mapper and add them. New offers all
 * pass through AddOffer, which also asks for background pictures. ServerSetup finishes with a
 * refreshed signal, on which CUserWeaponOffers rebuilds its own lists.
 */
#include "game/player/offers/UserOffers.h"

#include "platform/core/Log.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/images/ImageDownloader.h"
#include "engine/time/UnixTime.h"
#include "data/records/offers/OffersDto.h"
#include "data/values/RealMoneyValueEntity.h"
#include "data/values/SubscriptionValueEntity.h"
#include "data/values/offers/ImageOfferBackground.h"
#include "data/values/offers/StandardOfferVisual.h"
#include "data/values/offers/VisualMapper.h"
#include "data/values/store/BaseInAppPrices.h"
#include "services/purchasing/Purchasing.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/mapping/EntityMapper.h"
#include "game/player/offers/AdTrayOffer.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/player/offers/FreeOffer.h"
#include "game/player/offers/OfferMapper.h"
#include "game/player/offers/TreasureJourneyOffers.h"
#include "game/player/purchases/LocalizedPrice.h"

#include <charconv>
#include <limits>
#include <stdexcept>

namespace Morvik
{

using namespace ServerData;

CUserOfferInfo CUserOfferInfoProvider::GetInfo()
{
    // Stamps the info with the current time, so infos taken at different moments can differ.
    return CUserOfferInfo(OrvaneEngine::CUnixTime::TimestampInMs());
}

CUserOffers::CUserOffers()
{
    // The three helpers are locals that work on _mapper; the Map calls in AddServerOffer,
    // ServerSetup and Sync depend on what they leave there.
    CEntityMapper entities(_mapper);
    CVisualMapper visuals(_mapper);
    COfferMapper offers(_mapper);
}

void CUserOffers::Inject(CFreeOffer& freeOffer, CAdTrayOffer& adTrayOffer, CTreasureJourneyOffers& treasureJourney,
                         const CBaseInAppPrices& inAppPrices, OrvaneEngine::IEventBus& eventBus, Tessaro::IPurchasing* purchasing,
                         OrvaneEngine::CImageDownloader* imageDownloader, OrvaneEngine::ICtsProvider* ctsProvider)
{
    _freeOffer = &freeOffer;
    _adTrayOffer = &adTrayOffer;
    _treasureJourney = &treasureJourney;
    _inAppPrices = &inAppPrices;
    _eventBus = &eventBus;
    // The last three arguments may be null. GetPriceInfo and TryDownloadBackgrounds test for the
    // store and the downloader, and without a token source a default token is passed.
    _purchasing = purchasing;
    _imageDownloader = imageDownloader;
    _ctsProvider = ctsProvider;
    // Set here rather than at initialisation, so that no set-up can ever find the journey without its offers.
    _treasureJourney->SetParent(*this);
}

void CUserOffers::Initialize()
{
    // From here on GetTreasureOffers answers requests over the bus, so the bus must already be
    // injected.
    _eventBus->AddTaskHandler(this, &CUserOffers::GetTreasureOffers);
}

CGetTreasureOffersResponse CUserOffers::GetTreasureOffers(const CGetTreasureOffersRequest&)
{
    // Collected anew for each request, so the answer follows the offers held at that moment and is
    // empty when none has the tag.
    return CGetTreasureOffersResponse(GetOffersByTag(EOfferTag::TreasureJourney));
}

void CUserOffers::AddClientOffers()
{
    // The two client offers live as long as the scene's container, which owns them.
    _freeOffer->Setup();
    // Sharing with an empty owner gives a pointer that is not null yet counts no references, so
    // clearing _offers never deletes the offer. A weak_ptr made from it would be expired at once.
    AddOffer(std::shared_ptr<IOffer>(std::shared_ptr<void>(), _freeOffer.Get()));
    // AddOffer reads the guid and the visual straight away, so each offer is set up before it goes
    // in.
    _adTrayOffer->Setup();
    AddOffer(std::shared_ptr<IOffer>(std::shared_ptr<void>(), _adTrayOffer.Get()));
}

void CUserOffers::Setup()
{
    // Adding the same two guids twice would throw in AddOffer; this check lets Setup be called
    // again.
    if (_offers.Empty())
    {
        AddClientOffers();
    }
}

void CUserOffers::AddServerOffer(const std::shared_ptr<IClientOfferDto>& record)
{
    auto offer = _mapper.Map<std::shared_ptr<IClientOfferDto>, std::shared_ptr<IOffer>>(record);
    // A record the mapper turns into null is skipped without a log line.
    if (!offer)
    {
        return;
    }
    // Tested here because AddOffer throws on a held guid, and one repeated record must not stop
    // the rest. The held object stays, so pointers taken earlier still match the collection.
    if (_offers.Contains(offer->Guid()))
    {
        Platform::LogError("Offer:{} already exists in user offers", offer->AnalyticsId());
        return;
    }
    AddOffer(std::move(offer));
}

void CUserOffers::ServerSetup(const COffersDto& offers, bool reset)
{
    // Without a reset the records are merged: with A and B held, records B and C leave A, the old
    // B and C. With one, the maps are emptied first, or the client's guids would clash, and the
    // client's offers go back in ahead of the server's.
    if (reset)
    {
        _offers.Clear();
        _groupPayloads.Clear();
        AddClientOffers();
    }
    // An absent list walks as an empty one; value_or returns a vector by value, which the loop
    // keeps alive.
    for (const auto& record : offers.Offers().value_or(std::vector<std::shared_ptr<IClientOfferDto>>{}))
    {
        AddServerOffer(record);
    }
    for (const auto& record : offers.OfferGroupPayloads().value_or(std::vector<COfferGroupPayloadDto>{}))
    {
        auto payload = _mapper.Map<COfferGroupPayloadDto, std::shared_ptr<const COfferGroupPayload>>(record);
        _groupPayloads.Insert(payload->GroupId(), std::move(payload));
    }
    // The journey looks its steps up among the offers just taken.
    _treasureJourney->ServerSetup(offers.TreasureJourneyOffers() ? &*offers.TreasureJourneyOffers() : nullptr);
    // Set before the signal goes out, so listeners that ask OffersAreSet already see true. Nothing
    // in this class sets it back, not even a reset.
    _offersAreSet = true;
    // AddOffer has already asked for the offers' pictures; this pass also reaches the visuals of
    // the payloads just taken.
    TryDownloadBackgrounds();
    _eventBus->Send(CUserOffersRefreshedSignal());
}

void CUserOffers::Sync(const std::shared_ptr<IClientOfferDto>& offer)
{
    // Sends no refreshed signal, unlike ServerSetup, so CUserWeaponOffers sees the offer at its
    // next rebuild.
    AddServerOffer(offer);
}

void CUserOffers::Sync(const COfferGroupPayloadDto& record)
{
    auto payload = _mapper.Map<COfferGroupPayloadDto, std::shared_ptr<const COfferGroupPayload>>(record);
    _groupPayloads.TryAdd(payload->GroupId(), std::move(payload));
    TryDownloadBackgrounds();
}

void CUserOffers::AddOffer(std::shared_ptr<IOffer> offer)
{
    // Copied before the move, because the order in which call arguments are evaluated is not fixed
    // and the guid must be read while the pointer still holds the offer.
    const std::string guid = offer->Guid();
    _offers.Add(guid, std::move(offer));
    TryDownloadBackgrounds();
}

void CUserOffers::TryDownloadBackground(const IOfferVisual* visual)
{
    // dynamic_cast of null gives null, so a missing visual, another kind of visual and a
    // background that is no image all end at the same early return.
    const auto* standard = dynamic_cast<const CStandardOfferVisual*>(visual);
    const auto* image = standard ? dynamic_cast<const CImageOfferBackground*>(standard->Background().get()) : nullptr;
    if (!image)
    {
        return;
    }
    // Fire and forget: the downloader logs its own failures, and the pop-ups wait for the picture themselves.
    _imageDownloader->GetImage(image->Url(), _ctsProvider ? _ctsProvider->Token() : Platform::CCancellationToken()).Forget();
}

// Asks for the pictures of all held offers and payloads at each call, not only for the newest one.
void CUserOffers::TryDownloadBackgrounds()
{
    if (!_imageDownloader)
    {
        return;
    }
    for (const auto& offer : GetOffers())
    {
        TryDownloadBackground(offer->Visual().get());
    }
    for (const auto& [groupId, payload] : _groupPayloads)
    {
        TryDownloadBackground(payload->Visual().get());
    }
}

std::vector<std::shared_ptr<IOffer>> CUserOffers::GetOffers() const
{
    std::vector<std::shared_ptr<IOffer>> offers;
    // The copied pointers keep server offers alive through a later reset; the client's two remain
    // non-owning in the copy as well.
    offers.reserve(_offers.Size());
    for (const auto& [guid, offer] : _offers)
    {
        offers.push_back(offer);
    }
    return offers;
}

std::vector<std::shared_ptr<CFreeOffer>> CUserOffers::GetFreeOffers() const
{
    return GetOffers<CFreeOffer>();
}

std::shared_ptr<IOffer> CUserOffers::GetOfferByTag(EOfferTag tag) const
{
    for (const auto& [guid, offer] : _offers)
    {
        // With several carriers the map's order decides.
        if (offer->HasTag(tag))
        {
            return offer;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<IOffer>> CUserOffers::GetOffersByTag(EOfferTag tag) const
{
    std::vector<std::shared_ptr<IOffer>> offers;
    for (const auto& [guid, offer] : _offers)
    {
        if (offer->HasTag(tag))
        {
            offers.push_back(offer);
        }
    }
    return offers;
}

std::shared_ptr<IOffer> CUserOffers::GetOfferBySubscriptionPrice(ESubscription subscription) const
{
    for (const auto& [guid, offer] : _offers)
    {
        // The cast gives null both for a missing price and for one of another kind, so such offers
        // are passed over.
        const auto price = std::dynamic_pointer_cast<const CSubscriptionValueEntity>(offer->Price());
        if (price && price->Subscription() == subscription)
        {
            return offer;
        }
    }
    return nullptr;
}

std::shared_ptr<const COfferGroupPayload> CUserOffers::GetGroupPayloadOrDefault(const std::string& groupId) const
{
    const auto* payload = _groupPayloads.Find(groupId);
    return payload ? *payload : nullptr;
}

std::shared_ptr<IOffer> CUserOffers::GetOffer(const std::string& offerId) const
{
    if (const auto* offer = _offers.Find(offerId))
    {
        return *offer;
    }
    throw std::out_of_range("Offer " + offerId + " not found");
}

bool CUserOffers::TryGetOffer(const std::string& offerId, std::shared_ptr<IOffer>& offer) const
{
    const auto* found = _offers.Find(offerId);
    offer = found ? *found : nullptr;
    return found != nullptr;
}

int CUserOffers::OrderPriorityOf(const IOffer& offer) const
{
    // Anything but a dynamic offer gets the smallest int and so sorts ahead of the dynamic ones.
    // For those, a group payload outranks the offer's own number: own priority 5 in a group whose
    // payload says 2 counts as 2.
    const auto* dynamic = dynamic_cast<const CDynamicOffer*>(&offer);
    if (!dynamic)
    {
        return std::numeric_limits<int>::min();
    }
    if (const auto& group = dynamic->Group())
    {
        if (const auto payload = GetGroupPayloadOrDefault(group->GroupId()))
        {
            return payload->FrontendOrderPriority();
        }
    }
    return dynamic->FrontendOrderPriority();
}

int CUserOffers::CompareOffersOrder(const std::string& first, const std::string& second) const
{
    // Both ids must be held, since GetOffer throws for an unknown one.
    const auto a = GetOffer(first);
    const auto b = GetOffer(second);
    const auto* dynamicA = dynamic_cast<const CDynamicOffer*>(a.get());
    const auto* dynamicB = dynamic_cast<const CDynamicOffer*>(b.get());
    // Members of one group ignore priorities altogether, even when the group has no payload. The
    // result of compare may be any negative or positive number, not just -1 or 1.
    if (dynamicA && dynamicB && dynamicA->Group() && dynamicB->Group() && dynamicA->Group()->GroupId() == dynamicB->Group()->GroupId())
    {
        return a->AnalyticsId().compare(b->AnalyticsId());
    }
    const int priorityA = OrderPriorityOf(*a);
    const int priorityB = OrderPriorityOf(*b);
    // Compared rather than subtracted: the smallest int minus 1 would overflow.
    return priorityA < priorityB ? -1 : (priorityA > priorityB ? 1 : 0);
}

std::pair<float, std::string> CUserOffers::GetPriceInfo(const std::string& offerId) const
{
    // Goes from the offer's price to its store id and from there to the store's metadata. An
    // unknown offer throws, while another kind of price or a missing store gives the empty pair.
    const auto offer = GetOffer(offerId);
    const auto price = std::dynamic_pointer_cast<const CRealMoneyValueEntity>(offer->Price());
    if (!price || !_purchasing)
    {
        return {0.0f, std::string()};
    }
    // The game never runs inside an editor, so the store's own metadata is the only source of the shown price.
    const auto metadata = _purchasing->GetProductMetadata(_inAppPrices->GetStoreId(price->Price()));
    return {ParseLocalizedPrice(metadata.LocalizedPriceString), metadata.IsoCurrencyCode};
}

bool CUserOffers::HasWeaponOffer(EValueEntity weaponEntity) const
{
    for (const auto& [guid, offer] : _offers)
    {
        // Goes by rewards and not by tags, so an offer without the weapon tag counts too.
        for (const auto& reward : offer->Rewards())
        {
            if (reward && reward->Id() == weaponEntity)
            {
                return true;
            }
        }
    }
    return false;
}

} // namespace Morvik
