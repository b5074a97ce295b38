#pragma once

namespace Morvik
{

/// Reports the offers shown, opened and bought to analytics.
// PENDING: the events are to come with the analytics reporters.
class COfferAnalytics final
{
};

} // namespace Morvik
