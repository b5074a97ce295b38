#include "game/player/offers/UserOffers.h"

#include <algorithm>
#include <stdexcept>

namespace Morvik
{

void CUserOffers::Add(std::shared_ptr<IOffer> offer)
{
    const std::string guid = offer->Guid();
    _offers.Insert(guid, std::move(offer));
}

std::shared_ptr<IOffer> CUserOffers::GetOffer(const std::string& offerId) const
{
    if (const auto* offer = _offers.Find(offerId))
    {
        return *offer;
    }
    throw std::out_of_range("Offer " + offerId + " not found");
}

std::shared_ptr<IOffer> CUserOffers::GetOfferByTag(ServerData::EOfferTag tag) const
{
    for (const auto& [guid, offer] : _offers)
    {
        const auto tags = offer->Tags();
        if (std::find(tags.begin(), tags.end(), tag) != tags.end())
        {
            return offer;
        }
    }
    return nullptr;
}

bool CUserOffers::HasWeaponOffer(ServerData::EValueEntity) const
{
    // Offers hold no rewards yet, so none names a weapon.
    return false;
}

} // namespace Morvik
