#pragma once

namespace Morvik
{

/// Reports the profile's changes to analytics.
// PENDING: the events are to come with the analytics reporters.
class CCustomProfileAnalytics final
{
};

} // namespace Morvik
