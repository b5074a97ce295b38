#pragma once

#include "services/ads/network/ApplovinConfig.h"

namespace Morvik
{

/// The game's two ad units with the mediation network.
class CMorvikAppLovinConfig final : public Tessaro::CApplovinConfig
{
public:
    static constexpr const char* RewardedAdUnitIdValue = "4c1e9a70b3d25f86";
    static constexpr const char* InterstitialAdUnitIdValue = "9b07d3e1a64c28f5";

    CMorvikAppLovinConfig() : CApplovinConfig(RewardedAdUnitIdValue, InterstitialAdUnitIdValue) {}
};

} // namespace Morvik
