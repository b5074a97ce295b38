#pragma once

namespace Morvik
{

/// Reports the play modes to analytics.
// PENDING: the events are to come with the analytics reporters.
class CPlaymodeAnalytics final
{
};

} // namespace Morvik
