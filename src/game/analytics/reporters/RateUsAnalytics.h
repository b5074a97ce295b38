#pragma once

namespace Morvik
{

/// Reports the rating prompt to analytics.
// PENDING: the events are to come with the analytics reporters.
class CRateUsAnalytics final
{
};

} // namespace Morvik
