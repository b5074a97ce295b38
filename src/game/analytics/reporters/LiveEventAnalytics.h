#pragma once

namespace Morvik
{

/// Reports the live events to analytics.
// PENDING: the events are to come with the analytics reporters.
class CLiveEventAnalytics final
{
};

} // namespace Morvik
