#pragma once

namespace Morvik
{

/// Reports the ad network's revenue events to attribution.
// PENDING: the events are to come with the ads analytics.
class CAppLovinEventTracker final
{
};

} // namespace Morvik
