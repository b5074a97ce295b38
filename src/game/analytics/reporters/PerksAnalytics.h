#pragma once

namespace Morvik
{

/// Reports the perks to analytics.
// PENDING: the events are to come with the analytics reporters.
class CPerksAnalytics final
{
};

} // namespace Morvik
