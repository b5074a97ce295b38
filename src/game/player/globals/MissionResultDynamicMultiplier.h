#pragma once

namespace Morvik
{

class CUserGlobalVariables;
class IRemoteConfig;

/// What the result screen offers for the ad: the multiplier it shows first, the one it grows to, and the tier.
struct SDynamicMultiplierState
{
    float PreviousMultiplier = 0;
    bool JustIncreased = false;
    float Multiplier = 0;
    int Tier = 0;

    static SDynamicMultiplierState CreateStatic(float multiplier, int tier) { return {multiplier, false, multiplier, tier}; }
    static SDynamicMultiplierState CreateIncreased(float previous, float multiplier, int tier)
    {
        return {previous, true, multiplier, tier};
    }
};

/// The ad multiplier of the result screen that grows while the player keeps declining the ad: every second skip
/// raises a tier of 0.5, up to two tiers, and a watched ad brings it back to the base. The progress lives in two
/// global variables, so it survives restarts and reaches the server with them.
class CMissionResultDynamicMultiplier final
{
public:
    CMissionResultDynamicMultiplier(CUserGlobalVariables& globalVariables, IRemoteConfig& remoteConfig)
        : _globalVariables(globalVariables), _remoteConfig(remoteConfig)
    {
    }

    bool IsEnabled() const;
    SDynamicMultiplierState RefreshAndGetDisplayState();
    void RegisterAdSkipped();
    void RegisterAdWatched();
    float GetBaseMultiplier() const;
    float GetMultiplierForTier(int tier) const;
    int GetStoredTier() const;
    int GetStoredSkipCount() const;
    void ResetProgress();

private:
    CUserGlobalVariables& _globalVariables;
    IRemoteConfig& _remoteConfig;
};

} // namespace Morvik
