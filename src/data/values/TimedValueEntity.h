#pragma once

#include "data/values/IValueEntity.h"

#include <cstdint>

namespace ServerData
{

/// The price "wait for a timer". Its reset time is set once the timer runs, so it is one of the two value
/// kinds that change after creation.
class CTimedValueEntity final : public IValueEntity
{
public:
    CTimedValueEntity() = default;
    explicit CTimedValueEntity(std::int64_t resetTimeInMs) : _isSet(true), _resetTimeInMs(resetTimeInMs) {}

    EValueEntity Id() const override { return EValueEntity::Timed; }
    bool IsSet() const { return _isSet; }
    std::int64_t ResetTimeInMs() const { return _resetTimeInMs; }

    std::string GetValueForAnalytics(EEntityAnalyticsValue value) const override;
    /// Writes the kind alone: the reset time is state, not part of the price.
    void WriteToChecksum(CChecksumWriter& writer) const override;

private:
    bool _isSet = false;
    std::int64_t _resetTimeInMs = 0;
};

} // namespace ServerData
