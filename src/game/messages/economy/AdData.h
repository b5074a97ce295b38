#pragma once

#include "data/values/EAdPlacement.h"
#include "services/ads/AdTypes.h"

namespace Morvik
{

/// Custom ad data that names where in the game the ad was asked for.
class IAdPlacement
{
public:
    virtual ~IAdPlacement() = default;
    virtual ServerData::EAdPlacement Placement() const = 0;
};

/// Custom ad data that marks an interstitial shown in place of a rewarded ad that was not there.
class IRewardedFallback
{
public:
    virtual ~IRewardedFallback() = default;
    virtual bool IsRewardedFallback() const = 0;
};

/// What the game attaches to every ad it plays: the placement, and whether it stands in for a rewarded ad.
class CAdData final : public Tessaro::ICustomAdData, public IAdPlacement, public IRewardedFallback
{
public:
    explicit CAdData(ServerData::EAdPlacement placement, bool isRewardedFallback = false)
        : _placement(placement), _isRewardedFallback(isRewardedFallback)
    {
    }

    ServerData::EAdPlacement Placement() const override { return _placement; }
    bool IsRewardedFallback() const override { return _isRewardedFallback; }
    /// "Placement" with the placement's name, then "IsRewardedFallback" "true" for a fallback only.
    std::vector<Tessaro::CAdAnalyticsEntry> GetAnalyticsData() const override;
    std::string ToString() const;

private:
    ServerData::EAdPlacement _placement;
    bool _isRewardedFallback;
};

} // namespace Morvik
