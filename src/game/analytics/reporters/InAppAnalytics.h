#pragma once

namespace Morvik
{

/// Reports the store purchases to analytics.
// PENDING: the events are to come with the analytics reporters.
class CInAppAnalytics final
{
};

} // namespace Morvik
