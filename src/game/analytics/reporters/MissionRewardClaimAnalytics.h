#pragma once

namespace Morvik
{

/// Reports the mission rewards claimed to analytics.
// PENDING: the events are to come with the analytics reporters.
class CMissionRewardClaimAnalytics final
{
};

} // namespace Morvik
