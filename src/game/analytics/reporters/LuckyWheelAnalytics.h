#pragma once

namespace Morvik
{

/// Reports the lucky wheel to analytics.
// PENDING: the events are to come with the analytics reporters.
class CLuckyWheelAnalytics final
{
};

} // namespace Morvik
