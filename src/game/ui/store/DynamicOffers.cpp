/*
 * Keeps a list of cards matched to the player's offers by guid. RefreshActiveOffers adds what is
 * missing and sets the screen order, so running it again reuses the cards already built; ClearAll
 * empties the list. Initialize just builds, while Refresh builds and then lets the cards update
 * themselves. Inject has to run before any of these, as they use its services without a check.
 */
#include "game/ui/store/DynamicOffers.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/lifecycle/instantiation/OrvaneDestroyer.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "data/values/IValueEntity.h"
#include "services/purchasing/Purchasing.h"
#include "game/player/IOffer.h"
#include "game/player/User.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/player/offers/OfferInfo.h"
#include "game/player/offers/UserOffers.h"
#include "game/ui/store/StoreDynamicOffer.h"

namespace Morvik
{

using ServerData::EOfferTag;
using ServerData::EValueEntity;

REGISTER_COMPONENT(CDynamicOffers);

void CDynamicOffers::Inject(CUser& user, Tessaro::IPurchasing& purchasing, OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator,
                            OrvaneEngine::OrvaneFramework::COrvaneDestroyer& destroyer)
{
    _user = &user;
    _purchasing = &purchasing;
    _instantiator = &instantiator;
    _destroyer = &destroyer;
}

void CDynamicOffers::Initialize()
{
    RefreshActiveOffers();
}

void CDynamicOffers::Refresh()
{
    // Building comes first, so cards created by this call are refreshed in the loop below as well.
    RefreshActiveOffers();
    // A copy: a card's rule may reach code that rebuilds the section.
    const auto cards = _activeOffers;
    for (const auto& card : cards)
    {
        if (card)
        {
            card->Refresh();
        }
    }
}

void CDynamicOffers::ClearAll()
{
    for (const auto& card : _activeOffers)
    {
        if (card)
        {
            // Through the framework, so that the card's parts let go of what they subscribed to.
            _destroyer->Destroy(card->Object());
        }
    }
    // With the list empty, FindCard matches nothing and the next refresh builds the cards anew.
    _activeOffers.clear();
}

std::vector<IStoreOffer*> CDynamicOffers::GetOffers()
{
    std::vector<IStoreOffer*> offers;
    for (const auto& card : _activeOffers)
    {
        if (card)
        {
            offers.push_back(card.Get());
        }
    }
    return offers;
}

// Matches on the rewards inside the offers, not on the template's entity id. If several offers
// hold the entity, the card created first wins, whatever its place on screen.
IStoreOffer* CDynamicOffers::TryGetOfferByEntity(EValueEntity entity)
{
    for (const auto& card : _activeOffers)
    {
        const auto offer = card ? card->Offer() : nullptr;
        if (!offer)
        {
            continue;
        }
        for (const auto& reward : offer->Rewards())
        {
            if (reward && reward->Id() == entity)
            {
                return card.Get();
            }
        }
    }
    return nullptr;
}

CStoreDynamicOffer* CDynamicOffers::FindCard(const IOffer& offer) const
{
    // Compared by guid and not by address, so another object for the same offer still finds its
    // card.
    const std::string guid = offer.Guid();
    for (const auto& card : _activeOffers)
    {
        if (card && card->Offer() && card->Offer()->Guid() == guid)
        {
            return card.Get();
        }
    }
    return nullptr;
}

CStoreDynamicOffer* CDynamicOffers::ChooseTemplate(const IOffer& offer) const
{
    // The weapon tag is tested before the template list, so it decides even when the offer carries
    // other tags.
    if (offer.HasTag(EOfferTag::WeaponOffer))
    {
        return _weaponTemplate.Get();
    }
    const auto* dynamic = dynamic_cast<const CDynamicOffer*>(&offer);
    // A template's own entity id selects which test the offer must pass. The first match in
    // authored order wins: an offer tagged for both the subscription and no ads gets whichever
    // template is listed earlier. A null result means the offer gets no card.
    for (const auto& candidate : _templates)
    {
        switch (candidate->EntityId())
        {
        case EValueEntity::BankBundle_Offer:
            if (dynamic && dynamic->TrayIcon() == ETrayIcon::BankBundle)
            {
                return candidate.Get();
            }
            break;
        case EValueEntity::PremiumSubscription:
            if (offer.HasTag(EOfferTag::SubscriptionOffer))
            {
                return candidate.Get();
            }
            break;
        case EValueEntity::NoAds:
            if (offer.HasTag(EOfferTag::NoAdsPack))
            {
                return candidate.Get();
            }
            break;
        default:
            break;
        }
    }
    return nullptr;
}

void CDynamicOffers::RefreshActiveOffers()
{
    // Leaves existing cards as they are. Nothing here retries, so a later Refresh has to fill the
    // section.
    if (!_purchasing->IsInitialized())
    {
        return;
    }
    const CUserOfferInfo info = CUserOfferInfoProvider::GetInfo();
    // Cards are placed right after this anchor: with the anchor at index 2 they get 3, 4, 5.
    // Offers skipped below use up no index.
    std::size_t sibling = _setOffersUnderThisSibling->SiblingIndex();
    for (const auto& offer : _user->Offers().GetOffers())
    {
        if (!offer->IsValidForShop(info))
        {
            continue;
        }
        CStoreDynamicOffer* card = FindCard(*offer);
        if (!card)
        {
            CStoreDynamicOffer* original = ChooseTemplate(*offer);
            if (!original)
            {
                continue;
            }
            card = &_instantiator->Instantiate(*original, _offersRoot.Get());
            // The offer must be set for FindCard to recognise the card on the next pass, since it
            // compares the guid of the card's offer.
            card->SetOffer(offer);
            _activeOffers.emplace_back(*card);
        }
        // Done for reused cards too, so a changed order of offers moves them.
        card->Object().SetSiblingIndex(++sibling);
    }
}

} // namespace Morvik
