#pragma once

namespace Morvik
{

/// Reports the surveys to analytics.
// PENDING: the events are to come with the analytics reporters.
class CSurveyAnalytics final
{
};

} // namespace Morvik
