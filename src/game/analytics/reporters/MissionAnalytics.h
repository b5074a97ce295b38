#pragma once

namespace Morvik
{

/// Reports the missions started and ended to analytics.
// PENDING: the events are to come with the analytics reporters.
class CMissionAnalytics final
{
};

} // namespace Morvik
