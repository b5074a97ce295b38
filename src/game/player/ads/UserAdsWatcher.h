#pragma once

namespace Morvik
{

/// The ads the player watched.
// PENDING: the watched-ads record and its daily reset are to come; no ad counts as watched yet.
class CUserAdsWatcher
{
public:
    /// Sets the sub-model up from its part of the stored data.
    void Setup() {}
    /// Ads watched since the last server midnight.
    int CountAdsWatchedToday() const { return _countAdsWatchedToday; }
    void SetCountAdsWatchedToday(int count) { _countAdsWatchedToday = count; }

private:
    int _countAdsWatchedToday = 0;
};

} // namespace Morvik
