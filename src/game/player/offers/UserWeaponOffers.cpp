/*
 * Builds a list of weapon offers and bank bundles, and a map from weapon to offer, out of what
 * CUserOffers holds. RefreshWeaponOffers starts from nothing each time and hands each candidate to
 * one of two register methods, which both turn down offers containing a non-weapon tag the player
 * owns. Initialize ties the rebuild to four signals.
 */
#include "game/player/offers/UserWeaponOffers.h"

#include "engine/events/EventBus.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/holdings/OwnedValueEntity.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/weapons/UserWeapons.h"

namespace Morvik
{

using namespace ServerData;

void CUserWeaponOffers::Initialize()
{
    _eventBus.Subscribe<CPlaymodeChapterChangedSignal>(*this, [this](const CPlaymodeChapterChangedSignal&) { RefreshWeaponOffers(); });
    _eventBus.Subscribe<CUserOffersRefreshedSignal>(*this, [this](const CUserOffersRefreshedSignal&) { RefreshWeaponOffers(); });
    _eventBus.Subscribe<CClaimOfferSignal>(*this, [this](const CClaimOfferSignal&) { RefreshWeaponOffers(); });
    // Offers refreshed while the player sets up were judged before the new-game-plus cycle was known.
    _eventBus.Subscribe<CUserSetSignal>(*this, [this](const CUserSetSignal&) { RefreshWeaponOffers(); });
    // Covers offers that were taken before these subscriptions existed.
    RefreshWeaponOffers();
}

void CUserWeaponOffers::RefreshWeaponOffers()
{
    // Offers() hands out a reference to _list, so a refresh changes it under anyone still walking
    // it.
    _byWeapon.Clear();
    _list.clear();
    for (const auto& offer : _offers.GetOffers())
    {
        if (offer->HasTag(EOfferTag::WeaponOffer))
        {
            RegisterWeaponOffer(offer);
            // A tagged offer is never tried as a bundle, even if it is turned down, so no offer is
            // listed twice.
            continue;
        }
        const auto* dynamic = dynamic_cast<const CDynamicOffer*>(offer.get());
        // An absent purchase count is read as 0 and keeps the bundle out.
        if (dynamic && dynamic->TrayIcon() == ETrayIcon::BankBundle && dynamic->RemainingBuyCount().value_or(0) >= 1)
        {
            RegisterBundleOffer(offer);
        }
    }
}

bool CUserWeaponOffers::TryGetWeaponOffer(EWeaponId weaponId, std::shared_ptr<IOffer>& offer) const
{
    const auto* found = _byWeapon.Find(weaponId);
    offer = found ? *found : nullptr;
    return found != nullptr;
}

bool CUserWeaponOffers::HasOwnedNonWeaponTag(const IOffer& offer) const
{
    for (const auto& reward : offer.Rewards())
    {
        // Skips rewards that are no tags, and tags that have a weapon config.
        if (!dynamic_cast<const CTagValueEntity*>(reward.get()) || _weaponsConfig.TryGetWeaponConfig(reward->Id()))
        {
            continue;
        }
        const auto response = _eventBus.ProcessTask<CGetTagEntityRequest, CGetTagEntityResponse>(CGetTagEntityRequest(reward->Id()));
        // No response or no entity counts as not owned.
        if (response && response->TagEntity && response->TagEntity->IsOwned())
        {
            return true;
        }
    }
    return false;
}

void CUserWeaponOffers::RegisterBundleOffer(const std::shared_ptr<IOffer>& offer)
{
    if (!HasOwnedNonWeaponTag(*offer) && !offer->Rewards().empty())
    {
        _list.push_back(offer);
    }
}

void CUserWeaponOffers::RegisterWeaponOffer(const std::shared_ptr<IOffer>& offer)
{
    if (HasOwnedNonWeaponTag(*offer))
    {
        return;
    }
    for (const auto& reward : offer->Rewards())
    {
        if (!dynamic_cast<const CTagValueEntity*>(reward.get()))
        {
            continue;
        }
        const CWeaponConfig* weapon = _weaponsConfig.TryGetWeaponConfig(reward->Id());
        if (!weapon)
        {
            continue;
        }
        if (_weapons.CanOfferWeapon(weapon->Id()))
        {
            _list.push_back(offer);
            _byWeapon.Insert(weapon->Id(), offer);
        }
        // The first weapon reward settles it: for weapons A and B the offer is filed under A only,
        // and if A cannot be offered, B is not tried.
        return;
    }
}

} // namespace Morvik
