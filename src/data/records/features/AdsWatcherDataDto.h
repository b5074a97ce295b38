#pragma once

#include "data/net/WireFormat.h"

#include <cstdint>

namespace ServerData
{

/// Rewarded ads watched since a midnight, in Unix seconds; the player model counts anew from a later midnight.
class IAdsWatcherData
{
public:
    virtual ~IAdsWatcherData() = default;
    virtual std::int64_t TargetMidnightToResetProgress() const = 0;
    virtual int CountWatchedAds() const = 0;
};

class CAdsWatcherDataDto final : public IAdsWatcherData
{
public:
    CAdsWatcherDataDto() = default;
    CAdsWatcherDataDto(std::int64_t targetMidnightToResetProgress, int countWatchedAds)
        : _targetMidnightToResetProgress(targetMidnightToResetProgress), _countWatchedAds(countWatchedAds)
    {
    }

    std::int64_t TargetMidnightToResetProgress() const override { return _targetMidnightToResetProgress; }
    int CountWatchedAds() const override { return _countWatchedAds; }

private:
    std::int64_t _targetMidnightToResetProgress = 0;
    int _countWatchedAds = 0;

    WIRE_FIELDS(CAdsWatcherDataDto, _targetMidnightToResetProgress, _countWatchedAds)
};

} // namespace ServerData
