#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/mapper/Mapper.h"
#include "data/values/EValueEntity.h"
#include "data/values/offers/EOfferTag.h"
#include "data/values/store/ESubscription.h"
#include "game/player/IOffer.h"
#include "game/player/offers/OfferInfo.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace OrvaneEngine
{
class CImageDownloader;
class ICtsProvider;
class IEventBus;
} // namespace OrvaneEngine

namespace ServerData
{
class CBaseInAppPrices;
class COfferGroupPayloadDto;
class COffersDto;
class IClientOfferDto;
} // namespace ServerData

namespace Tessaro
{
class IPurchasing;
}

namespace Morvik
{

class CAdTrayOffer;
class CFreeOffer;
class CTreasureJourneyOffers;
struct CGetTreasureOffersRequest;
struct CGetTreasureOffersResponse;

/// The player's shop offers by guid, in the order they were set: the daily free offer and the ad-tray offer the
/// client makes, then the server's offers. Beside them the group payloads, and the treasure journey built on them.
/// Offers are not saved: the server sends them at every connection.
class CUserOffers final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CUserOffers();

    /// The image downloader and the store are optional: without them backgrounds are not fetched and real-money
    /// prices have no local text.
    void Inject(CFreeOffer& freeOffer, CAdTrayOffer& adTrayOffer, CTreasureJourneyOffers& treasureJourney,
                const ServerData::CBaseInAppPrices& inAppPrices, OrvaneEngine::IEventBus& eventBus, Tessaro::IPurchasing* purchasing,
                OrvaneEngine::CImageDownloader* imageDownloader, OrvaneEngine::ICtsProvider* ctsProvider);
    void Initialize() override;

    /// The client's two offers, for a first player or one from the local save; does nothing once offers are held.
    void Setup();
    /// Takes the server's offer state: a reset rebuilds the whole collection, else new guids are added.
    void ServerSetup(const ServerData::COffersDto& offers, bool reset);
    /// Adds one new offer of the server's; one whose guid is held is kept as it is.
    void Sync(const std::shared_ptr<ServerData::IClientOfferDto>& offer);
    /// Adds one group payload unless its group has one.
    void Sync(const ServerData::COfferGroupPayloadDto& payload);
    /// Throws for a guid already held.
    void AddOffer(std::shared_ptr<IOffer> offer);

    /// False until the server's offers were first taken.
    bool OffersAreSet() const { return _offersAreSet; }
    /// A copy, so that a set-up during the walk cannot spoil it.
    std::vector<std::shared_ptr<IOffer>> GetOffers() const;
    template <class T>
    std::vector<std::shared_ptr<T>> GetOffers() const
    {
        std::vector<std::shared_ptr<T>> offers;
        GetOffersNonAlloc(offers);
        return offers;
    }
    /// Fills the list (cleared first) with the offers of that class.
    template <class T>
    void GetOffersNonAlloc(std::vector<std::shared_ptr<T>>& offers) const
    {
        offers.clear();
        for (const auto& [guid, offer] : _offers)
        {
            if (auto typed = std::dynamic_pointer_cast<T>(offer))
            {
                offers.push_back(std::move(typed));
            }
        }
    }
    std::vector<std::shared_ptr<CFreeOffer>> GetFreeOffers() const;
    /// The first offer carrying the tag, or null.
    std::shared_ptr<IOffer> GetOfferByTag(ServerData::EOfferTag tag) const;
    std::vector<std::shared_ptr<IOffer>> GetOffersByTag(ServerData::EOfferTag tag) const;
    std::shared_ptr<IOffer> GetOfferBySubscriptionPrice(ServerData::ESubscription subscription) const;
    /// None for an empty id or one without payload.
    std::shared_ptr<const COfferGroupPayload> GetGroupPayloadOrDefault(const std::string& groupId) const;
    /// Throws "Offer {id} not found" when no offer has the id.
    std::shared_ptr<IOffer> GetOffer(const std::string& offerId) const;
    /// False, with the offer reset, when no offer has the id.
    bool TryGetOffer(const std::string& offerId, std::shared_ptr<IOffer>& offer) const;
    /// Negative when the first comes first in the store: offers of one group by analytics id, others by priority.
    int CompareOffersOrder(const std::string& first, const std::string& second) const;
    /// The shown price and currency of a real-money offer; (0, "") for any other price.
    std::pair<float, std::string> GetPriceInfo(const std::string& offerId) const;
    /// Some offer has the weapon's value entity among its rewards.
    bool HasWeaponOffer(ServerData::EValueEntity weaponEntity) const;

    CTreasureJourneyOffers& TreasureJourney() const { return *_treasureJourney; }
    CFreeOffer& FreeOffer() const { return *_freeOffer; }
    CAdTrayOffer& AdTrayOffer() const { return *_adTrayOffer; }

private:
    void AddClientOffers();
    void AddServerOffer(const std::shared_ptr<ServerData::IClientOfferDto>& record);
    void TryDownloadBackgrounds();
    void TryDownloadBackground(const ServerData::IOfferVisual* visual);
    int OrderPriorityOf(const IOffer& offer) const;
    CGetTreasureOffersResponse GetTreasureOffers(const CGetTreasureOffersRequest& request);

    OrvaneEngine::CMapper _mapper;
    Platform::CServiceRef<CFreeOffer> _freeOffer;
    Platform::CServiceRef<CAdTrayOffer> _adTrayOffer;
    Platform::CServiceRef<CTreasureJourneyOffers> _treasureJourney;
    Platform::CServiceRef<const ServerData::CBaseInAppPrices> _inAppPrices;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<Tessaro::IPurchasing> _purchasing;
    OrvaneEngine::CImageDownloader* _imageDownloader = nullptr;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::COrderedMap<std::string, std::shared_ptr<IOffer>> _offers;
    Platform::COrderedMap<std::string, std::shared_ptr<const COfferGroupPayload>> _groupPayloads;
    bool _offersAreSet = false;
};

} // namespace Morvik
