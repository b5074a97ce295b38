#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ServerData
{
class CWeaponConfig;
class CWeaponsConfigBase;
class IValueEntity;
} // namespace ServerData

namespace Morvik
{

/// The player's part of one event instance: the milestone rewards drawn for the player, the fingerprint of the
/// definitions they were drawn from, and which milestones were claimed.
class CUserLiveEventData final
{
public:
    using CRewards = std::vector<std::shared_ptr<ServerData::IValueEntity>>;

    CUserLiveEventData(std::string eventInstanceId, std::optional<CRewards> generatedProgressRewards,
                       std::optional<std::string> progressRewardsChecksum, std::vector<bool> progressRewardClaimStates);

    const std::string& EventInstanceId() const { return _eventInstanceId; }
    const std::optional<CRewards>& GeneratedProgressRewards() const { return _generatedProgressRewards; }
    const std::optional<std::string>& ProgressRewardsChecksum() const { return _progressRewardsChecksum; }
    const std::vector<bool>& ProgressRewardClaimStates() const { return _progressRewardClaimStates; }

    /// False past the stored flags and for a negative index.
    bool IsProgressRewardClaimed(int index) const;
    /// Pads the flags up to the index; a negative index changes nothing.
    void SetProgressRewardClaimState(int index, bool isClaimed);
    /// A milestone claimed on either side stays claimed.
    void MergeClaimStates(const std::vector<bool>& claimStates);
    void OverwriteProgressRewards(CRewards rewards, std::string checksum);
    /// Makes the next refresh draw the rewards again.
    void InvalidateProgressRewards() { _progressRewardsChecksum.reset(); }

    /// The rifle among the drawn rewards, if any (or the one still unclaimed): the blacklist rifle's tier dialog and the
    /// armory's live-event rifle read them.
    const ServerData::CWeaponConfig* GetWeaponRewardConfigOrDefault(const ServerData::CWeaponsConfigBase& weaponsConfig) const;
    const ServerData::CWeaponConfig* GetUnclaimedWeaponRewardConfigOrDefault(const ServerData::CWeaponsConfigBase& weaponsConfig) const;

private:
    const ServerData::CWeaponConfig* FindWeapon(const ServerData::CWeaponsConfigBase& weaponsConfig, bool unclaimedOnly) const;

    std::string _eventInstanceId;
    std::optional<CRewards> _generatedProgressRewards;
    std::optional<std::string> _progressRewardsChecksum;
    std::vector<bool> _progressRewardClaimStates;
};

} // namespace Morvik
