/*
 * Pairs an entity id with a duration that cannot be changed after construction. The two factories
 * differ only in the unit they accept.
 */
#pragma once

#include "data/values/IValueEntity.h"

#include <cstdint>
#include <memory>

namespace ServerData
{

/// An entity owned for a span of time, such as a booster.
class CExpirableValueEntity final : public IValueEntity
{
public:
    static std::shared_ptr<CExpirableValueEntity> FromMilliseconds(EValueEntity id, std::int64_t durationInMs);
    static std::shared_ptr<CExpirableValueEntity> FromSeconds(EValueEntity id, std::int64_t durationInSeconds);

    // Takes milliseconds, so seconds have to go through FromSeconds. Zero and negative durations
    // are stored as given.
    CExpirableValueEntity(EValueEntity id, std::int64_t durationInMs) : _id(id), _durationInMs(durationInMs) {}

    EValueEntity Id() const override { return _id; }
    std::int64_t DurationInMs() const { return _durationInMs; }
    std::string GetValueForAnalytics(EEntityAnalyticsValue value) const override;
    void WriteToChecksum(CChecksumWriter& writer) const override;

private:
    EValueEntity _id;
    // A length of time, not a moment of expiry; nothing here records when it began.
    std::int64_t _durationInMs;
};

} // namespace ServerData
