/*
 * Reacts to three signals and to a player already set at the start, and adds what a subscriber
 * lacks. Gaining the subscription or changing chapter leads to `GrantDueRifle` alone; setting the
 * player leads to `CompleteStanding`, which also checks the no-ads tag. Both grants test the
 * subscription and what is already held before adding, so repeated signals give nothing twice.
 */
#include "game/player/purchases/PremiumRifleGrants.h"

#include "engine/events/EventBus.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/EValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/User.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/purchases/PremiumSubscription.h"
#include "game/player/weapons/UserWeapons.h"

namespace Morvik
{

void CPremiumRifleGrants::Initialize()
{
    _eventBus.Subscribe<CEntitiesGainedSignal>(*this,
                                               [this](const CEntitiesGainedSignal& signal)
                                               {
                                                   // Other gains come through the same signal and are
                                                   // passed over.
                                                   if (signal.HasEntity(ServerData::EValueEntity::PremiumSubscription))
                                                   {
                                                       GrantDueRifle();
                                                   }
                                               });
    _eventBus.Subscribe<CPlaymodeChapterChangedSignal>(*this, [this](const CPlaymodeChapterChangedSignal&) { GrantDueRifle(); });
    // A save or a server answer may bring the standing in a chapter whose rifle was never handed over, or from before
    // the subscription brought the no-ads tag. The player is most often set up from the save before this starts.
    _eventBus.Subscribe<CUserSetSignal>(*this, [this](const CUserSetSignal&) { CompleteStanding(); });
    if (_user.ValidData())
    {
        CompleteStanding();
    }
}

void CPremiumRifleGrants::GrantDueRifle()
{
    if (!CPremiumSubscription::IsHeldBy(_user.OwnedValueEntities()))
    {
        return;
    }
    CUserWeapons& weapons = _user.Weapons();
    // The tier is read anew on each call, since the due rifle depends on it. The result may be
    // null, and then nothing is granted.
    const ServerData::CWeaponConfig* premium = _weaponsConfig.GetPremiumTierWeapon(weapons.GetCurrentContentTier());
    // Ownership is asked for the current tier alone, so a premium rifle held from another tier
    // does not stop the grant.
    if (premium && !weapons.IsOwnedAtCurrentTier(premium->Id()))
    {
        weapons.AddNewBoughtWeapon(premium->Id(), false, true);
    }
}

void CPremiumRifleGrants::CompleteStanding()
{
    GrantMissingNoAds();
    GrantDueRifle();
}

void CPremiumRifleGrants::GrantMissingNoAds()
{
    CUserOwnedValueEntities& holdings = _user.OwnedValueEntities();
    const auto noAds = ServerData::CTagValueEntity::NoAds();
    if (CPremiumSubscription::IsHeldBy(holdings) && !holdings.HaveEntity(*noAds))
    {
        holdings.Add(noAds, ServerData::EEntityModificationSource::Subscription, "");
    }
}

} // namespace Morvik
