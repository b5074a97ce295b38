#pragma once

#include "data/values/ConsumableValueEntity.h"

#include <memory>

namespace ServerData
{

/// When interstitial advertisements play, and what watching one for energy gives.
class CAdsConfig final
{
public:
    static constexpr bool TriggerInterstitialAdOnRoundStart = false;
    static constexpr bool TriggerInterstitialAdOnRoundEnd = true;
    static constexpr bool ResetInterstitialIntervalAfterPlayingRewardedAd = true;

    CAdsConfig() = delete;

    /// One energy, made once.
    static const std::shared_ptr<CConsumableValueEntity>& BonusEnergyForAd();
};

} // namespace ServerData
