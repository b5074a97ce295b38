/*
 * Turns declined ads into a growing reward multiplier, kept as a tier and a skip count among the
 * player's global variables. RegisterAdSkipped only counts; the next RefreshAndGetDisplayState
 * turns enough skips into a tier, so that call changes state and reports a given rise once.
 * RegisterAdWatched clears both values. While the remote switch is off, neither of the two
 * Register methods changes anything.
 */
#include "game/player/globals/MissionResultDynamicMultiplier.h"

#include "data/values/EGlobalVariable.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/player/globals/UserGlobalVariables.h"

namespace Morvik
{

using ServerData::EGlobalVariable;

namespace DynamicMultiplierDetail
{
constexpr int MaxTier = 2;
constexpr int SkipsPerTier = 2;
constexpr float TierStep = 0.5f;
} // namespace DynamicMultiplierDetail

bool CMissionResultDynamicMultiplier::IsEnabled() const
{
    return _remoteConfig.GetValue(ERemoteConfigKey::MissionResultDynamicMultiplierRewards).BoolValue;
}

float CMissionResultDynamicMultiplier::GetBaseMultiplier() const
{
    return static_cast<float>(_remoteConfig.GetValue(ERemoteConfigKey::RewardedAdMultiplierOnMissionEnd).IntValue);
}

float CMissionResultDynamicMultiplier::GetMultiplierForTier(int tier) const
{
    // With a base of 2, tiers 0, 1 and 2 give 2, 2.5 and 3.
    return GetBaseMultiplier() + DynamicMultiplierDetail::TierStep * static_cast<float>(tier);
}

int CMissionResultDynamicMultiplier::GetStoredTier() const
{
    return _globalVariables.GetOrCreate(EGlobalVariable::MissionResultMultiplierTier).IntValue();
}

int CMissionResultDynamicMultiplier::GetStoredSkipCount() const
{
    return _globalVariables.GetOrCreate(EGlobalVariable::MissionResultMultiplierSkipCount).IntValue();
}

void CMissionResultDynamicMultiplier::ResetProgress()
{
    _globalVariables.SetVariable(EGlobalVariable::MissionResultMultiplierTier, 0);
    _globalVariables.SetVariable(EGlobalVariable::MissionResultMultiplierSkipCount, 0);
}

SDynamicMultiplierState CMissionResultDynamicMultiplier::RefreshAndGetDisplayState()
{
    using namespace DynamicMultiplierDetail;
    if (!IsEnabled())
    {
        // Progress earned earlier is dropped here, so a feature switched on again later starts
        // from tier 0.
        ResetProgress();
        return SDynamicMultiplierState::CreateStatic(GetBaseMultiplier(), 0);
    }
    const int tier = GetStoredTier();
    // At the top tier the skip count goes on growing without effect until a reset.
    if (GetStoredSkipCount() < SkipsPerTier || tier >= MaxTier)
    {
        return SDynamicMultiplierState::CreateStatic(GetMultiplierForTier(tier), tier);
    }
    // With base 2, tier 0 and two skips, this stores tier 1 and count 0 and shows 2 growing to
    // 2.5; a second call then gets a static 2.5. Without the new count of 0, the next display
    // would raise the tier again.
    _globalVariables.SetVariable(EGlobalVariable::MissionResultMultiplierTier, tier + 1);
    _globalVariables.SetVariable(EGlobalVariable::MissionResultMultiplierSkipCount, 0);
    return SDynamicMultiplierState::CreateIncreased(GetMultiplierForTier(tier), GetMultiplierForTier(tier + 1), tier + 1);
}

void CMissionResultDynamicMultiplier::RegisterAdSkipped()
{
    if (IsEnabled())
    {
        _globalVariables.IncrementValue(EGlobalVariable::MissionResultMultiplierSkipCount);
    }
}

void CMissionResultDynamicMultiplier::RegisterAdWatched()
{
    if (IsEnabled())
    {
        ResetProgress();
    }
}

} // namespace Morvik
