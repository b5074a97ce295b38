#pragma once

#include <cstdint>

namespace ServerData
{
class IValueEntity;
} // namespace ServerData

namespace Morvik
{

/// The server day a client offer's claims belong to: from the previous UTC midnight up to the next one.
class CDailyOfferDay final
{
public:
    static constexpr std::int64_t DayInMs = 86'400'000;

    bool IsSet() const { return _nextMidnight != 0; }
    std::int64_t NextMidnight() const { return _nextMidnight; }
    /// The day that holds the time.
    void SetFrom(std::int64_t serverTimeInMs);
    /// A claim at the previous midnight belongs to the day; one at the next midnight does not.
    bool Contains(std::int64_t timeInMs) const { return _previousMidnight <= timeInMs && timeInMs < _nextMidnight; }

private:
    std::int64_t _nextMidnight = 0;
    std::int64_t _previousMidnight = 0;
};

/// The kinds of price a client offer moves through in a day.
enum class EDailyOfferPrice
{
    Free,
    RewardedAd,
    /// Timed until the next midnight.
    Timed,
    /// Timed, but the server clock does not run yet, so the reset time is unknown.
    UnsetTimed,
};

/// Whether the price is already of that kind.
bool IsDailyOfferPrice(const ServerData::IValueEntity* price, EDailyOfferPrice kind);

} // namespace Morvik
