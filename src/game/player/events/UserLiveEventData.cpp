/*
 * Holds one event instance's drawn rewards, their checksum and the claim flags, where reward i and
 * flag i belong to the same milestone. The flag list may be shorter than the reward list, and a
 * missing flag reads as unclaimed. The weapon lookups walk both lists together.
 */
#include "game/player/events/UserLiveEventData.h"

#include "data/values/TagValueEntity.h"
#include "data/weapons/WeaponsConfigBase.h"

namespace Morvik
{

CUserLiveEventData::CUserLiveEventData(std::string eventInstanceId, std::optional<CRewards> generatedProgressRewards,
                                       std::optional<std::string> progressRewardsChecksum, std::vector<bool> progressRewardClaimStates)
    : _eventInstanceId(std::move(eventInstanceId)),
      _generatedProgressRewards(std::move(generatedProgressRewards)),
      _progressRewardsChecksum(std::move(progressRewardsChecksum)),
      _progressRewardClaimStates(std::move(progressRewardClaimStates))
{
}

bool CUserLiveEventData::IsProgressRewardClaimed(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < _progressRewardClaimStates.size() &&
           _progressRewardClaimStates[static_cast<std::size_t>(index)];
}

void CUserLiveEventData::SetProgressRewardClaimState(int index, bool isClaimed)
{
    if (index < 0)
    {
        return;
    }
    if (static_cast<std::size_t>(index) >= _progressRewardClaimStates.size())
    {
        // With two flags stored, setting index 4 grows the list to five, and the new entries 2 and
        // 3 stay false.
        _progressRewardClaimStates.resize(static_cast<std::size_t>(index) + 1, false);
    }
    _progressRewardClaimStates[static_cast<std::size_t>(index)] = isClaimed;
}

void CUserLiveEventData::MergeClaimStates(const std::vector<bool>& claimStates)
{
    for (std::size_t i = 0; i < claimStates.size(); ++i)
    {
        // Only true flags are copied, so a false one never takes back a claim, and trailing false
        // flags do not lengthen the list.
        if (claimStates[i])
        {
            SetProgressRewardClaimState(static_cast<int>(i), true);
        }
    }
}

void CUserLiveEventData::OverwriteProgressRewards(CRewards rewards, std::string checksum)
{
    // Rewards and checksum change together, because a matching checksum is what later tells a
    // refresh to leave these rewards alone.
    _generatedProgressRewards = std::move(rewards);
    _progressRewardsChecksum = std::move(checksum);
}

const ServerData::CWeaponConfig* CUserLiveEventData::FindWeapon(const ServerData::CWeaponsConfigBase& weaponsConfig,
                                                                bool unclaimedOnly) const
{
    if (!_generatedProgressRewards)
    {
        return nullptr;
    }
    for (std::size_t i = 0; i < _generatedProgressRewards->size(); ++i)
    {
        const auto& reward = (*_generatedProgressRewards)[i];
        if (unclaimedOnly && IsProgressRewardClaimed(static_cast<int>(i)))
        {
            continue;
        }
        if (dynamic_cast<const ServerData::CTagValueEntity*>(reward.get()))
        {
            // A tag need not name a weapon, so an id the config does not know just moves the
            // search on; the first weapon in milestone order wins.
            if (const auto* weapon = weaponsConfig.TryGetWeaponConfig(reward->Id()))
            {
                return weapon;
            }
        }
    }
    return nullptr;
}

const ServerData::CWeaponConfig*
CUserLiveEventData::GetWeaponRewardConfigOrDefault(const ServerData::CWeaponsConfigBase& weaponsConfig) const
{
    return FindWeapon(weaponsConfig, false);
}

const ServerData::CWeaponConfig*
CUserLiveEventData::GetUnclaimedWeaponRewardConfigOrDefault(const ServerData::CWeaponsConfigBase& weaponsConfig) const
{
    return FindWeapon(weaponsConfig, true);
}

} // namespace Morvik
