#pragma once

namespace Morvik
{

/// Reports the daily rewards to analytics.
// PENDING: the events are to come with the analytics reporters.
class CDailyRewardsAnalytics final
{
};

} // namespace Morvik
