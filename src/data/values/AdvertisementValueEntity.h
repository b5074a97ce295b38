/*
 * Models a price paid by watching an advertisement, fixed once it is constructed. Code that needs
 * only the id, the analytics text or the checksum can work through IValueEntity.
 */
#pragma once

#include "data/values/EAdPlacement.h"
#include "data/values/IValueEntity.h"

#include <memory>

namespace ServerData
{

/// The price "watch an advertisement" at one placement.
class CAdvertisementValueEntity final : public IValueEntity
{
public:
    // This number goes into the checksum, so changing it changes the fingerprints of rewarded ads.
    static constexpr int RewardedAdType = 1;
    static constexpr int InterstitialAdType = 2;

    static std::shared_ptr<CAdvertisementValueEntity> CreateNew(EAdPlacement placement, int adType);

    // Public because std::make_shared has to reach it. The ad type is not checked against the two
    // constants.
    CAdvertisementValueEntity(EAdPlacement placement, int adType) : _placement(placement), _adType(adType) {}

    EValueEntity Id() const override { return EValueEntity::Advertisement; }
    EAdPlacement Placement() const { return _placement; }
    int AdType() const { return _adType; }
    std::string GetValueForAnalytics(EEntityAnalyticsValue value) const override;
    void WriteToChecksum(CChecksumWriter& writer) const override;

private:
    EAdPlacement _placement;
    int _adType;
};

} // namespace ServerData
