#pragma once

#include "data/records/features/AdsWatcherDataDto.h"

namespace Platform
{
class CJson;
}

namespace Morvik
{

/// The ads watcher's part of the saved player: the server day and the ads counted in it.
class CSavedAdsWatcherData final : public ServerData::IAdsWatcherData
{
public:
    static constexpr const char* MemberName = "_adsWatcherData";

    CSavedAdsWatcherData() = default;
    CSavedAdsWatcherData(std::int64_t targetMidnightToResetProgress, int countWatchedAds)
        : _targetMidnightToResetProgress(targetMidnightToResetProgress), _countWatchedAds(countWatchedAds)
    {
    }
    explicit CSavedAdsWatcherData(const ServerData::IAdsWatcherData& data)
        : CSavedAdsWatcherData(data.TargetMidnightToResetProgress(), data.CountWatchedAds())
    {
    }

    std::int64_t TargetMidnightToResetProgress() const override { return _targetMidnightToResetProgress; }
    int CountWatchedAds() const override { return _countWatchedAds; }

    Platform::CJson ToJson() const;
    static CSavedAdsWatcherData FromJson(const Platform::CJson& json);
    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    std::int64_t _targetMidnightToResetProgress = 0;
    int _countWatchedAds = 0;
};

} // namespace Morvik
