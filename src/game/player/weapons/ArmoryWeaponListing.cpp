/*
 * Builds the armory's weapon list in two steps: Source gathers configs, owned weapons, offers and
 * event state into one struct, and ListArmoryWeapons turns that struct into sorted entries. List
 * and Lists run both steps at each call, so the answer follows the player's state at that moment.
 * The struct holds references to the user's data and the configs, so it must not outlive them.
 */
#include "game/player/weapons/ArmoryWeaponListing.h"

#include "platform/core/Log.h"
#include "platform/core/Sort.h"
#include "data/features/dailyrewards/DailyRewardsConfigBase.h"
#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/LiveEvent.h"
#include "game/player/events/UserLiveEventData.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/weapons/UserWeapons.h"

#include <algorithm>
#include <array>

namespace Morvik
{

using namespace Platform;
using ServerData::EWeaponId;
using ServerData::EWeaponRarity;

namespace ArmoryWeaponListingDetail
{

/// The order of rarities within one tier; a rarity not listed comes first.
constexpr std::array RarityOrder = {EWeaponRarity::Common, EWeaponRarity::Rare,      EWeaponRarity::HeadshotEvent, EWeaponRarity::LiveEvent,
                                    EWeaponRarity::Epic,   EWeaponRarity::Legendary, EWeaponRarity::CrossPromo};

// The position in RarityOrder is the sort key: Common gives 0, Epic 4 and CrossPromo 6, while -1
// puts an unlisted rarity ahead of Common.
int RarityRank(EWeaponRarity rarity)
{
    const auto* found = std::find(RarityOrder.begin(), RarityOrder.end(), rarity);
    return found == RarityOrder.end() ? -1 : static_cast<int>(found - RarityOrder.begin());
}

bool Contains(const std::vector<EWeaponId>& ids, EWeaponId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

/// Whether a weapon that follows the campaign gets an entry at the last unlocked tier besides the tiers owned.
bool HasExtraEntry(const SArmoryWeaponsListSource& source, const ServerData::CWeaponConfig& config, bool ownedAtLastTier)
{
    const EWeaponId id = config.Id();
    if (config.Rarity() == EWeaponRarity::LiveEvent)
    {
        // An empty optional never equals an id, so without a live event reward this is false for
        // every weapon of the rarity.
        return source.LiveEventWeapon == id && !ownedAtLastTier;
    }
    // Membership in the reward list counts here, not rarity, so an Epic rifle that the prize pool
    // can give is held back as well until it is the current prize.
    if (Contains(source.HeadshotEventRewardWeapons, id))
    {
        return source.IsHeadshotEventActive && !ownedAtLastTier && source.HeadshotEventPrizeWeapon == id;
    }
    if (config.Rarity() == EWeaponRarity::CrossPromo)
    {
        return Contains(source.CrossPromoWeapons, id) && !ownedAtLastTier;
    }
    return !ownedAtLastTier;
}

} // namespace ArmoryWeaponListingDetail

using namespace ArmoryWeaponListingDetail;

bool CWeaponArmoryData::IsEventWeapon() const
{
    // Goes by rarity alone: an Epic rifle from the headshot event's prize pool is not an event
    // weapon here.
    return Rarity == EWeaponRarity::HeadshotEvent || Rarity == EWeaponRarity::LiveEvent || Rarity == EWeaponRarity::CrossPromo;
}

std::vector<CWeaponArmoryData> ListArmoryWeapons(const SArmoryWeaponsListSource& source)
{
    const int lastTier = source.LastUnlockedDisplayTier;
    const int cycle = source.NewGamePlus.Cycle();
    std::vector<CWeaponArmoryData> entries;
    for (const ServerData::CWeaponConfig& config : source.WeaponsConfig.Weapons())
    {
        const EWeaponId id = config.Id();
        // A tier below 1 asks whether the weapon is owned at any tier.
        const bool ownedAnywhere = source.Weapons.IsOwnedWeapon(id, -1);
        ServerData::EDailyRewardId day{};
        // Owning the weapon at any tier keeps it listed when daily rewards are off. The call needs
        // somewhere to put the day, but only its yes or no matters here.
        if (!ownedAnywhere && !source.DailyRewardsEnabled && source.DailyRewardsConfig.HasInRewards(config.ValueEntity(), day))
        {
            continue;
        }
        if (const auto fixedTier = config.Tier())
        {
            // Owned or not, the weapon gets an entry for cycle 0 up to the current one, so cycle 2
            // gives three entries. The continue after the loop keeps fixed-tier weapons away from
            // the offer and event rules below.
            for (int c = 0; c <= cycle; ++c)
            {
                entries.push_back({id, config.Rarity(), source.NewGamePlus.GetDisplayTierForCycle(*fixedTier, c)});
            }
            continue;
        }
        if (ownedAnywhere)
        {
            for (const auto& weapon : source.Weapons.Owned())
            {
                // A copy owned above the last unlocked tier is left out. With a last tier of 3,
                // copies at 2 and 4 give only the entry for 2.
                if (weapon->Id() == id && weapon->Tier() <= lastTier)
                {
                    entries.push_back({id, weapon->Rarity(), weapon->Tier()});
                }
            }
        }
        else if (config.IsOfferOnly() && !source.Offers.HasWeaponOffer(config.ValueEntity()))
        {
            // Reached only when no tier is owned, so an offer-only weapon the player already has
            // stays listed after its offer is gone.
            continue;
        }
        // This stands after the owned tiers were added: the weapon is listed where it is owned but
        // never gets the extra entry at the last tier.
        if (id == EWeaponId::DetonatorX33)
        {
            continue;
        }
        // Ownership at the last tier is passed in to prevent a duplicate. With a last tier of 3, a
        // common weapon owned at 1 and 2 gets a third entry at 3, while one owned at 3 already has
        // it.
        if (HasExtraEntry(source, config, source.Weapons.IsOwnedWeapon(id, lastTier)))
        {
            entries.push_back({id, config.Rarity(), lastTier});
        }
    }
    // The sort is stable, so entries equal in tier and rarity keep the order of the weapons
    // config.
    StableSort(entries,
               [](const CWeaponArmoryData& a, const CWeaponArmoryData& b)
               {
                   if (a.Tier != b.Tier)
                   {
                       return a.Tier < b.Tier;
                   }
                   return RarityRank(a.Rarity) < RarityRank(b.Rarity);
               });
    return entries;
}

SArmoryWeaponsListSource CArmoryWeaponListing::Source() const
{
    // Owned weapons carry display tiers, so the chapter's tier is converted before anything is
    // compared with it.
    const int lastTier = _newGamePlus.GetDisplayTier(_user.PlayModes().GetCampaign().GetLastUnlockedChapterTier());
    SArmoryWeaponsListSource source{.WeaponsConfig = _weaponsConfig,
                                    .Weapons = _user.Weapons(),
                                    .NewGamePlus = _newGamePlus,
                                    .DailyRewardsConfig = _dailyRewardsConfig,
                                    .Offers = _user.Offers(),
                                    .LastUnlockedDisplayTier = lastTier,
                                    .DailyRewardsEnabled = _remoteConfig.GetValue(ERemoteConfigKey::DailyRewards).BoolValue};
    // The headshot event's rifles are those of its rarity and whatever its prize pool's rules can give; one of them
    // is listed unowned only while the event runs with it in the pool. The cross-promotion has not been shown, so
    // none of its weapons is offered beyond those owned.
    for (const ServerData::CWeaponConfig& config : _weaponsConfig.Weapons())
    {
        if (config.Rarity() == EWeaponRarity::HeadshotEvent)
        {
            source.HeadshotEventRewardWeapons.push_back(config.Id());
        }
    }
    try
    {
        // An out_of_range from the prize rules is logged and goes no further: the ids collected by
        // rarity remain and the list is still built.
        for (const ServerData::CWeaponConfig* config : _headshotEvent.GetAllPossibleRewardWeaponsConfig())
        {
            // Rifles of the event's rarity were added by the loop above and may also be in the
            // pool, so each id is checked before it is added.
            if (!Contains(source.HeadshotEventRewardWeapons, config->Id()))
            {
                source.HeadshotEventRewardWeapons.push_back(config->Id());
            }
        }
    }
    catch (const std::out_of_range&)
    {
        LogCurrentException("ArmoryWeaponListing: the headshot event's prize rules");
    }
    source.LiveEventWeapon = LiveEventWeapon();
    source.IsHeadshotEventActive = _headshotEvent.HeadshotMania().IsEventActive();
    // Without a prize the field stays empty, and HasExtraEntry then adds no headshot event rifle
    // at the last tier.
    if (const ServerData::CWeaponConfig* prize = _headshotEvent.TryGetRewardWeaponConfig())
    {
        source.HeadshotEventPrizeWeapon = prize->Id();
    }
    return source;
}

// Although const, this can create the player's record of the event, so merely asking for the list
// may add to the user's data.
std::optional<EWeaponId> CArmoryWeaponListing::LiveEventWeapon() const
{
    // An offline stand-in for the blacklist event has no rewards of its own to win.
    const auto& active = _user.LiveEvents().ActiveEvent();
    if (!active || active->IsOfflinePlaceholder())
    {
        return std::nullopt;
    }
    // The player's record of the event holds the rewards drawn for it; one not made yet is made with them.
    const auto data = _user.LiveEvents().GetOrCreateEventDataByInstanceId(active->InstanceId());
    const ServerData::CWeaponConfig* weapon = data->GetUnclaimedWeaponRewardConfigOrDefault(_weaponsConfig);
    return weapon ? std::optional<EWeaponId>(weapon->Id()) : std::nullopt;
}

bool CArmoryWeaponListing::Lists(EWeaponId weaponId) const
{
    // Each call gathers the source and sorts the whole list again. To test many weapons at one
    // moment, take List once and search that.
    const auto entries = List();
    return std::any_of(entries.begin(), entries.end(), [weaponId](const CWeaponArmoryData& entry) { return entry.Id == weaponId; });
}

} // namespace Morvik
