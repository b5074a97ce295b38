/*
 * Picks the weapon to promote for the chapter last played by matching the chapter id's number with
 * the configured tier, then runs it through the promotion conditions. Nothing is cached, so each
 * call reflects the current campaign, remote configuration and ownership.
 */
#include "game/player/weapons/WeaponPropagationHelper.h"

#include "data/values/ConsumableValueEntity.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/player/User.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/weapons/ArmoryWeaponListing.h"
#include "game/player/weapons/UserWeapons.h"

namespace Morvik
{

using namespace ServerData;

const CWeaponConfig* CWeaponPropagationHelper::GetCurrentWeaponForChapter() const
{
    const int chapterNumber = static_cast<int>(_user->PlayModes().GetCampaign().LastPlayedChapterId());
    for (const CWeaponConfig& config : _weaponsConfig->Weapons())
    {
        // The cast gives null for a price of another kind, which rules the weapon out before its
        // currency is read.
        const auto price = std::dynamic_pointer_cast<const CConsumableValueEntity>(config.Price());
        if (config.Tier() && *config.Tier() == chapterNumber && price && price->Id() == EValueEntity::HardCurrency)
        {
            return &config;
        }
    }
    return nullptr;
}

bool CWeaponPropagationHelper::CanBuyWeaponInChapter() const
{
    const CCampaign& campaign = _user->PlayModes().GetCampaign();
    const auto last = campaign.GetLastUnlockedChapter();
    // Holds only while the first chapter is the last one unlocked: 4 completed missions still
    // block the promotion, 5 let it through.
    if (last && last->Id() == EChapterId::Chapter1 && campaign.GetCumulativeCompletedMissions() < RequiredMissionsPlayedToShow)
    {
        return false;
    }
    if (!_remoteConfig->GetValue(ERemoteConfigKey::WeaponForHcTrayIcon).BoolValue)
    {
        return false;
    }
    const CWeaponConfig* weapon = GetCurrentWeaponForChapter();
    // Tier -1 asks about any tier, so owning the weapon at a single tier ends its promotion.
    return weapon && !_user->Weapons().IsOwnedWeapon(weapon->Id(), -1) && _listing->Lists(weapon->Id()) &&
           !_dailyRewards->HasInRewards(weapon->ValueEntity());
}

} // namespace Morvik
