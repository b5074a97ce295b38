#pragma once

namespace Morvik
{

/// Reports the contracts to analytics.
// PENDING: the events are to come with the analytics reporters.
class CContractsAnalytics final
{
};

} // namespace Morvik
