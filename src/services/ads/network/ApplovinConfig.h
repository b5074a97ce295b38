#pragma once

#include "services/ads/AdTypes.h"

#include <string>

namespace Tessaro
{

/// The mediation network's settings: the ids of the rewarded and the interstitial ad unit.
class CApplovinConfig : public IAdsProviderInitializationData
{
public:
    CApplovinConfig(std::string rewardedAdUnitId, std::string interstitialAdUnitId)
        : RewardedAdUnitId(std::move(rewardedAdUnitId)), InterstitialAdUnitId(std::move(interstitialAdUnitId))
    {
    }

    std::string RewardedAdUnitId;
    std::string InterstitialAdUnitId;
};

} // namespace Tessaro
