#pragma once

namespace Morvik
{

/// Reports the headshot event to analytics.
// PENDING: the events are to come with the analytics reporters.
class CHeadshotEventAnalytics final
{
};

} // namespace Morvik
