#pragma once

namespace Morvik
{

/// Reports the side job to analytics.
// PENDING: the events are to come with the analytics reporters.
class CSideJobAnalytics final
{
};

} // namespace Morvik
