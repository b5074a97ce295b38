#pragma once

#include "data/values/EValueEntity.h"
#include "data/values/offers/EOfferTag.h"
#include "game/player/IOffer.h"
#include "platform/core/OrderedMap.h"

#include <memory>
#include <string>

namespace ServerData
{
class COffersDto;
}

namespace Morvik
{

/// The player's offers by guid, in the order they were set.
// PENDING: the free and ad-tray offers, the server's offers record, group payloads, the treasure journey, typed
// look-ups and the refresh signal are to come with the offers; for now offers are only held and looked up.
class CUserOffers
{
public:
    /// Rebuilds the free and ad-tray offers.
    void Setup() {}
    /// Takes the server's offers; a reset (the daily one) replaces the day's offers.
    // PENDING: the server's offers record is to come with the offers; until then it is not applied.
    void ServerSetup(const ServerData::COffersDto& /*offers*/, bool /*isReset*/) {}

    void Add(std::shared_ptr<IOffer> offer);
    /// Throws "Offer {id} not found" when no offer has the id.
    std::shared_ptr<IOffer> GetOffer(const std::string& offerId) const;
    /// The first offer carrying the tag, or null.
    std::shared_ptr<IOffer> GetOfferByTag(ServerData::EOfferTag tag) const;
    /// Some offer has the weapon's value entity among its rewards.
    bool HasWeaponOffer(ServerData::EValueEntity weaponEntity) const;

private:
    Platform::COrderedMap<std::string, std::shared_ptr<IOffer>> _offers;
};

} // namespace Morvik
